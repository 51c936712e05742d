// Printing a line on standard output, and failing with one.
#pragma once

#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace trv {

/// Prints the items as one line that may wait in the stream's buffer: for traces of thousands of lines.
template <class... Items>
void traceLine(const Items&... items) {
  (std::cout << ... << items) << '\n';
}

/// Prints the items as one line, at once.
template <class... Items>
void printLine(const Items&... items) {
  traceLine(items...);
  std::cout.flush();
}

/// The items as `printLine` would print them, without the line end. Memory that runs out throws, rather than
/// leave the text cut short.
template <class... Items>
std::string concat(const Items&... items) {
  std::ostringstream text;
  text.exceptions(std::ios::badbit);
  (text << ... << items);
  return text.str();
}

/// What `fail` gives: the 0, false, null or nothing of the function that returns it.
struct Failure {
  operator int() && { return 0; }
  operator bool() && { return false; }
  template <class T>
  operator T*() && {
    return nullptr;
  }
  template <class T>
  operator std::unique_ptr<T>() && {
    return nullptr;
  }
  template <class T>
  operator std::optional<T>() && {
    return std::nullopt;
  }
  operator std::optional<int>() && { return std::nullopt; }  // or the optional would take the 0 as its value
};

/// One line, then failure: `if (!block) return fail("block not found - blkId = ", id);`
template <class... Items>
[[nodiscard]] Failure fail(const Items&... items) {
  printLine(items...);
  return {};
}

}  // namespace trv
