/*
 * Gives points their coordinates and, in the plane and in space, their vector arithmetic.
 * Coordinates come in by name through `setParameters` or by position through `setCoord`, and
 * neither puts a value beyond `spaceDim`, which `length` and `equals` count on. An operation reads
 * its other operand with `positionOf`, computes on plain `Vector3` values and wraps the result
 * with `makePoint`, so the receiver's dimension decides what comes out.
 */
#include "geometry/Points.h"

#include <algorithm>
#include <numbers>

#include "support/Print.h"
#include "support/Util.h"

namespace trv {

EntityPtr makePoint(int spaceDim, Vector3 position) {
  if (spaceDim == 2) return std::make_unique<GE_0D_2D>(position.x, position.y);
  return std::make_unique<GE_0D_3D>(position.x, position.y, position.z);
}

// Asks `point` for no axis past `spaceDim`; the components left over stay 0, so a plane result
// gets no z.
Vector3 positionOf(const GeomEntity& point, int spaceDim) {
  Vector3 position;
  for (int axis = 0; axis < spaceDim; ++axis) position[axis] = point(axis);
  return position;
}

double polarAngleOf(Vector3 vector) {
  using std::numbers::pi;
  if (vector.x != 0.0) {
    // `atan` yields only angles between -pi/2 and pi/2, so the sign of x picks the half-plane:
    // (-1, -1) gives pi/4 + pi = 5 pi/4, and (1, -1) gives -pi/4 + 2 pi = 7 pi/4.
    const double angle = std::atan(vector.y / vector.x);
    if (vector.x < 0.0) return angle + pi;
    return angle < 0.0 ? angle + 2.0 * pi : angle;
  }
  if (vector.y != 0.0) return vector.y > 0.0 ? 0.5 * pi : 1.5 * pi;
  printLine("computing a polar angle for a zero vector - GE_0D::polarAngle");
  return -1.0;
}

int GE_0D::setParameters(const NameValuePairs* parameters) {
  if (!parameters) return fail("vector of parameters is null - GE_0D::setParameters");
  if (std::ssize(*parameters) != spaceDim) {
    return fail("number of coordinates is different from space dimensions - GE_0D::setParameters - vPar->size() = ",
                parameters->size(), " - spaceDim = ", spaceDim);
  }
  constexpr std::array<std::string_view, 3> names{"coord_x", "coord_y", "coord_z"};
  for (const auto& [name, text] : *parameters) {
    const double value = Util::string2double(text, name);
    // The position in `names` is the axis, and 3 means no match. In the plane "coord_z" gives 2,
    // which the check against `spaceDim` turns down.
    const auto axis = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (axis == std::ssize(names)) return fail("definition is unknown - GE_0D::setParameters");
    if (axis >= spaceDim) return fail("coordinate is beyond the space dimension - GE_0D::setParameters - def = ", name);
    coords[axis] = value;
  }
  return 1;
}

int GE_0D::setCoord(std::span<const double> values) {
  if (values.empty()) return fail("coord vector is null - GE_0D::setCoord");
  const auto valueAt = [&](std::size_t axis) { return axis < values.size() ? values[axis] : 0.0; };
  return setCoord(valueAt(0), valueAt(1), valueAt(2));
}

int GE_0D::setCoord(double x, double y, double z) {
  if (spaceDim < 1 || spaceDim > 3) return fail("unknown spaceDim - GE_0D::setCoord");
  coords = {x, spaceDim > 1 ? y : 0.0, spaceDim > 2 ? z : 0.0};
  return 1;
}

double GE_0D::operator()(int axis) const {
  // Any other index, a negative one too, reads z. Past the dimension the line is only a warning,
  // and the 0 kept there is returned.
  if (axis != 0 && axis != 1) axis = 2;
  if (axis >= spaceDim) printLine("coordinate is beyond the space dimension - GE_0D::operator() - index = ", axis);
  return coords[axis];
}

double GE_0D::polarAngle() const { return polarAngleOf(coords); }

// Exact, without a tolerance, and only over the receiver's axes: (1, 2) in the plane equals (1, 2,
// 5) in space, but not the other way round.
bool GE_0D::equals(const GeomEntity& other) const { return coords == positionOf(other, spaceDim); }

void GE_0D_1D::print() const { printLine("GE_0D_1D not defined."); }

void VectorPoint::print() const {
  for (int axis = 0; axis < spaceDim; ++axis) std::cout << '(' << coords[axis] << ')';
  printLine(" id = ", geId);
}

EntityPtr VectorPoint::protoType() const { return makePoint(spaceDim, {}); }

EntityPtr VectorPoint::Copy() const {
  EntityPtr result = makePoint(spaceDim, coords);
  result->dataFlag = dataFlag;
  return result;
}

EntityPtr VectorPoint::soma(const GeomEntity& other) const {
  return makePoint(spaceDim, coords + positionOf(other, spaceDim));
}

EntityPtr VectorPoint::subtr(const GeomEntity& other) const {
  return makePoint(spaceDim, coords - positionOf(other, spaceDim));
}

EntityPtr VectorPoint::escalar(double factor) const { return makePoint(spaceDim, coords * factor); }

double VectorPoint::dot(const GeomEntity& other) const { return dotProduct(coords, positionOf(other, spaceDim)); }

EntityPtr GE_0D_3D::vetorial(const GeomEntity& other) const {
  return makePoint(3, crossProduct(coords, positionOf(other, 3)));
}

}  // namespace trv
