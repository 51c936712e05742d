// A place for the input files of one test.
#pragma once

#include <filesystem>
#include <string>

/// A new, empty directory that is the working directory for as long as this object lives.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory();

  void write(const std::string& fileName, const std::string& content) const;

 private:
  std::filesystem::path path;
  std::filesystem::path previous = std::filesystem::current_path();
};

/// The whole of a file; empty when there is none.
std::string readFile(const std::filesystem::path& file);

/// `text` with the first occurrence of `from` replaced. Throws when there is none, so that a test cannot
/// pass on an input that it failed to change.
std::string replaced(std::string text, const std::string& from, const std::string& to);
