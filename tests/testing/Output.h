// Lets a test read what the code under test prints.
#pragma once

#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using Lines = std::vector<std::string>;

inline Lines splitLines(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

/// Collects what is written to a stream for as long as it lives.
class CapturedOutput {
 public:
  explicit CapturedOutput(std::ostream& stream = std::cout) : stream(stream), previous(stream.rdbuf(&buffer)) {}
  ~CapturedOutput() { stream.rdbuf(previous); }

  /// The text written since the last `take` or `takeLines`.
  std::string take() { return std::exchange(buffer, {}).str(); }
  Lines takeLines() { return splitLines(take()); }

 private:
  std::stringbuf buffer;
  std::ostream& stream;
  std::streambuf* previous;
};
