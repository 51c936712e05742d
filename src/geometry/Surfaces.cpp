#include "geometry/Surfaces.h"

#include <algorithm>
#include <numbers>

#include "geometry/Curves.h"
#include "geometry/Points.h"
#include "support/Print.h"

namespace trv {
namespace {

/// A curve in a chain.
struct Link {
  GE_1D* curve;
  bool forward;  ///< Whether the chain passes it from origin to destination.

  const GeomEntity& start() const { return *(forward ? curve->Org() : curve->Dest()); }
  const GeomEntity& end() const { return *(forward ? curve->Dest() : curve->Org()); }
};
using Chain = std::vector<Link>;

/// The entities of a boundary, each taken forward, if all are curves with end points.
std::optional<Chain> linksOf(const EntityList& boundary, const char* className) {
  Chain links;
  for (GeomEntity* entity : boundary) {
    const int id = entity->geId;
    auto* curve = dynamic_cast<GE_1D*>(entity);
    if (!curve || !curve->Org()) {
      return fail("boundary entity is not a curve with end points - ", className, "::orientBoundary - geId = ", id);
    }
    links.push_back({curve, true});
  }
  return links;
}

/// Strings the curves together by the `geId` of their ends, from the first one on; where several could follow, the
/// first listed does. Nothing if they are no closed chain.
std::optional<Chain> closedChain(const Chain& curves) {
  std::multimap<int, std::size_t> byEnd;
  for (std::size_t i = 1; i < curves.size(); ++i) {
    byEnd.emplace(curves[i].start().geId, i);
    byEnd.emplace(curves[i].end().geId, i);
  }
  std::vector<bool> used(curves.size());
  Chain chain{curves.front()};
  while (chain.size() < curves.size()) {
    const int joint = chain.back().end().geId;
    const auto candidate = byEnd.lower_bound(joint);
    if (candidate == byEnd.end() || candidate->first != joint) return std::nullopt;
    const std::size_t next = candidate->second;
    byEnd.erase(candidate);
    if (used[next]) continue;
    used[next] = true;
    chain.push_back({curves[next].curve, curves[next].start().geId == joint});
  }
  if (chain.back().end().geId != chain.front().start().geId) return std::nullopt;
  return chain;
}

/// Twice the area inside a closed chain, positive if it runs counter-clockwise.
std::optional<double> doubleSignedArea(const Chain& chain) {
  constexpr int piecesPerCurvedSide = 256;
  // Measured from a point of the chain, so that a small shape far from the origin keeps its digits.
  const Vector3 base = positionOf(chain.front().start(), 2);
  Vector3 previous;
  double sum = 0.0;
  const auto lineTo = [&](Vector3 position) {
    sum += crossProduct(previous, position - base).z;
    previous = position - base;
  };
  for (const Link& link : chain) {
    const int pieces = link.curve->isStraight() ? 1 : piecesPerCurvedSide;
    for (int i = 1; i < pieces; ++i) {
      const auto sample = link.curve->positionAt(static_cast<double>(link.forward ? i : pieces - i) / pieces);
      if (!sample) return std::nullopt;
      lineTo(*sample);
    }
    lineTo(positionOf(link.end(), 2));
  }
  return sum;
}

double signedAngle(Vector3 from, Vector3 to) {
  const double angle = std::atan2(crossProduct(from, to).z, dotProduct(from, to));
  return angle == -std::numbers::pi ? std::numbers::pi : angle;
}

/// The angle through which a closed chain turns as seen from the end of its first curve.
double turningSum(const Chain& chain) {
  const Vector3 pivot = positionOf(chain.front().end(), 2);
  Vector3 previous = pivot - positionOf(chain.front().start(), 2);
  double sum = 0.0;
  for (std::size_t i = 1; i < chain.size(); ++i) {
    const Vector3 next = positionOf(chain[i].end(), 2) - pivot;
    sum += signedAngle(previous, next);
    previous = next;
  }
  return sum;
}

}  // namespace

double GE_2D::angleBetween(const GeomEntity& a, const GeomEntity& b) {
  return signedAngle(positionOf(a, 2), positionOf(b, 2));
}

int GE_2D::orientBoundary() {
  if (curveType != 0 && orientVec == double2{}) return fail("there is no orientation vector - GE_2D::orientBoundary");
  if (!hasChildren()) return fail("there is no boundary to orient - GE_2D::orientBoundary");
  auto chain = linksOf(*children, "GE_2D");
  if (!chain) return 0;
  for (auto link = chain->begin() + 1; link != chain->end(); ++link) link->forward = link->start() == link[-1].end();
  if (&chain->front().start() != &chain->back().end()) {
    return fail("boundary orientation failed (pt0 != pt1) - GE_2D::orientBoundary");
  }

  const int sense = turningSum(*chain) < 0.0 ? -1 : 1;
  chldrnOrient.emplace();
  for (const Link& link : *chain) chldrnOrient->emplace(link.curve->geId, link.forward ? sense : -sense);
  return 1;
}

int GE_2D_2D::orientBoundary() {
  if (!extChldrn) return fail("extern children is null - GE_2D_2D::orientBoundary");
  if (!chldrnOrient) chldrnOrient.emplace();
  if (extChldrn->empty()) return fail("extern children is empty - GE_2D_2D::orientBoundary");
  if (!orientLoop(*extChldrn, false)) return 0;

  if (!intChldrn) return 1;
  if (intChldrn->empty()) return fail("internal boundary vector is empty - GE_2D_2D::orientBoundary");
  for (EntityList& hole : *intChldrn) {
    if (hole.empty()) return fail("internal children vector is empty - GE_2D_2D::orientBoundary");
    if (!orientLoop(hole, true)) return 0;
  }
  return 1;
}

int GE_2D_2D::orientLoop(EntityList& curves, bool isHole) {
  const auto links = linksOf(curves, "GE_2D_2D");
  if (!links) return 0;
  auto chain = closedChain(*links);
  if (!chain) return fail("boundary is not a closed polycurve - GE_2D_2D::orientBoundary");
  const auto area = doubleSignedArea(*chain);
  if (!area) return 0;

  const bool keep = isHole ? *area < 0.0 : *area > 0.0;
  if (!keep) std::ranges::reverse(*chain);
  curves.clear();
  for (const Link& link : *chain) {
    curves.push_back(link.curve);
    chldrnOrient->emplace(link.curve->geId, link.forward == keep);
  }

  constexpr const char* where = " - GE_2D_2D::orientBoundary";
  const char* side = isHole ? "int" : "ext";
  for (const auto& [id, flag] : *chldrnOrient) traceLine("geId = ", id, " - orientation = ", flag, where);
  for (const GeomEntity* curve : curves) {
    traceLine(side, " geId = ", curve->geId, " - ", side, " orientation = ", chldrnOrient->at(curve->geId), where);
  }
  return 1;
}

}  // namespace trv
