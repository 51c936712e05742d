// The arithmetic behind points and curves, on plain values. In the plane z is 0.
#pragma once

#include <cmath>

namespace trv {

// Holds three coordinates as a plain value and computes on copies, so no operation changes its
// operands. Equality compares the components exactly, and any axis but 0 and 1 means z.
struct Vector3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  double& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  bool operator==(const Vector3&) const = default;
};

inline Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator*(Vector3 a, double factor) { return {a.x * factor, a.y * factor, a.z * factor}; }

inline double dotProduct(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// For two plane vectors only z can differ from 0, and it is positive when `b` lies
// counter-clockwise from `a`: (1, 0) and (0, 1) give 1.
inline Vector3 crossProduct(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double norm(Vector3 a) { return std::sqrt(dotProduct(a, a)); }

}  // namespace trv
