// Points, curves and the factory.
#include <array>
#include <functional>
#include <numbers>
#include <typeindex>

#include "geometry/Arcs.h"
#include "geometry/BezierCurves.h"
#include "geometry/EntityFixture.h"
#include "geometry/Surfaces.h"
#include "geometry/Volumes.h"
#include "support/Util.h"

namespace trv {
namespace {

using std::numbers::pi;
using testing::ElementsAre;
using testing::HasSubstr;
using Points = EntityFixture;
using Curves = EntityFixture;
using Factory = EntityFixture;

// The type chooses the class for curves in the plane and in space. The other rows pass types such
// as 7 and 5, which must make no difference and leave `curveType` at 0.
TEST_F(Factory, MakesTheClassOfEachCombination) {
  const std::tuple<int, int, int, std::type_index, int> cases[] = {
      {0, 1, 7, typeid(GE_0D_1D), 0}, {0, 2, 7, typeid(GE_0D_2D), 0}, {0, 3, 7, typeid(GE_0D_3D), 0},
      {1, 1, 3, typeid(GE_1D_1D), 0}, {1, 2, 1, typeid(GE_1D_2D), 1}, {1, 2, 2, typeid(AR_1D_2D), 2},
      {1, 2, 3, typeid(SP_1D_2D), 3}, {1, 3, 1, typeid(GE_1D_3D), 1}, {1, 3, 2, typeid(AR_1D_3D), 2},
      {1, 3, 3, typeid(SP_1D_3D), 3}, {2, 2, 5, typeid(GE_2D_2D), 0}, {2, 3, 5, typeid(GE_2D_3D), 0},
      {3, 3, 5, typeid(GE_3D_3D), 0}};
  for (const auto& [structDim, space, type, expected, curveType] : cases) {
    SCOPED_TRACE(expected.name());
    GeomEntity& entity = *keep(GEFactory::getInstance().CreatGE(structDim, space, type));
    entity.geId = 9;
    const GeomEntity& copy = *keep(entity.copy());
    EXPECT_TRUE(expected == typeid(entity) && expected == typeid(copy));
    // Entities on a line leave their space dimension at -1, and copies carry that over.
    EXPECT_EQ(std::tuple(copy.structDim, copy.spaceDim, copy.curveType, copy.geId),
              std::tuple(structDim, space == 1 ? -1 : space, curveType, 9));
    EXPECT_GT(copy.copyId, entity.copyId);
  }
}

// The letter tells which check refused: a bad curve type is A in the plane and B in space, and a
// bad space dimension has a letter for each structural dimension.
TEST_F(Factory, RefusesTheOthers) {
  const std::tuple<int, int, int, std::string> cases[] = {
      {0, 4, 1, "spdDim A"}, {1, 2, 0, "type A"},   {1, 3, 4, "type B"},  {1, 0, 1, "spdDim B"},
      {2, 1, 1, "spdDim C"}, {3, 2, 1, "spdDim D"}, {4, 3, 1, "strutDim"}};
  for (const auto& [structDim, space, type, what] : cases) {
    EXPECT_FALSE(GEFactory::CreatGE(structDim, space, type));
    EXPECT_EQ(output.take(), "unknown " + what + " - GEFactory::CreatGE\n");
  }
}

TEST_F(Points, TakeCoordinatesByName) {
  GE_0D_2D p;
  p.geId = 7;
  // The y comes first, so values are placed by name and not by position.
  const NameValuePairs good{{"coord_y", "1.0e1"}, {"coord_x", "2.5e0"}};
  ASSERT_EQ(p.setParameters(&good), 1);

  const std::pair<NameValuePairs, std::string> refused[] = {
      {{{"coord_x", "1e0"}}, "space dimensions - GE_0D::setParameters - vPar->size() = 1 - spaceDim = 2"},
      {{{"x", "1e0"}, {"y", "1e0"}}, "definition is unknown - GE_0D::setParameters"},
      {{{"coord_z", "1e0"}, {"coord_x", "1e0"}}, "coordinate is beyond the space dimension"}};
  for (const auto& [parameters, line] : refused) {
    EXPECT_EQ(p.setParameters(&parameters), 0);
    EXPECT_THAT(output.takeLines(), ElementsAre(HasSubstr(line)));
  }
  // The refused sets, the last of which holds a valid x, have not changed the point.
  p.print();
  EXPECT_EQ(output.take(), "(2.5)(10) id = 7\n");

  // A number without an exponent does not end in a return of 0 but in an exception, whose
  // explanation names the parameter.
  const NameValuePairs noExponent{{"coord_x", "1e0"}, {"coord_y", "2.5"}};
  EXPECT_THAT([&] { p.setParameters(&noExponent); },
              testing::Throws<Util::FormatError>(Property(&Util::FormatError::explanation, HasSubstr("coord_y"))));
}

TEST_F(Points, ComputeAsVectors) {
  const GE_0D_3D a(1, 2, 2);
  const GE_0D_3D b(4, -5, 6);
  EXPECT_TRUE(isAt(a.soma(b), {5, -3, 8}));
  EXPECT_TRUE(isAt(a.subtr(b), {-3, 7, -4}));
  EXPECT_TRUE(isAt(a.escalar(2), {2, 4, 4}));
  EXPECT_TRUE(isAt(a.vetorial(b), {22, 2, -13}));
  EXPECT_TRUE(isAt(b.Copy(), {4, -5, 6}));
  EXPECT_EQ(a.dot(b), 6.0);
  EXPECT_EQ(a.length(), 3.0);
  EXPECT_TRUE(a != b && !(a == b) && a == *a.Copy() && a < b && b > a);

  // The plane point drops its z of 99, and the z of `b` is left out as well: 3 * 4 + 4 * -5 gives
  // -8.
  const GE_0D_2D flat(3, 4, 99);
  EXPECT_TRUE(isAt(flat.soma(b), {7, -1}));
  EXPECT_TRUE(isAt(flat.Copy(), {3, 4}));
  EXPECT_EQ(flat.length(), 5.0);
  EXPECT_EQ(flat * b, -8.0);
  EXPECT_FALSE(flat.vetorial(flat));
  EXPECT_EQ(output.take(), "");
}

TEST_F(Points, OnALineNeedTheirDimension) {
  // A fresh point on a line has no space dimension yet, so `setCoord` refuses until one is given.
  // Then x alone counts: the length of -3, 1, 1 is 3.
  GE_0D_1D p;
  EXPECT_EQ(p.setCoord(-3, 1, 1), 0);
  EXPECT_EQ(output.take(), "unknown spaceDim - GE_0D::setCoord\n");
  p.spaceDim = 1;
  EXPECT_EQ(p.setCoord(-3, 1, 1), 1);
  EXPECT_EQ(p.copy()->length(), 3.0);
}

TEST_F(Points, HavePolarAnglesAllRound) {
  const Vector3 compass[] = {{1, 0}, {1, 1}, {0, 2}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -2}, {1, -1}};
  // Step i stands at i eighths of a turn, so angles run from 0 to just under 2 pi: (-1, -1) gives
  // 5 pi / 4 and not -3 pi / 4.
  for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(makePoint(2, compass[i])->polarAngle(), i * pi / 4);
  // -1 lies outside that range and so marks the failure.
  EXPECT_EQ(GE_0D_2D().polarAngle(), -1.0);
  EXPECT_EQ(output.take(), "computing a polar angle for a zero vector - GE_0D::polarAngle\n");
}

/// Checks a copy, so that whatever `copy` loses shows too.
void expectCourse(const GE_1D& source, Vector3 middle, double length) {
  const EntityPtr curve = source.copy();
  // A copy has no children, so it is given the source's list; the points do not get it as a
  // parent.
  curve->children = source.children;
  const int space = curve->spaceDim;
  const double scale = std::max(length, 1e-300);
  EXPECT_TRUE(isAt(curve->point(0), positionOf(*source.Org(), space), 1e-12 * scale));
  EXPECT_TRUE(isAt(curve->point(0.5), middle, 1e-12 * scale));
  EXPECT_TRUE(isAt(curve->point(1), positionOf(*source.Dest(), space), 1e-12 * scale));
  double sampled = 0.0;
  // Chords fall short of an arc by about its angle squared over 24 n squared: three quarters of a
  // turn in 2000 steps loses 2.3e-7 of the length, within the tolerance of 1e-6.
  for (int i = 0; i < 2000; ++i) sampled += curve->point((i + 1) / 2000.0)->subtr(*curve->point(i / 2000.0))->length();
  EXPECT_NEAR(sampled, length, 1e-6 * scale);
  EXPECT_NEAR(curve->length(), length, 1e-6 * scale);
}

TEST_F(Curves, SegmentsAndBezierCurvesRunFromOriginToDestination) {
  const double parabola = std::sqrt(5.0) + std::asinh(2.0) / 2;  // of y = 1 - x * x between its zeros
  for (const int space : {2, 3}) {
    spaceDim = space;
    const double z = space == 2 ? 0 : 4;
    expectCourse(*curve(1, point(1, {1, 1}), point(2, {3, 5, z})), {2, 3, z / 2}, std::sqrt(20 + z * z));
    // The curve is (2t, 4t(1 - t)), the parabola above moved one to the right, so its middle is
    // (1, 1).
    expectCourse(*bezier(1, point(1, {0, 0, z}), point(2, {2, 0, z}), {{1, 2, z}}), {1, 1, z}, parabola);
  }
}

TEST_F(Curves, ArcsTurnInTheirSenseAtAnyRadius) {
  for (const int space : {2, 3}) {
    spaceDim = space;
    for (const double radius : {1e-3, 1.0, 250.0}) {
      const Vector3 center = Vector3{2, -1, space == 2 ? 0.0 : 3.0} * radius;
      // Ends are counted in eighths of a turn without wrapping, so `to - from` is the signed turn:
      // 6 to 9 is three eighths through 0, and 2 to -4 is six eighths clockwise.
      const auto at = [&](double eighths) {
        return center + Vector3{std::cos(eighths * pi / 4), std::sin(eighths * pi / 4)} * radius;
      };
      // From, to, sense. The second crosses the angle 0.
      for (const auto [from, to, sense] :
           {std::array{0, 2, 1}, {6, 9, 1}, {2, 8, 1}, {4, 8, 1}, {2, -4, -1}, {3, 1, -1}}) {
        SCOPED_TRACE(testing::Message() << space << "D, radius " << radius << ", " << from << " to " << to);
        expectCourse(*arc(1, point(1, at(from)), point(2, at(to)), center, {0, 0, 1.0 * sense}), at((from + to) / 2.0),
                     radius * std::abs(to - from) * pi / 4);
      }
    }
  }
}

TEST_F(Curves, ASpatialArcTurnsAboutATiltedAxisOfAnyLength) {
  spaceDim = 3;
  // A third of a turn about the diagonal takes x to y, so the other way round passes z.
  expectCourse(*arc(1, point(1, {2, -1, -1}), point(2, {-1, 2, -1}), {}, {-1, -1, -1}), {-1, -1, 2},
               std::sqrt(6.0) * 4 * pi / 3);
}

TEST_F(Curves, APlanarArcTracesItsPointsAndRoundsAFullTurn) {
  GeomEntity* a = point(1, {0, -1});
  GeomEntity* b = point(2, {1, 0});
  arc(1, a, b, {}, {0, 0, 1})->point(0.5);
  EXPECT_THAT(output.takeLines(), ElementsAre("u = 0.5", "org.x = 0 - org.y = -1 - AR_1D_2D::point",
                                              "dest.x = 1 - dest.y = 0 - AR_1D_2D::point",
                                              "res.x = 0.707107 - res.y = -0.707107 - AR_1D_2D::point"));
  // The quarter turn is worked out as the rounded full turn less three quarters, so it is compared
  // with that double and not with pi / 2.
  EXPECT_EQ(arc(1, a, b, {}, {0, 0, 1})->length(), 6.283184 - 3 * pi / 2);
  EXPECT_EQ(arc(1, a, b, {}, {0, 0, 0})->length(), 0.0);
}

TEST_F(Curves, RefuseBadParameters) {
  // Three coordinates follow the count, so a count of 2 is already wrong in the plane, which needs
  // four. Of the huge counts one overflows an `int` once multiplied by the dimension and the other
  // does not fit at all; both must still be refused.
  const auto bezierOf = [](const char* count) {
    return NameValuePairs{{"numContrlPts", count}, {"_x", "0e0"}, {"_y", "0e0"}, {"_x", "1e0"}};
  };
  const std::tuple<int, int, NameValuePairs, std::string> cases[] = {
      {2, 2, {{"radius", "1e0"}}, "number of parameters is incorrect - AR_1D_2D::setParameters"},
      {3, 2, bezierOf("1e0"), "number of parameters is incorrect - AR_1D_3D::setParameters"},
      {2, 3, {}, "unexpected data - SP_1D_2D::setParameters"},
      {3, 3, {{"_x", "1e0"}}, "unexpected data - SP_1D_3D::setParameters"},
      {2, 3, bezierOf("2e0"), "number of parameters is incorrect - SP_1D_2D::setParameters"},
      {2, 3, bezierOf("-1e0"), "number of parameters is incorrect - SP_1D_2D::setParameters"},
      {3, 3, bezierOf("2147483647e0"), "number of parameters is incorrect - SP_1D_3D::setParameters"},
      {3, 3, bezierOf("1e30"), "number of parameters is incorrect - SP_1D_3D::setParameters"}};
  for (const auto& [space, type, parameters, line] : cases) {
    const EntityPtr entity = GEFactory::CreatGE(1, space, type);
    EXPECT_EQ(entity->setParameters(&parameters), 0);
    EXPECT_THAT(output.takeLines(), ElementsAre(testing::StartsWith(line)));
    EXPECT_EQ(entity->setParameters(nullptr), 0);
    EXPECT_THAT(output.takeLines(), ElementsAre(testing::StartsWith("parameter vector is null - ")));
  }
}

TEST_F(Curves, ThatLackTheirShapeSaySoInsteadOfCrashing) {
  for (const int space : {1, 2, 3}) {
    for (const int type : {1, 2, 3}) {
      // These have neither parameters nor children, and `point`, `length` and `print` together
      // report three lines.
      const EntityPtr bare = GEFactory::CreatGE(1, space, type);
      EXPECT_FALSE(bare->point(0.5));
      EXPECT_EQ(bare->length(), 0.0);
      bare->print();
      EXPECT_EQ(output.takeLines().size(), 3U);
    }
  }
  spaceDim = 3;
  GE_1D* turned = arc(4, point(1, {1, 0}), point(2, {0, 1}), {}, {0, 0, 1});
  // A zero direction put in after the parameters were accepted gets past their check, so `point`
  // has to catch it itself.
  turned->setDirection(makePoint(3, {}));
  EXPECT_FALSE(turned->point(0.5));
  EXPECT_THAT(output.take(), HasSubstr("arc has no direction"));
}

TEST_F(Curves, ASpatialBezierCurveHasDerivativesAndDivides) {
  spaceDim = 3;
  // (3t, 6t(1 - t), t^3)
  const auto& cubic = static_cast<SP_1D_3D&>(*bezier(1, point(1, {}), point(2, {3, 0, 1}), {{1, 2, 0}, {2, 2, 0}}));
  // One row per order, worked out from the polynomials at t = 0.25: y is 6 * 0.25 * 0.75 = 1.125,
  // its slope 6 - 12t = 3, and its second derivative -12.
  const Vector3 derivatives[] = {{0.75, 1.125, 1.0 / 64}, {3, 3, 3.0 / 16}, {0, -12, 1.5}, {0, 0, 6}};
  for (int order = 0; order < 4; ++order) EXPECT_TRUE(isAt(cubic.derivative(0.25, order), derivatives[order]));
  // The cubic has the derivatives 0 to 3, so 4 is the first whole order refused above them.
  for (const double order : {-1.0, 4.0, 1e30}) {
    EXPECT_FALSE(cubic.derivative(0.25, order));
    EXPECT_THAT(output.take(), HasSubstr("order is outside 0 to the degree"));
  }
  EXPECT_THAT(SP_1D_3D::B(3, 0.25, 2), ElementsAre(0.75, 0.25, 0));

  std::vector<EntityPtr> controls = cubic.divide(0.25);
  ASSERT_EQ(controls.size(), 8U);
  SP_1D_3D parts[2];
  // The first four control points are the part up to 0.25, the last four the rest. So 0.4 along
  // them is 0.4 * 0.25 = 0.1 and 0.25 + 0.4 * 0.75 = 0.55 of the whole.
  for (int i = 0; i < 8; ++i) parts[i / 4].insertControlPoints(std::move(controls[i]));
  EXPECT_TRUE(isAt(parts[0].point(0.4), *cubic.positionAt(0.1)));
  EXPECT_TRUE(isAt(parts[1].point(0.4), *cubic.positionAt(0.55)));
}

using Coordinates = std::vector<std::array<double, 3>>;

/// De Casteljau's rule, (1 - u) a + u b.
std::array<double, 3> byDeCasteljau(Coordinates points, double u) {
  for (std::size_t pass = 0; pass < points.size(); ++pass) {
    // Runs from the back, so that `points[i - 1]` is still the value of the previous pass when it
    // is used. The result gathers in the last point.
    for (std::size_t i = points.size() - 1; i > pass; --i) {
      for (int c = 0; c < 3; ++c) points[i][c] = (1 - u) * points[i - 1][c] + u * points[i][c];
    }
  }
  return points.back();
}

/// The control points weighted by the Bernstein polynomials, which are built up degree by degree in a matrix.
std::array<double, 3> byBernstein(const Coordinates& points, double u) {
  const std::size_t n = points.size();
  std::vector<std::vector<double>> M(n, std::vector<double>(n, 0.0));
  M[0][0] = 1;
  for (std::size_t l = 1; l < n; ++l) M[0][l] = M[0][l - 1] * (1 - u);
  for (std::size_t r = 1; r < n; ++r) {
    // Column l holds the weights of degree l, so the last column is the one summed. Entries below
    // the diagonal stay 0, which the first step of each row relies on.
    for (std::size_t l = r; l < n; ++l) M[r][l] = M[r - 1][l - 1] * u + M[r][l - 1] * (1 - u);
  }
  std::array<double, 3> sum{};
  for (std::size_t i = 0; i < n; ++i) {
    for (int c = 0; c < 3; ++c) sum[c] = sum[c] + M[i][n - 1] * points[i][c];
  }
  return sum;
}

/// 1000 chords in order, the parameter growing by 0.001 at a time.
double sumOfChords(const std::function<std::array<double, 3>(double)>& point) {
  double length = 0.0;
  double a = 0.0;
  double b = 0.001;
  for (int chord = 0; chord < 1000; ++chord) {
    const auto [x0, y0, z0] = point(a);
    const auto [x1, y1, z1] = point(b);
    // The brackets fix the order of the additions, which the comparison to the last bit depends
    // on.
    length = length + std::sqrt(((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0)) + (z1 - z0) * (z1 - z0));
    a = b;
    // 0.001 is not exact in binary, so `b` ends merely near 1.
    b = b + 0.001;
  }
  return length;
}

// Worked out from the formulas above. With these control points, parameters of i / 1000, the chords summed in
// another order, a point by a + u (b - a), a Bernstein polynomial by the same, or the weighted control points or a
// chord's squares summed in another order, each give another double.
TEST(BezierCurves, AreAsLongAsTheSumOfTheirChordsToTheLastBit) {
  const Coordinates plane{{0, 0, 0}, {0.1, 0.7, 0}, {1.1, 0.3, 0}, {0.9, 1.3, 0}};
  const Coordinates space{{0, 0, 0.1}, {0.1, 0.7, 0.2}, {1.1, 0.3, 0.1}, {0.9, 1.3, 0.1}};
  SP_1D_2D planar;
  SP_1D_3D spatial;
  for (const auto& [x, y, z] : plane) planar.insertControlPoints(makePoint(2, {x, y, z}));
  for (const auto& [x, y, z] : space) spatial.insertControlPoints(makePoint(3, {x, y, z}));
  // The plane is held against De Casteljau's rule and space against the Bernstein sum, since the
  // two round differently.
  EXPECT_EQ(planar.length(), sumOfChords([&](double u) { return byDeCasteljau(plane, u); }));
  EXPECT_EQ(spatial.length(), sumOfChords([&](double u) { return byBernstein(space, u); }));
}

TEST_F(Curves, ChangeOneEndAndKeepTheOther) {
  GeomEntity* a = point(1, {});
  GeomEntity* b = point(2, {});
  GeomEntity* q = point(3, {});
  GE_1D* segment = curve(11, a, b);
  EXPECT_EQ(segment->ChangeOrg(q), 1);
  EXPECT_THAT(*segment->children, ElementsAre(q, b));
  EXPECT_EQ(segment->ChangeDest(a), 1);
  EXPECT_THAT(*segment->children, ElementsAre(q, a));
  // `a` lost the segment when `q` replaced it and gets it back once as the new destination.
  EXPECT_THAT(*a->parents, ElementsAre(segment));
  EXPECT_THAT(*b->parents, ElementsAre());
}

TEST_F(Curves, GeometricCopyIsReversedAndWithoutIds) {
  // Children come out in reverse on both levels: the childless curve 12 before 11, and (3, 4)
  // before (1, 2).
  const EntityPtr copy = surface(100, {curve(11, point(1, {1, 2}), point(2, {3, 4})), make(1, 12, 3)})->Copy();
  copy->print();
  EXPECT_THAT(output.takeLines(), ElementsAre("Printing GE_2D_2D id = -1", "SP_1D_2D whithout children",
                                              "Printing GE_1D_2D id = -1", "(3)(4) id = -1", "(1)(2) id = -1"));
}

TEST_F(Curves, PrintTheirShape) {
  GeomEntity* a = point(1, {1, 0});
  GeomEntity* b = point(2, {0, 1});
  // With nothing between its ends the Bezier curve has two control points, at the places of `b`
  // and `a` but with id -1, printed before the children.
  root({arc(11, a, b, {}, {0, 0, 1}), bezier(12, b, a, {})})->print();
  EXPECT_THAT(output.takeLines(),
              ElementsAre("Component 1 = Printing AR_1D_2D id = 11", "r = 1", "Center-> (0)(0) id = -1",
                          "(1)(0) id = 1", "(0)(1) id = 2", "Component 2 = Printing SP_1D_2D ", "Control Points ",
                          "(0)(1) id = -1", "(1)(0) id = -1", "Children ", "(0)(1) id = 2", "(1)(0) id = 1", ""));
}

}  // namespace
}  // namespace trv
