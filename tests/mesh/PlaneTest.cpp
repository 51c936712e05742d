#include "mesh/Plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace trv {
namespace {

// Powers of two move no point relative to another. At the ends of this range products overflow and underflow.
constexpr double scales[] = {1.0, -1.0, 0x1p-30, 0x1p-270, 0x1p-530, 0x1p-960, 0x1p260, 0x1p960};

TEST(Plane, OrientationSeesTheLastBit) {
  for (const double scale : scales) {
    for (int i = 0; i < 32; ++i) {
      for (int j = 0; j < 32; ++j) {
        // The other two lie on y = x, so the side is that of j against i.
        const double2 point = double2{0.5 + i * 0x1p-53, 0.5 + j * 0x1p-53} * scale;
        ASSERT_EQ(orientation(point, double2{12, 12} * scale, double2{24, 24} * scale), (j > i) - (j < i))
            << i << ' ' << j << ' ' << scale;
      }
    }
  }
  EXPECT_EQ(orientation({-1e308, -1e308}, {1e308, 1e308}, {0, 5e-324}), 1);
  EXPECT_EQ(orientation({0, 0}, {1, 0}, {0, std::numeric_limits<double>::infinity()}), 0);
}

TEST(Plane, InCircleSeesTheLastBit) {
  // The corners of any rectangle lie on one circle, however its coordinates were rounded.
  for (const double scale : scales) {
    for (int i = 1; i < 50; ++i) {
      const double left = 0.1 / i, right = 1.3 * i, bottom = -0.7 / i, top = 1e3 / (i + 2);
      const nvls3 corners{double2{left, bottom} * scale, double2{right, bottom} * scale, double2{right, top} * scale};
      ASSERT_EQ(inCircle(corners, double2{left, top} * scale), 0) << i << ' ' << scale;
      ASSERT_EQ(inCircle(corners, double2{std::nextafter(left, 1), top} * scale), 1) << i << ' ' << scale;
      ASSERT_EQ(inCircle(corners, double2{std::nextafter(left, 0), top} * scale), -1) << i << ' ' << scale;
    }
  }
}

}  // namespace
}  // namespace trv
