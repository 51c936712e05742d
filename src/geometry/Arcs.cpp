#include "geometry/Arcs.h"

#include <algorithm>
#include <numbers>

#include "geometry/GEFactory.h"
#include "support/Lookup.h"
#include "support/Print.h"
#include "support/Util.h"

namespace trv {
namespace {

constexpr double fullTurn = 2.0 * std::numbers::pi;
/// A planar arc's length takes this for a full turn; its points take the exact one, to end at the destination.
constexpr double roundedTurn = 6.283184;

/// What two lengths of an arc may differ by, relative to the largest coordinate or length involved: an author
/// writes the ends of an arc, and its centre, with a few digits, and a spoke is no more exact than the positions whose
/// difference it is. Seven significant digits are within this; an end that misses its arc by more is a slip.
constexpr double relativeSlack = 1e-6;

/// The angle from `from` to `to` in the sense `sense` (1 or -1), negative if clockwise. Any other sense leaves the
/// difference of the two as it is.
double sweepInSense(double from, double to, double sense, double turn) {
  const double difference = to - from;
  if (sense == 1.0 && difference < 0.0) return difference + turn;
  if (sense == -1.0 && difference > 0.0) return difference - turn;
  return difference;
}

}  // namespace

int Arc::setRadius(double value) {
  radius = value;
  return 1;
}

int Arc::setCenter(EntityPtr point) {
  center = std::move(point);
  return 1;
}

void Arc::print() const {
  if (!hasChildren()) return printLine(className(), " whithout children");
  if (!center) return printLine("arc has no center - ", className(), "::print");
  printLine("Printing ", className(), " id = ", geId);
  printLine("r = ", radius);
  std::cout << "Center-> ";
  center->print();
  printChildren();
}

std::optional<Arc::Spokes> Arc::spokes() const {
  if (!center) return fail("arc has no center - Arc::spokes - geId = ", geId);
  const auto chord = ends();
  if (!chord) return std::nullopt;
  return spokesBetween(chord->org, chord->dest);
}

Arc::Spokes Arc::spokesBetween(Vector3 org, Vector3 dest) const {
  const Vector3 middle = positionOf(*center, spaceDim);
  return {middle, org - middle, dest - middle};
}

bool Arc::fitsChildren(const EntityList& list) const {
  // An arc has no centre until its parameters are read, and then they are compared with the ends it has.
  if (!center || list.empty()) return true;
  return checkEnds(spokesBetween(positionOf(*list.front(), spaceDim), positionOf(*list.back(), spaceDim)));
}

double Arc::slack(const Spokes& arc, double length) {
  // The largest coordinate, which unlike a length cannot overflow. The ends' coordinates are at most twice it.
  const auto largest = [](Vector3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); };
  return relativeSlack * std::max({largest(arc.center), largest(arc.org), largest(arc.dest), std::abs(length)});
}

int Arc::readParameters(const NameValuePairs* parameters, std::map<std::string, double*> targets) {
  Vector3 middle;
  targets.insert({{"radius", &radius}, {"center_x", &middle.x}, {"center_y", &middle.y}});
  if (spaceDim == 3) targets.emplace("center_z", &middle.z);
  if (!parameters) return fail("parameter vector is null - ", className(), "::setParameters");
  if (parameters->size() != targets.size()) {
    return fail("number of parameters is incorrect - ", className(), "::setParameters");
  }
  for (const auto& [name, text] : *parameters) {
    const double value = Util::string2double(text, name);
    if (double* target = lookUp(targets, name)) *target = value;
  }
  if (!center) center = GEFactory::CreatGE(0, spaceDim, 0);
  return center && center->setCoord(middle.x, middle.y, middle.z);
}

void Arc::copyCircle(const Arc& source) {
  radius = source.radius;
  if (source.center) center = makePoint(spaceDim, positionOf(*source.center, spaceDim));
}

int AR_1D_2D::setParameters(const NameValuePairs* parameters) {
  return readParameters(parameters, {{"centerDir", &centerDir}}) && fitsOwnChildren();
}

bool AR_1D_2D::checkEnds(const Spokes& arc) const {
  const double orgOff = norm(arc.org) - radius;
  const double destOff = norm(arc.dest) - radius;
  const double allowed = slack(arc, radius);
  if (!(std::abs(orgOff) <= allowed && std::abs(destOff) <= allowed)) {
    return fail("arc ends do not lie at its radius from its centre - AR_1D_2D::checkEnds - geId = ", geId,
                " - ends off the circle by ", orgOff, ", ", destOff);
  }
  return true;
}

int AR_1D_2D::setDirection(EntityPtr vector) {
  if (!vector) return fail("direction is null - AR_1D_2D::setDirection");
  centerDir = vector->getCoord_Z();
  return 1;
}

EntityPtr AR_1D_2D::copy() const {
  auto result = nodeCopy<AR_1D_2D>();
  result->copyCircle(*this);
  result->centerDir = centerDir;
  return result;
}

double AR_1D_2D::length() const {
  const auto arc = spokes();
  if (!arc || std::abs(centerDir) != 1.0) return 0.0;
  return radius * std::abs(sweepInSense(polarAngleOf(arc->org), polarAngleOf(arc->dest), centerDir, roundedTurn));
}

std::optional<Vector3> AR_1D_2D::positionAt(double u) const {
  const auto arc = spokes();
  if (!arc) return std::nullopt;
  const double start = polarAngleOf(arc->org);
  const double angle = start + u * sweepInSense(start, polarAngleOf(arc->dest), centerDir, fullTurn);
  return arc->center + Vector3{std::cos(angle), std::sin(angle)} * radius;
}

EntityPtr AR_1D_2D::point(double u) const {
  const auto chord = ends();
  if (!chord) return nullptr;
  traceLine("u = ", u);
  traceLine("org.x = ", chord->org.x, " - org.y = ", chord->org.y, " - AR_1D_2D::point");
  traceLine("dest.x = ", chord->dest.x, " - dest.y = ", chord->dest.y, " - AR_1D_2D::point");
  EntityPtr result = GE_1D::point(u);
  if (result) traceLine("res.x = ", result->getCoord_X(), " - res.y = ", result->getCoord_Y(), " - AR_1D_2D::point");
  return result;
}

int AR_1D_3D::setParameters(const NameValuePairs* parameters) {
  Vector3 axis;
  return readParameters(parameters, {{"centerDir_x", &axis.x}, {"centerDir_y", &axis.y}, {"centerDir_z", &axis.z}}) &&
         direction.setCoord(axis.x, axis.y, axis.z) && fitsOwnChildren();
}

bool AR_1D_3D::checkEnds(const Spokes& arc) const {
  const Vector3 axis = positionOf(direction, 3);
  const double size = norm(axis);
  if (size == 0.0) return fail("arc has no direction - AR_1D_3D::checkEnds - geId = ", geId);
  if (std::isinf(size)) {
    return fail("arc direction is too long to be made a unit vector - AR_1D_3D::checkEnds - geId = ", geId);
  }
  const double allowed = slack(arc);
  const double difference = norm(arc.dest) - norm(arc.org);
  if (!(std::abs(difference) <= allowed)) {
    return fail("arc ends lie at different distances from its centre - AR_1D_3D::checkEnds - geId = ", geId,
                " - distances differ by ", difference);
  }
  // How far each end lies from the plane through the centre that the direction is normal to.
  const double orgOff = dotProduct(axis, arc.org) / size;
  const double destOff = dotProduct(axis, arc.dest) / size;
  if (!(std::abs(orgOff) <= allowed && std::abs(destOff) <= allowed)) {
    return fail("arc direction is not perpendicular to its spokes - AR_1D_3D::checkEnds - geId = ", geId,
                " - ends off the plane by ", orgOff, ", ", destOff);
  }
  return true;
}

int AR_1D_3D::setDirection(EntityPtr vector) {
  if (!vector) return fail("direction is null - AR_1D_3D::setDirection");
  const Vector3 axis = positionOf(*vector, 3);
  return direction.setCoord(axis.x, axis.y, axis.z);
}

EntityPtr AR_1D_3D::copy() const {
  auto result = nodeCopy<AR_1D_3D>();
  result->copyCircle(*this);
  result->direction.setCoord(direction(0), direction(1), direction(2));
  return result;
}

std::optional<double> AR_1D_3D::sweep(const Spokes& arc) const {
  const double size = direction.length();
  if (size == 0.0) return fail("arc has no direction - AR_1D_3D::sweep - geId = ", geId);
  const Vector3 axis = positionOf(direction, 3) * (1.0 / size);
  const Vector3 ahead = crossProduct(axis, arc.org);
  binormal.setCoord(ahead.x, ahead.y, ahead.z);
  // The spokes' own cross product is exactly 0 when they coincide, where rounding could otherwise make a full turn.
  const double angle = std::atan2(dotProduct(axis, crossProduct(arc.org, arc.dest)), dotProduct(arc.org, arc.dest));
  return angle < 0.0 ? angle + fullTurn : angle;
}

double AR_1D_3D::length() const {
  const auto arc = spokes();
  return arc ? radius * sweep(*arc).value_or(0.0) : 0.0;
}

std::optional<Vector3> AR_1D_3D::positionAt(double u) const {
  const auto arc = spokes();
  const auto whole = arc ? sweep(*arc) : std::nullopt;
  if (!whole) return std::nullopt;
  const double angle = u * *whole;
  return arc->center + arc->org * std::cos(angle) + positionOf(binormal, 3) * std::sin(angle);
}

}  // namespace trv
