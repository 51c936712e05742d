// Vectors in the plane, and the predicates that decide a mesh's topology. The predicates are exact for all finite
// coordinates, so they never contradict each other, whatever the scale; for other coordinates they give 0.
#pragma once

#include <cmath>

#include "support/Types.h"

namespace trv {

inline double2 operator+(double2 a, double2 b) { return {a.x + b.x, a.y + b.y}; }
inline double2 operator-(double2 a, double2 b) { return {a.x - b.x, a.y - b.y}; }
inline double2 operator*(double2 a, double factor) { return {a.x * factor, a.y * factor}; }
inline double2 operator/(double2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
inline double dot(double2 a, double2 b) { return a.x * b.x + a.y * b.y; }
inline double cross(double2 a, double2 b) { return a.x * b.y - a.y * b.x; }
inline double2 leftNormal(double2 a) { return {-a.y, a.x}; }
inline bool isFinite(double2 a) { return std::isfinite(a.x) && std::isfinite(a.y); }

/// 1 when `c` lies left of the line from `a` to `b`, -1 when right, 0 when on it.
int orientation(double2 a, double2 b, double2 c);

/// 1 when `point` lies inside the circle through the counter-clockwise `corners`, -1 when outside, 0 when on it.
int inCircle(const nvls3& corners, double2 point);

/// Whether the segments ab and cd cross at a point that is an end of neither.
inline bool segmentsCross(double2 a, double2 b, double2 c, double2 d) {
  return orientation(a, b, c) * orientation(a, b, d) < 0 && orientation(c, d, a) * orientation(c, d, b) < 0;
}

}  // namespace trv
