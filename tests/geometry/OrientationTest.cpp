/*
 * Checks how a surface puts its boundary curves in order and flags the direction in which each is
 * run. The tests build curves with the fixture, turn some round by swapping their ends, put them
 * under a surface and call `orientBoundary`. In the plane this rewrites `extChldrn` as a chain and
 * fills `chldrnOrient` by curve id, 1 for forwards and 0 for backwards, with the exterior
 * counterclockwise and holes clockwise. In space the flags are 1 and -1. A boundary that does not
 * close is refused with a line of output.
 */
#include <algorithm>
#include <numbers>
#include <random>

#include "geometry/EntityFixture.h"
#include "geometry/Surfaces.h"

namespace trv {
namespace {

using std::numbers::pi;
using testing::ElementsAre;
using testing::HasSubstr;
using Flags = std::map<int, int>;
using Orientation = EntityFixture;

void turnRound(GeomEntity* curve) { std::ranges::reverse(*curve->children); }

TEST_F(Orientation, AngleBetweenVectorsIsAtMostAHalfTurn) {
  const std::tuple<Vector3, Vector3, double> cases[] = {{{1, 0}, {0, 1}, pi / 2},
                                                        {{1, 0}, {-1, -1}, -3 * pi / 4},
                                                        {{2, 3}, {-3, 2}, pi / 2},
                                                        {{1, 0}, {-1, 0}, pi},
                                                        {{-1, 0}, {1, 0}, pi}};
  for (const auto& [from, to, angle] : cases) {
    // The range runs from -pi, left out, to pi: in the last case the plain difference of the polar
    // angles, 0 - pi, would give -pi, but pi is expected.
    EXPECT_DOUBLE_EQ(GE_2D::angleBetween(*makePoint(2, from), *makePoint(2, to)), angle);
  }
}

TEST_F(Orientation, ReportsTheExteriorAndThenEachHole) {
  const EntityList outer = polygon({{0, 0}, {9, 0}, {0, 9}});
  turnRound(outer[1]);
  // The sides come as 11, 13, 12 and must be reported in chain order. The hole is built
  // counterclockwise, so its flags are 0 and its sides are listed backwards, 33, 32, 31.
  GeomEntity* holed = surface(100, {outer[0], outer[2], outer[1]}, {polygon({{1, 1}, {2, 1}, {1, 2}}, 21)});
  ASSERT_EQ(holed->orientBoundary(), 1);

  Lines expected;
  for (const char* line :
       {"geId = 11 - orientation = 1", "geId = 12 - orientation = 0", "geId = 13 - orientation = 1",
        "ext geId = 11 - ext orientation = 1", "ext geId = 12 - ext orientation = 0",
        "ext geId = 13 - ext orientation = 1", "geId = 11 - orientation = 1", "geId = 12 - orientation = 0",
        "geId = 13 - orientation = 1", "geId = 31 - orientation = 0", "geId = 32 - orientation = 0",
        "geId = 33 - orientation = 0", "int geId = 33 - int orientation = 0", "int geId = 32 - int orientation = 0",
        "int geId = 31 - int orientation = 0"}) {
    expected.push_back(line + std::string(" - GE_2D_2D::orientBoundary"));
  }
  EXPECT_EQ(output.takeLines(), expected);
}

TEST_F(Orientation, RandomPolygonsEndUpCounterClockwiseAndStaySo) {
  std::mt19937 random(5);
  std::uniform_real_distribution<double> radius(0.1, 1.0);
  for (int trial = 0; trial < 300; ++trial) {
    const int count = 3 + trial % 8;
    // Out here products of coordinates reach 1e18, where doubles lie 128 apart, while the area is
    // below pi. A signed area worked out from such products would be lost.
    const Vector3 center{trial % 2 * 1e9, trial % 3 * -1e9};
    std::vector<Vector3> corners;
    for (int i = 0; i < count; ++i) {
      // The angle grows by at most a third of a turn, so the corners go round the centre
      // counterclockwise whatever their radii.
      const double angle = trial + 2 * pi * i / count;
      corners.push_back(center + Vector3{std::cos(angle), std::sin(angle)} * radius(random));
    }
    const EntityList inOrder = polygon(corners);
    Flags expected;
    for (GeomEntity* side : inOrder) {
      // The flag is drawn first, and a side with flag 0 is turned, so it has to be run backwards.
      if (!(expected[side->geId] = random() % 2 == 0)) turnRound(side);
    }
    EntityList shuffled = inOrder;
    std::ranges::shuffle(shuffled, random);

    GeomEntity* shape = surface(100, shuffled);
    for (int run = 0; run < 2; ++run) {
      ASSERT_EQ(shape->orientBoundary(), 1);
      ASSERT_EQ(*shape->chldrnOrient, expected) << "trial " << trial;
      EntityList chain = *shape->extChldrn;
      // A closed chain may begin at any side, so it is rotated to a common start before comparing.
      std::ranges::rotate(chain, std::ranges::find(chain, inOrder[0]));
      ASSERT_EQ(chain, inOrder) << "trial " << trial;
    }
  }
}

TEST_F(Orientation, FollowsCurvedSidesWithoutTracingThem) {
  GeomEntity* east = point(1, {1, 0});
  GeomEntity* west = point(2, {-1, 0});
  const Vector3 up{0, 0, 1};
  const Vector3 down{0, 0, -1};
  // In the second case both arcs run east to west, 11 below and 12 above, so counterclockwise
  // means 12 forwards and 11 backwards. The last two are one closed curve each, whose control
  // points alone decide the sense.
  const std::pair<EntityList, Flags> cases[] = {
      {{arc(11, east, west, {}, up), arc(12, west, east, {}, up)}, {{11, 1}, {12, 1}}},
      {{arc(11, east, west, {}, down), arc(12, east, west, {}, up)}, {{11, 0}, {12, 1}}},
      {{curve(11, east, west), bezier(12, east, west, {{0, 1}})}, {{11, 0}, {12, 1}}},
      {{bezier(11, east, east, {{3, 0}, {1, 2}})}, {{11, 1}}},
      {{bezier(11, east, east, {{1, 2}, {3, 0}})}, {{11, 0}}}};
  for (const auto& [curves, flags] : cases) {
    GeomEntity* shape = surface(100, curves);
    ASSERT_EQ(shape->orientBoundary(), 1);
    EXPECT_EQ(*shape->chldrnOrient, flags);
    // Computing a point of a planar arc prints lines that name `point`, so these show that none
    // was computed that way.
    EXPECT_THAT(output.takeLines(), testing::Each(HasSubstr("orientBoundary")));
  }
}

TEST_F(Orientation, RefusesWhatIsNoClosedChain) {
  const EntityList sides = polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  const std::string open = "boundary is not a closed polycurve - GE_2D_2D::orientBoundary";
  const std::pair<GeomEntity*, std::string> cases[] = {
      {surface(100, {sides[0], sides[2]}), open},
      {surface(100, {sides[0], sides[1], sides[2]}), open},
      {surface(100, sides, {{sides[0]}}), open},
      {surface(100, {sides[0], point(9, {})}), "boundary entity is not a curve with end points"},
      {surface(100, sides, {EntityList{}}), "internal children vector is empty - GE_2D_2D::orientBoundary"},
      {surface(100, {}), "extern children is empty - GE_2D_2D::orientBoundary"},
      {make(2, 100), "extern children is null - GE_2D_2D::orientBoundary"}};
  for (const auto& [shape, line] : cases) {
    const auto before = shape->extChldrn;
    EXPECT_EQ(shape->orientBoundary(), 0);
    EXPECT_THAT(output.takeLines().back(), HasSubstr(line));
    EXPECT_EQ(shape->extChldrn, before);
  }
}

TEST_F(Orientation, InSpaceUsesOneAndMinusOne) {
  spaceDim = 3;
  for (const int sense : {1, -1}) {
    // A `sense` of -1 mirrors the loop, which flips the flags; side 13 is turned round and gets
    // the opposite sign.
    const EntityList sides = polygon({{0, 0, 1}, {2, 0, 1}, {2, 2.0 * sense, 2}, {0, 2.0 * sense, 2}});
    turnRound(sides[2]);
    GeomEntity* shape = surface(100, sides);
    ASSERT_EQ(shape->orientBoundary(), 1);
    EXPECT_EQ(*shape->chldrnOrient, (Flags{{11, sense}, {12, sense}, {13, -sense}, {14, sense}}));

    // `extChldrn` keeps its four sides, so the refusal shows that the children are what is walked
    // in space.
    shape->children->pop_back();
    EXPECT_EQ(shape->orientBoundary(), 0);
    EXPECT_THAT(output.takeLines(), ElementsAre("boundary orientation failed (pt0 != pt1) - GE_2D::orientBoundary"));
  }
}

}  // namespace
}  // namespace trv
