// How the formulas see a field: the values of its global vector from entry 0, node after node.
#pragma once

#include <cstddef>
#include <span>

namespace trv {

using Values = std::span<double>;
using ConstValues = std::span<const double>;

/// A tensor lists its normal components first.
inline constexpr std::size_t normalComponents = 3;

struct Nodes {
  std::size_t count = 0;
  std::size_t dim = 0;  ///< Values a node.

  std::size_t entries() const { return count * dim; }
  /// One past the last normal component of the last node.
  std::size_t endOfNormals() const { return count == 0 ? 0 : (count - 1) * dim + normalComponents; }
};

}  // namespace trv
