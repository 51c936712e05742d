#include "support/Output.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <streambuf>
#include <string_view>

namespace trv {
namespace {

/// Writes all of `bytes`; gives the `errno` of a write that failed, or 0.
int writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

/// Writes the texts and a line end through `write`, as one piece when they fit in a kilobyte. A longer line is rare
/// enough that the lines of other processes may come between its pieces.
template <class Write>
void writeLine(std::initializer_list<std::string_view> texts, const Write& write) {
  std::array<char, 1024> line{};
  std::size_t length = 0;
  for (const std::string_view text : texts) length += text.size();
  if (length >= line.size()) {
    for (const std::string_view text : texts) write(text);
    write("\n");
    return;
  }
  length = 0;
  for (const std::string_view text : texts) length += text.copy(line.data() + length, text.size());
  line[length++] = '\n';
  write(std::string_view(line.data(), length));
}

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
    if (firstError == 0) firstError = writeAll(descriptor, {pbase(), static_cast<std::size_t>(pptr() - pbase())});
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
  writeLine(texts,
            [](std::string_view piece) { std::cerr.write(piece.data(), static_cast<std::streamsize>(piece.size())); });
  std::cerr.flush();
}

void writeErrorLineBeforeStreams(std::initializer_list<std::string_view> texts) {
  writeLine(texts, [](std::string_view piece) { writeAll(STDERR_FILENO, piece); });
}

int standardOutputError() {
  std::cout.flush();
  return std::cout.rdbuf() == &outputBuffer() ? outputBuffer().error() : 0;
}

}  // namespace trv
