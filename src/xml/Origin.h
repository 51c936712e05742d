// Where a description record was read, so that an error found while the model is built can tell the author what to
// change in which file.
#pragma once

#include <string>

#include "support/Print.h"

namespace xml {

/// The element that a record was read from. A record made in code has none, and then its file is empty.
struct Origin {
  std::string file;     ///< As the document was given it.
  long line = 0;        ///< On which the element's start tag ends.
  std::string element;  ///< Its tag.

  explicit operator bool() const { return !file.empty(); }

  /// "Simulator.xml, line 156: ", or nothing for a record made in code.
  std::string prefix() const { return *this ? trv::concat(file, ", line ", line, ": ") : std::string(); }

  /// Where a record was read is no part of what it says: two records that say the same are equal.
  friend bool operator==(const Origin&, const Origin&) { return true; }
};

}  // namespace xml
