// The line that tells an author what to change, and where, when a slip in the descriptions stops the build:
//
//   Simulator.xml, line 156: WeakForm id 1 has code 99, which no group weak form has
//
// It goes to standard error, after the failure line on standard output, which stays as it was. Every process builds
// the same model from the same files and fails alike, so world rank 0 alone prints it.
#pragma once

#include <iostream>
#include <string>
#include <utility>

#include "parallel/World.h"
#include "support/Print.h"
#include "support/Util.h"
#include "xml/Origin.h"

namespace trv {

/// What an author got wrong in the record read from `origin`, as one line.
struct Slip {
  template <class... Items>
  explicit Slip(const xml::Origin& origin, const Items&... items) : line(origin.prefix() + concat(items...)) {}
  /// A line that the reader has composed; empty when the failure was no slip.
  explicit Slip(std::string line) : line(std::move(line)) {}

  std::string line;
};

/// Prints the failure line `items`, when the caller has one of its own, then the slip; and fails.
template <class... Items>
[[nodiscard]] Failure failAt(const Slip& slip, const Items&... items) {
  if constexpr (sizeof...(items) > 0) printLine(items...);
  if (!slip.line.empty() && worldRank() == 0) std::cerr << slip.line + '\n' << std::flush;
  return {};
}

/// Runs `read`, and has text that it finds to be no number say that it stands in the record read from `origin`,
/// named `record`: "Simulation.xml, line 20, Phenomenon id 1: sig: found ...".
template <class Read>
decltype(auto) locatingNumbers(const xml::Origin& origin, std::string_view record, Read&& read) {
  try {
    return read();
  } catch (Util::FormatError& error) {
    if (origin) error.locate(concat(origin.file, ", line ", origin.line, ", ", record, ": "));
    throw;
  }
}

/// " at Simulator.xml, line 88", which names a record that a slip elsewhere concerns; nothing for one made in code.
inline std::string at(const xml::Origin& origin) {
  return origin ? concat(" at ", origin.file, ", line ", origin.line) : std::string();
}

}  // namespace trv
