/*
 * Works out where a curve's points lie from its first and last child: `ends` reads both positions,
 * `positionAt` blends them linearly, and `point` wraps the outcome in a new entity. Without
 * children, a message is printed and nothing is returned.
 */
#include "geometry/Curves.h"

#include "geometry/Points.h"
#include "support/Print.h"

namespace trv {

int GE_1D::changeEnd(GeomEntity* point, bool origin) {
  const char* where = origin ? " - GE_1D::ChangeOrg" : " - GE_1D::ChangeDest";
  if (!point) return fail("new end point is null", where);
  if (!hasChildren()) return fail("curve has no end points", where);
  // The new end takes the slot first; the old one then drops this very curve by `copyId`, since
  // copies share a `geId`.
  std::exchange(origin ? children->front() : children->back(), point)->removeParentCopy(this);
  point->insertParent(this);
  return 1;
}

std::optional<GE_1D::Ends> GE_1D::ends() const {
  if (!hasChildren()) return fail("curve has no end points - GE_1D::ends - geId = ", geId);
  return Ends{positionOf(*Org(), spaceDim), positionOf(*Dest(), spaceDim)};
}

void GE_1D::print() const {
  if (!hasChildren()) return printLine("curve has no end points - GE_1D::print");
  std::cout << '[';
  Org()->print();
  std::cout << ", ";
  Dest()->print();
  printLine("]");
}

EntityPtr GE_1D::point(double u) const {
  const auto position = positionAt(u);
  return position ? makePoint(spaceDim, *position) : nullptr;
}

std::optional<Vector3> GE_1D::positionAt(double u) const {
  const auto line = ends();
  if (!line) return std::nullopt;
  // From (0, 0, 0) to (4, 8, 0), u = 0.25 gives (1, 2, 0). Nothing clamps u, so 2 lands beyond the
  // destination.
  return line->org + (line->dest - line->org) * u;
}

std::optional<Vector3> GE_1D_1D::positionAt(double /*u*/) const {
  return fail("points of a curve in one dimension are not defined - GE_1D_1D::point");
}

void GE_1D_1D::Print() const { printLine("GE_1D_1D not defined."); }  // NOLINT(bugprone-virtual-near-miss)

}  // namespace trv
