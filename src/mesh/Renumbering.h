// Closing the holes that deleted entities leave in a mesh's arrays. `newIds` always holds the new id of each old
// one, and -1 for the deleted.
#pragma once

#include <utility>
#include <vector>

#include "mesh/EdgeMesh.h"

namespace trv {

/// Drops the values of the deleted entities. There may be fewer values than entities.
template <class Value>
void compact(std::vector<Value>& values, const std::vector<long>& newIds) {
  std::vector<Value> kept;
  for (std::size_t id = 0; id < values.size() && id < newIds.size(); ++id) {
    if (newIds[id] >= 0) kept.push_back(std::move(values[id]));
  }
  values = std::move(kept);
}

/// Drops the flags of the deleted entities and gives `newIds`: the others keep their order.
inline std::vector<long> compactFlags(std::vector<int>& flags) {
  std::vector<long> newIds;
  newIds.reserve(flags.size());
  for (long next = 0; const int flag : flags) newIds.push_back(flag == meshFlag::deleted ? -1 : next++);
  std::erase(flags, meshFlag::deleted);
  return newIds;
}

inline void renumber(long& id, const std::vector<long>& newIds) {
  if (id >= 0) id = newIds[id];
}

/// Renumbers a list of ids, or a list of such lists.
template <class List>
void renumber(List& list, const std::vector<long>& newIds) {
  for (auto& entry : list) renumber(entry, newIds);
}

}  // namespace trv
