// Which arcs are refused, that every other one ends at its end point, and the arithmetic of their lengths.
#include <limits>
#include <numbers>
#include <random>

#include "geometry/Arcs.h"
#include "geometry/EntityFixture.h"

namespace trv {
namespace {

using std::numbers::pi;
using testing::ElementsAre;
using Arcs = EntityFixture;

Vector3 unitVector(Vector3 v) { return v * (1 / norm(v)); }

TEST_F(Arcs, ThatAreBuiltEndAtTheirEndPoints) {
  std::mt19937 random(2024);
  std::uniform_real_distribution<double> between(-1.0, 1.0);
  const auto any = [&] { return Vector3{between(random), between(random), between(random)}; };
  const auto sizeFrom = [&](double lowest, double highest) {  // evenly spread over the powers of ten
    return std::pow(10.0, lowest + (highest - lowest) * (between(random) + 1) / 2);
  };
  const double epsilon = std::numeric_limits<double>::epsilon();
  for (int trial = 0; trial < 400; ++trial) {
    spaceDim = 2 + trial % 2;
    const double radius = sizeFrom(-3, 3);
    Vector3 center = any() * sizeFrom(-3, 4);
    // The arc's plane, through two unit vectors perpendicular to each other and to its normal.
    Vector3 normal{0, 0, 1};
    Vector3 first{1, 0, 0};
    if (spaceDim == 2) {
      center.z = 0;
    } else {
      normal = unitVector(any());
      first = unitVector(crossProduct(normal, any()));
    }
    const Vector3 second = crossProduct(normal, first);
    const auto at = [&](double angle) {
      return center + (first * std::cos(angle) + second * std::sin(angle)) * radius;
    };
    // Now and then the ends coincide, or face each other across the centre.
    const double from = pi * between(random);
    const double to = trial % 5 == 0 ? from : trial % 5 == 1 ? from + pi : pi * between(random);
    // In space a direction of any length, each component a few units of its last place off; either sense.
    const double sense = between(random) < 0 ? -1 : 1;
    Vector3 axis = normal * sense;
    if (spaceDim == 3) {
      axis = axis * sizeFrom(-3, 3);
      for (int c = 0; c < 3; ++c) axis[c] *= 1 + 8 * epsilon * between(random);
    }

    SCOPED_TRACE(testing::Message() << "trial " << trial);
    const GE_1D& arc = *this->arc(trial, point(1, at(from)), point(2, at(to)), center, axis);
    const double tolerance = 1e-13 * (norm(center) + radius);
    EXPECT_TRUE(isAt(arc.point(0), positionOf(*arc.Org(), spaceDim), tolerance));
    EXPECT_TRUE(isAt(arc.point(1), positionOf(*arc.Dest(), spaceDim), tolerance));
  }
}

TEST_F(Arcs, ThatCannotEndAtTheirEndPointsAreRefusedWhicheverComesFirst) {
  struct Case {
    int space;
    Vector3 org, dest, axis;
    const char* radius;  ///< Instead of the distance from the centre to the origin.
    std::string line;
  };
  const std::string notPerpendicular =
      "arc direction is not perpendicular to its spokes - AR_1D_3D::checkEnds - geId = 7";
  const std::string offTheCircle = "arc ends do not lie at its radius from its centre - AR_1D_2D::checkEnds - geId = 7";
  const Case cases[] = {
      {3, {1, 0, 0}, {0, 1, 0}, {0, 1, 1}, nullptr, notPerpendicular + " - ends off the plane by 0, 0.707107"},
      {3, {1, 0, 0}, {0, 1, 0}, {1, 0, 1}, nullptr, notPerpendicular + " - ends off the plane by 0.707107, 0"},
      {3, {1, 0, 0}, {0, 1, 1e-5}, {0, 0, 1}, nullptr, notPerpendicular + " - ends off the plane by 0, 1e-05"},
      {3,
       {1, 0, 0},
       {0, 2, 0},
       {0, 0, 1},
       nullptr,
       "arc ends lie at different distances from its centre - AR_1D_3D::checkEnds - geId = 7 - distances differ by 1"},
      {3, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, nullptr, "arc has no direction - AR_1D_3D::checkEnds - geId = 7"},
      {3,
       {1, 0, 0},
       {0, 1, 0},
       {0, 0, 1e200},
       nullptr,
       "arc direction is too long to be made a unit vector - AR_1D_3D::checkEnds - geId = 7"},
      {2, {1, 0}, {0, 1.5}, {0, 0, 1}, nullptr, offTheCircle + " - ends off the circle by 0, 0.5"},
      {2, {1, 0}, {0, 1}, {0, 0, 1}, "2e0", offTheCircle + " - ends off the circle by -1, -1"},
      {2, {1, 0}, {0, 1}, {0, 0, 1}, "-1e0", offTheCircle + " - ends off the circle by 2, 2"}};
  for (const auto& [space, org, dest, axis, radius, line] : cases) {
    SCOPED_TRACE(line);
    spaceDim = space;
    GeomEntity* from = point(1, org);
    GeomEntity* to = point(2, dest);
    NameValuePairs parameters = arcParameters(*from, {}, axis);
    if (radius) parameters.front().second = radius;

    GeomEntity* linkedLast = make(1, 7, GEFactory::arcType);
    ASSERT_EQ(linkedLast->setParameters(&parameters), 1);
    EXPECT_EQ(linkedLast->setChildren(EntityList{from, to}), 0);
    EXPECT_THAT(output.takeLines(), ElementsAre(line));
    EXPECT_FALSE(linkedLast->children || from->parents);

    GeomEntity* linkedFirst = make(1, 7, GEFactory::arcType, {from, to});
    EXPECT_EQ(linkedFirst->setParameters(&parameters), 0);
    EXPECT_THAT(output.takeLines(), ElementsAre(line));
  }
}

TEST_F(Arcs, MayStrayFromTheirPlaneAsFarAsSevenDigitsGoAtAnySize) {
  spaceDim = 3;
  for (const double size : {1e-6, 1.0, 1e6}) {
    // The largest coordinate is twice the size, and the slack a millionth of it.
    for (const auto& [offset, accepted] : {std::pair{1e-7, true}, {1e-5, false}}) {
      SCOPED_TRACE(testing::Message() << size << ", " << offset);
      const Vector3 center{size, -size, 2 * size};
      GeomEntity* from = point(1, center + Vector3{size, 0, 0});
      GeomEntity* to = point(2, center + Vector3{0, size, offset * size});
      GeomEntity* arc = make(1, 7, GEFactory::arcType, {from, to});
      const NameValuePairs parameters = arcParameters(*from, center, {0, 0, 1});
      EXPECT_EQ(arc->setParameters(&parameters), accepted ? 1 : 0);
      if (accepted) {
        EXPECT_TRUE(isAt(arc->point(1), positionOf(*to, 3), 2 * offset * size));
      }
      output.take();
    }
  }
}

// The lengths below are worked out from their formulas, the arc's radius times the angle that it turns through, in
// that grouping. Their radii are such that the other groupings, the radius times each angle apart, give other
// doubles.

TEST_F(Arcs, InThePlaneTheLengthIsTheRadiusTimesTheRoundedTurnLessTheAngle) {
  const double roundedTurn = 6.283184;
  struct Case {
    double radius;
    Vector3 org, dest;
    double sense, length;
  };
  const double ninth = 1.0 / 9;
  const Case cases[] = {{ninth, {0, ninth}, {ninth, 0}, 1, ninth * (roundedTurn - pi / 2)},
                        {0.9, {0.9, 0}, {-0.9, 0}, -1, 0.9 * (roundedTurn - pi)}};
  for (const auto& [radius, org, dest, sense, length] : cases) {
    GE_1D* arc = this->arc(1, point(1, org), point(2, dest), {}, {0, 0, sense});
    arc->setRadius(radius);
    EXPECT_EQ(arc->length(), length) << radius;
  }
}

TEST_F(Arcs, InSpaceTheLengthIsTheRadiusTimesTheAngleMadePositive) {
  spaceDim = 3;
  const double radius = 1.1;
  GE_1D* arc = this->arc(1, point(1, {radius, 0, 0}), point(2, {0, -radius, 0}), {}, {0, 0, 1});
  arc->setRadius(radius);
  // Three quarters of a turn, which the angle of the spokes gives as -pi / 2.
  EXPECT_EQ(arc->length(), radius * (-pi / 2 + 2 * pi));
}

}  // namespace
}  // namespace trv
