#include "support/Output.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <streambuf>

namespace trv {
namespace {

/// Writes to a descriptor in whole buffers. It allocates nothing, so that a process out of memory can still say so.
class CheckedBuffer final : public std::streambuf {
 public:
  explicit CheckedBuffer(int descriptor) : descriptor(descriptor) { setp(space.data(), space.data() + space.size()); }

  int error() const { return firstError; }

 protected:
  int_type overflow(int_type character) override {
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
    *pptr() = traits_type::to_char_type(character);
    pbump(1);
    return character;
  }

  int sync() override { return drain() ? 0 : -1; }

 private:
  /// Writes what the buffer holds; after a failure, the lines are lost and the stream fails.
  bool drain() {
    for (const char* next = pbase(); next < pptr() && firstError == 0;) {
      const ssize_t written = write(descriptor, next, static_cast<std::size_t>(pptr() - next));
      if (written >= 0) {
        next += written;
      } else if (errno != EINTR) {
        firstError = errno;
      }
    }
    setp(space.data(), space.data() + space.size());
    return firstError == 0;
  }

  int descriptor;
  int firstError = 0;
  std::array<char, 1 << 16> space{};
};

/// Never destroyed: the streams flush at exit, after the destructors of the program's own objects.
union Immortal {
  Immortal() : buffer(STDOUT_FILENO) {}
  ~Immortal() {}  // NOLINT(modernize-use-equals-default): a default one would destroy the member
  CheckedBuffer buffer;
};

CheckedBuffer& outputBuffer() {
  static Immortal output;
  return output.buffer;
}

}  // namespace

void checkStandardOutput() {
  std::signal(SIGPIPE, SIG_IGN);
  std::cout.rdbuf(&outputBuffer());
}

void writeErrorLine(std::initializer_list<std::string_view> texts) {
  std::array<char, 1024> line{};
  std::size_t length = 0;
  for (const std::string_view text : texts) length += text.size();
  if (length < line.size()) {
    length = 0;
    for (const std::string_view text : texts) length += text.copy(line.data() + length, text.size());
    line[length++] = '\n';
    std::cerr.write(line.data(), static_cast<std::streamsize>(length));
  } else {  // rare enough that the lines of other processes may come between its pieces
    for (const std::string_view text : texts) std::cerr.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cerr.put('\n');
  }
  std::cerr.flush();
}

int standardOutputError() {
  std::cout.flush();
  return std::cout.rdbuf() == &outputBuffer() ? outputBuffer().error() : 0;
}

}  // namespace trv
