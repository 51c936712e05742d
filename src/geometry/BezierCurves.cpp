/*
 * Reads, evaluates, measures and splits Bezier curves. Evaluation starts in `ctrlMatrix`, which
 * turns the control points into plain positions and refuses an empty set, so the helpers below can
 * count on at least one point. The planar curve then interpolates between neighbours until one
 * point is left, while the spatial one sums its points with the weights from `B`, as do its
 * derivative and its division. The length of both kinds comes from `positionAt`.
 */
#include "geometry/BezierCurves.h"

#include <span>

#include "geometry/Points.h"
#include "support/Print.h"
#include "support/Util.h"

namespace trv {
namespace {

/// The point at `t` of the curve with these control points, as their sum weighted by the Bernstein polynomials.
Vector3 bernsteinSum(std::span<const Vector3> points, double t) {
  const auto count = static_cast<int>(points.size());
  const std::vector<double> weights = SP_1D_3D::B(count, t, count);
  Vector3 sum;
  for (int i = 0; i < count; ++i) sum = sum + points[i] * weights[i];
  return sum;
}

// Each pass replaces a point by the mix of itself and the one before it, so the last entry ends as
// the curve point. The index runs downwards because `points[i - 1]` must still hold the previous
// pass's value. `points` must not be empty.
Vector3 deCasteljau(std::vector<Vector3> points, double u) {
  for (std::size_t pass = 0; pass < points.size(); ++pass) {
    for (std::size_t i = points.size() - 1; i > pass; --i) points[i] = points[i - 1] * (1.0 - u) + points[i] * u;
  }
  return points.back();
}

Vector3 readControlPoint(std::span<const NameValuePairs::value_type> pairs) {
  Vector3 position;
  for (const auto& [name, text] : pairs) {
    const double value = Util::string2double(text, name);
    if (name == "_x") position.x = value;
    if (name == "_y") position.y = value;
    if (name == "_z") position.z = value;
  }
  return position;
}

}  // namespace

int BezierCurve::setParameters(const NameValuePairs* parameters) {
  if (!parameters) return fail("parameter vector is null - ", className(), "::setParameters");
  if (parameters->empty() || parameters->front().first != "numContrlPts") {
    return fail("unexpected data - ", className(), "::setParameters");
  }
  const auto& [countName, countText] = parameters->front();
  const auto count = truncateToInt(Util::string2double(countText, countName));
  auto pairs = std::span(*parameters).subspan(1);
  // Dividing the pairs left, rather than multiplying the count, cannot overflow. Seven pairs in
  // the plane allow 7 / 2 = 3 points, and the odd pair is ignored. The old control points are
  // still untouched if this fails.
  if (!count || *count < 0 || *count > std::ssize(pairs) / spaceDim) {
    return fail("number of parameters is incorrect - ", className(), "::setParameters - numContrlPts = ", countText);
  }
  controlPoints.clear();
  for (int i = 0; i < *count; ++i, pairs = pairs.subspan(spaceDim)) {
    controlPoints.push_back(makePoint(spaceDim, readControlPoint(pairs.first(spaceDim))));
  }
  return 1;
}

int BezierCurve::insertControlPoints(EntityPtr point) {
  if (!point) return fail("control point is null - ", className(), "::insertControlPoints");
  controlPoints.push_back(std::move(point));
  return 1;
}

std::optional<std::vector<Vector3>> BezierCurve::ctrlMatrix() const {
  if (controlPoints.empty()) return fail("curve has no control points - ", className(), "::point - geId = ", geId);
  std::vector<Vector3> rows;
  rows.reserve(controlPoints.size());
  for (const auto& point : controlPoints) rows.push_back(positionOf(*point, spaceDim));
  return rows;
}

void BezierCurve::print() const {
  if (hasChildren()) {
    printLine("Printing ", className(), spaceDim == 2 ? " " : concat(" id = ", geId));
    printLine("Control Points ");
  } else {
    printLine(className(), " whithout children");
  }
  for (const auto& point : controlPoints) point->print();
  if (hasChildren()) {
    printLine("Children ");
    printChildren();
  }
}

double BezierCurve::length() const {
  constexpr int chords = 1000;
  constexpr double step = 0.001;
  std::optional<Vector3> previous = positionAt(0.0);
  if (!previous) return 0.0;
  double sum = 0.0;
  double u = 0.0;
  for (int chord = 0; chord < chords; ++chord) {
    u += step;
    // The first evaluation succeeded and the control points stay the same, so this one has a value
    // too.
    const Vector3 next = *positionAt(u);
    sum += norm(next - std::exchange(*previous, next));
  }
  return sum;
}

EntityPtr SP_1D_2D::copy() const {
  auto result = nodeCopy<SP_1D_2D>();
  // Copies the list but not the points, so a point added to one curve later does not appear in the
  // other.
  result->controlPoints = controlPoints;
  return result;
}

std::optional<Vector3> SP_1D_2D::positionAt(double u) const {
  auto points = ctrlMatrix();
  if (!points) return std::nullopt;
  return deCasteljau(std::move(*points), u);
}

EntityPtr SP_1D_3D::copy() const {
  auto result = nodeCopy<SP_1D_3D>();
  for (const auto& point : controlPoints) result->insertControlPoints(point->copy());
  return result;
}

std::optional<Vector3> SP_1D_3D::positionAt(double u) const {
  const auto points = ctrlMatrix();
  if (!points) return std::nullopt;
  return bernsteinSum(*points, u);
}

std::vector<double> SP_1D_3D::B(int n, double t, int k) {
  if (k < 1 || k > n) {
    printLine("number of polynomials is out of range - SP_1D_3D::B - k = ", k);
    return {};
  }
  std::vector<double> values(n, 0.0);
  values[0] = 1.0;
  for (int degree = 1; degree < k; ++degree) {
    // Raises the degree by one in place, downwards so that `values[r - 1]` is still of the lower
    // degree. At `t` = 0.5 with `k` = 3 the values go from 1, 0, 0 to 0.5, 0.5, 0 and then 0.25,
    // 0.5, 0.25.
    for (int r = degree; r > 0; --r) values[r] = values[r - 1] * t + values[r] * (1.0 - t);
    values[0] *= 1.0 - t;
  }
  return values;
}

EntityPtr SP_1D_3D::derivative(double t, double order) const {
  auto rows = ctrlMatrix();
  if (!rows) return nullptr;
  const int degree = static_cast<int>(rows->size()) - 1;
  const auto passes = truncateToInt(order);
  if (!passes || *passes < 0 || *passes > degree) {
    return fail("order is outside 0 to the degree - SP_1D_3D::derivative - m = ", order);
  }
  double factor = 1.0;
  for (int pass = 0; pass < *passes; ++pass) {
    factor *= degree - pass;
    // After the last pass, the rows from `*passes` on hold the differences of that order. For a
    // cubic and order 2 these are rows 2 and 3, a curve of degree 1, and the factor is 3 * 2 = 6.
    for (int row = degree; row > pass; --row) (*rows)[row] = (*rows)[row] - (*rows)[row - 1];
  }
  return makePoint(3, bernsteinSum(std::span(*rows).subspan(*passes), t) * factor);
}

std::vector<EntityPtr> SP_1D_3D::divide(double t) const {
  std::vector<EntityPtr> parts;
  if (controlPoints.empty()) return parts;
  const std::vector<Vector3> rows = *ctrlMatrix();
  const std::span<const Vector3> all(rows);
  // The leading points alone give the first part, the trailing ones the second. From A, B, C come
  // A, the point of AB, the point of ABC, then ABC again, BC and C: the dividing point is listed
  // twice.
  for (std::size_t i = 1; i <= all.size(); ++i) parts.push_back(makePoint(3, bernsteinSum(all.first(i), t)));
  for (std::size_t i = 0; i < all.size(); ++i) parts.push_back(makePoint(3, bernsteinSum(all.subspan(i), t)));
  return parts;
}

}  // namespace trv
