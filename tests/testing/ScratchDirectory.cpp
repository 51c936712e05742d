/*
 * Makes uniquely named directories that are removed along with their objects, and writes, reads
 * and edits the text files that tests use.
 */
#include "testing/ScratchDirectory.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string makeDirectory() {
  std::string pattern = std::filesystem::temp_directory_path() / "simcase-XXXXXX";
  // mkdtemp writes the name it chose over the X's in the string itself, which then holds the real
  // path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  return pattern;
}

}  // namespace

TemporaryDirectory::TemporaryDirectory() : path(makeDirectory()) {}

TemporaryDirectory::~TemporaryDirectory() {
  // With an error code remove_all reports a failure there, where throwing from a destructor would
  // end the process.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

void TemporaryDirectory::write(const std::string& fileName, const std::string& content) const {
  std::ofstream(path / fileName) << content;
}

// Runs before the base destructor, so the process has left the directory by the time it is
// removed.
ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  std::filesystem::current_path(previous, ignored);
}

std::string readFile(const std::filesystem::path& file) {
  std::ostringstream content;
  content << std::ifstream(file).rdbuf();
  return content.str();
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto position = text.find(from);
  if (position == std::string::npos) throw std::invalid_argument("not in the text: " + from);
  return text.replace(position, from.size(), to);
}
