// An algorithm reads its blocks, groups, ids and values by position, so it counts them before it runs anything.
#pragma once

#include <cstddef>
#include <string_view>

#include "support/Print.h"

namespace trv {

/// Whether `list` has `needed` entries or more; if not, a line says what `algorithm` needs.
template <class List, class... Items>
bool hasAtLeast(const List& list, std::size_t needed, std::string_view algorithm, const Items&... what) {
  if (list.size() >= needed) return true;
  return fail("Too few ", what..., " - ", algorithm, "::executeAlgth - needed = ", needed, " - given = ", list.size());
}

}  // namespace trv
