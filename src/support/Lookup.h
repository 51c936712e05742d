// Looking a key up in a map without going through iterators.
#pragma once

#include <memory>

namespace trv {

/// The address of the object that `map` has under `key`, or null. The map may hold its objects by value or
/// through pointers, owning or not.
template <class Map, class Key>
auto* lookUp(Map& map, const Key& key) {
  const auto entry = map.find(key);
  if constexpr (std::is_pointer_v<typename Map::mapped_type> || requires { entry->second.get(); }) {
    return entry == map.end() ? nullptr : std::to_address(entry->second);
  } else {
    return entry == map.end() ? nullptr : &entry->second;
  }
}

}  // namespace trv
