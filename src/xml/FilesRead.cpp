#include "xml/FilesRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <utility>

namespace xml {
namespace {

std::vector<FileRead> files;

/// The line that says why a file could not be reached; empty for a failure without one of its own.
std::string errorLine(int error) {
  switch (error) {
    case ENOENT:
      return "ENOENT: Path file_name does not exist, or path is an empty string.";
    case EACCES:
      return "EACCES: Permission denied.";
    case ENOTDIR:
      return "ENOTDIR: A component of the path is not a directory.";
    case ELOOP:
      return "ELOOP: Too many symbolic links encountered while traversing the path.";
    case ENAMETOOLONG:
      return "ENAMETOOLONG: File can not be read";
    default:
      return "";
  }
}

std::string notRead(const std::string& path, int error, std::string_view why) {
  std::string line = errorLine(error);
  return line.empty() ? "Error parsing file: " + std::string(why) + " (" + path + ")" : line;
}

/// Closes a descriptor when it goes.
struct Descriptor {
  explicit Descriptor(int number) : number(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }
  int number;
};

/// Reads all of `file`, which may grow or shrink meanwhile; false on an error of the system.
bool readAll(int file, std::size_t sizeHint, std::string& bytes) {
  constexpr std::size_t chunk = 1 << 16;
  bytes.resize(sizeHint + chunk);  // more than the size, so that the read that finds the end needs no new room
  for (std::size_t length = 0;;) {
    if (length == bytes.size()) bytes.resize(2 * length);
    const ssize_t count = read(file, bytes.data() + length, bytes.size() - length);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    if (count == 0) {
      bytes.resize(length);
      return true;
    }
    length += static_cast<std::size_t>(count);
  }
}

/// Lists the file that could not be read.
FileBytes unread(const std::string& path, std::string problem) {
  files.push_back({path, std::nullopt});
  FileBytes file;
  file.problem = std::move(problem);
  return file;
}

}  // namespace

std::uint64_t digestOf(std::string_view bytes) {
  constexpr std::uint64_t offsetBasis = 14'695'981'039'346'656'037U;
  constexpr std::uint64_t prime = 1'099'511'628'211U;
  std::uint64_t digest = offsetBasis;
  for (const char byte : bytes) digest = (digest ^ static_cast<unsigned char>(byte)) * prime;
  return digest;
}

const std::vector<FileRead>& filesRead() { return files; }

void forgetFilesRead() { files.clear(); }

FileBytes readListedFile(const std::string& path) {
  const std::string notRegular = "Error parsing file: not a regular file (" + path + ")";
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return unread(path, notRead(path, errno, "the file could not be examined"));
  if (!S_ISREG(status.st_mode)) return unread(path, notRegular);  // reading a pipe or a device might never end
  // Without delay, in case a pipe has taken the place of the file meanwhile.
  const Descriptor descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (descriptor.number < 0) return unread(path, notRead(path, errno, "the file could not be opened"));
  if (fstat(descriptor.number, &status) != 0 || !S_ISREG(status.st_mode)) return unread(path, notRegular);
  FileBytes file;
  try {
    if (!readAll(descriptor.number, static_cast<std::size_t>(status.st_size), file.bytes)) {
      return unread(path, notRead(path, errno, "the file could not be read"));
    }
  } catch (const std::exception&) {  // no room for it
    return unread(path, "Error parsing file: the file does not fit in memory (" + path + ")");
  }
  file.digest = digestOf(file.bytes);
  files.push_back({path, file.digest});
  return file;
}

}  // namespace xml
