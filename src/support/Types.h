// The small value types that every part of the program shares.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace trv {

/// A point or a vector in the plane.
struct double2 {
  double x = 0.0;
  double y = 0.0;
  bool operator==(const double2&) const = default;
};

using long2 = std::array<long, 2>;     ///< An edge's vertices or faces, -1 for none.
using long3 = std::array<long, 3>;     ///< A triangle's edges or vertices.
using nvls3 = std::array<double2, 3>;  ///< A triangle's corners, counter-clockwise.

/// The rectangle in which a geometry is meshed.
struct boundingBox {
  double x0 = 0.0;
  double y0 = 0.0;
  double x1 = 0.0;
  double y1 = 0.0;
};

/// Parameters as a description gives them: (name, value as text), in the order written.
using NameValuePairs = std::vector<std::pair<std::string, std::string>>;

/// One position of a weak form's data.
struct DataEntry {
  std::string def;   ///< The role.
  std::string data;  ///< A number as text, or the name of a system-data value.
  int flag = 0;      ///< 0: `data` is a number; otherwise it is a name.
  bool operator==(const DataEntry&) const = default;
};

/// A weak form's data: a role, a value and a flag for each position.
using DataTriple = std::vector<DataEntry>;

/// `value` truncated toward zero; nothing for NaN and for what no int can hold.
inline std::optional<int> truncateToInt(double value) {
  if (value > -2147483649.0 && value < 2147483648.0) return static_cast<int>(value);
  return std::nullopt;
}

}  // namespace trv
