// The description files that this process has read, with a digest of their bytes, so that the processes can check
// that they all read the same model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xml {

/// The 64-bit FNV-1a hash of `bytes`.
std::uint64_t digestOf(std::string_view bytes);

struct FileRead {
  std::string path;                     ///< As the `xml::Document` was given it.
  std::optional<std::uint64_t> digest;  ///< `digestOf` the bytes that were parsed, well-formed or not.
};

/// Every file that an `xml::Document` was to read, in the order in which they were asked for; a file read twice is
/// listed twice. A file that could not be examined, opened or read has no digest: its document has said why on
/// standard error, and has no root.
const std::vector<FileRead>& filesRead();
/// Empties the list, for instance before a new build.
void forgetFilesRead();

/// The whole of a file for `xml::Document`, read once, so that what is parsed is what was hashed.
struct FileBytes {
  std::string bytes;
  std::uint64_t digest = 0;
  std::string problem;  ///< The line for standard error when the file is no regular file or cannot be read.
};
/// Lists the file in `filesRead`.
FileBytes readListedFile(const std::string& path);

}  // namespace xml
