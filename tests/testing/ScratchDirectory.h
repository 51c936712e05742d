// A place for the input files of one test.
#pragma once

#include <filesystem>
#include <string>

/// A new, empty directory that exists for as long as this object lives.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();

  void write(const std::string& fileName, const std::string& content) const;

  const std::filesystem::path path;
};

/// A temporary directory that is also the working directory.
class ScratchDirectory : public TemporaryDirectory {
 public:
  ScratchDirectory() { std::filesystem::current_path(path); }
  ~ScratchDirectory();

 private:
  std::filesystem::path previous = std::filesystem::current_path();
};

/// The whole of a file; empty when there is none.
std::string readFile(const std::filesystem::path& file);

/// `text` with the first occurrence of `from` replaced. Throws when there is none, so that a test cannot
/// pass on an input that it failed to change.
std::string replaced(std::string text, const std::string& from, const std::string& to);
