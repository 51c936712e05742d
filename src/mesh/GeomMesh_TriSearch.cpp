// Measuring in the triangle mesh, locating a point in it, and opening that point's cavity.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

#include "mesh/GeomMesh_Tri.h"
#include "support/Print.h"

namespace trv {
namespace {

/// A determinant below this counts as that of parallel segments.
constexpr double parallelLimit = 1e-14;

long reportNoFace() {
  printLine("no face was found containing point - GeomMesh_Tri::findFaceWithPoint");
  return -1;
}

}  // namespace

double GeomMesh_Tri::computeFaceArea(long face) const {
  const auto [a, b, c] = getNvlsFromFace(face);
  return 0.5 * std::abs(cross(b - a, c - a));
}

double2 GeomMesh_Tri::computeFaceBarycenter(long face) const {
  const auto [a, b, c] = cornersOf(faceEdge[face]);
  return (nodalVls[a] + nodalVls[b] + nodalVls[c]) / 3.0;
}

GeomMesh_Tri::Circle GeomMesh_Tri::computeFaceCircCenter(long face) const {
  const auto [origin, b, a] = getNvlsFromFace(face);
  const double2 normal = leftNormal(a - origin);
  // The center lies on the perpendicular bisector of `origin` and `a`; `t` is the step along
  // `normal` at which `b` is equally far away. For (0, 0), (4, 0) and (0, 3) the normal is (-3,
  // 0), t = 8 / -12, the center (2, 1.5) and the radius 2.5. A face without area would divide by
  // zero.
  const double t = 0.5 * dot(b - origin, b - a) / dot(normal, b - a);
  const double2 center = (origin + a) / 2.0 + normal * t;
  return {center, std::sqrt(dot(center - origin, center - origin))};
}

void GeomMesh_Tri::storeCircle(long face) {
  circCents.resize(faceEdge.size());
  circRadius.resize(faceEdge.size());
  if (faceFlags[face] == meshFlag::deleted) return;
  const Circle circle = computeFaceCircCenter(face);
  circCents[face] = circle.center;
  circRadius[face] = circle.radius;
}

void GeomMesh_Tri::computeAllFaceCircCenters() {
  for (long face = 0; face < std::ssize(faceEdge); ++face) storeCircle(face);
}

double GeomMesh_Tri::computePangle(long vertex, long edge) const {
  const double2 direction = nodalVls[getOtherVertexForThisEdge(vertex, edge)] - nodalVls[vertex];
  const double angle = std::atan2(direction.y, direction.x);
  return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

int GeomMesh_Tri::computePointEdgeAtrib(double2 point, long edge) const {
  return -orientation(nodalVls[edgeVert[edge][0]], nodalVls[edgeVert[edge][1]], point);
}

int GeomMesh_Tri::computeEdgeVectorIntrsAtrb(long edge, double2 from, double2 to, double& s, double& t) const {
  const double2 alongEdge = computeEdgeVector(edge);
  const double2 alongSegment = to - from;
  const double2 offset = from - nodalVls[edgeVert[edge][0]];
  const double determinant = cross(alongSegment, alongEdge);
  // The limit is absolute, so very short segments count as parallel too, and one of length zero
  // never reaches the divisions below.
  if (std::abs(determinant) < parallelLimit) {
    s = determinant;
    t = std::abs(determinant);
    return 0;
  }
  // Solves edge start + s * alongEdge = from + t * alongSegment; the cross product with
  // `alongSegment` removes t. For the edge (0, 0) to (4, 0) and the segment (1, -1) to (1, 1), s =
  // -2 / -8 = 0.25 and t = 2 / 4 = 0.5.
  s = cross(alongSegment, offset) / determinant;
  t = dot(alongEdge * s - offset, alongSegment) / dot(alongSegment, alongSegment);
  return 0 <= s && s <= 1 && 0 <= t && t <= 1;
}

int GeomMesh_Tri::computePointFaceAtrib(double2 point, long face) const {
  const auto [a, b, c] = getNvlsFromFace(face);
  traceLine("face = ", face, " - ptx = ", point.x, " - pty = ", point.y, " - res = ", cross(b - a, point - a));
  traceLine("      p0x = ", a.x, " - pt0y = ", a.y);
  traceLine("      p1x = ", b.x, " - pt1y = ", b.y);
  traceLine("      p2x = ", c.x, " - pt2y = ", c.y);
  const auto isWithin = [&](double2 from, double2 to) {
    traceLine("                        res = ", cross(to - from, point - from));
    return orientation(from, to, point) >= 0;
  };
  // `orientation` gives 0 for coordinates that are not finite, which would pass all three side
  // tests; hence the last condition.
  return orientation(a, b, point) >= 0 && isWithin(b, c) && isWithin(c, a) && isFinite(point);
}

int GeomMesh_Tri::computePointFaceCCAtrib(double2 point, long face) const {
  if (face < 0 || face >= std::ssize(circCents)) {
    printLine("face index is outside circCents vector size - GeomMesh_Tri::computePointFaceCCAtrib");
    return -1;
  }
  // The exact test works on the corners, not on the stored circle. A deleted face has no edges
  // left to find its corners by, so the flag is tested first.
  return faceFlags[face] != meshFlag::deleted && inCircle(getNvlsFromFace(face), point) >= 0;
}

long GeomMesh_Tri::firstOrdinaryFace() {
  while (firstLiveFace < std::ssize(faceFlags) && faceFlags[firstLiveFace] == meshFlag::deleted) ++firstLiveFace;
  // Marked faces are passed over as a start, though the walk may still cross them.
  const auto flag = std::find(faceFlags.begin() + firstLiveFace, faceFlags.end(), meshFlag::ordinary);
  return flag == faceFlags.end() ? -1 : flag - faceFlags.begin();
}

/// The position of the first edge that the way from the face's barycentre to the point meets, or -1.
int GeomMesh_Tri::firstEdgeTowards(double2 point, long face) const {
  const double2 barycenter = computeFaceBarycenter(face);
  for (int position = 0; position < 3; ++position) {
    double s = 0.0;
    double t = 0.0;
    if (computeEdgeVectorIntrsAtrb(faceEdge[face][position], barycenter, point, s, t)) return position;
  }
  return -1;
}

long GeomMesh_Tri::scanForPoint(double2 point) const {
  for (long face = firstLiveFace; face < std::ssize(faceFlags); ++face) {
    if (faceFlags[face] != meshFlag::deleted && computePointFaceAtrib(point, face)) return face;
  }
  return reportNoFace();
}

long GeomMesh_Tri::findFaceWithPoint(double2 point) {
  long face = firstOrdinaryFace();
  if (face < 0) return reportNoFace();

  // The walk is steered by rounded arithmetic. Wherever that leads it astray, the scan takes over.
  for (std::unordered_set<long> visited; face >= 0 && visited.insert(face).second;) {
    if (computePointFaceAtrib(point, face)) return face;
    const int position = firstEdgeTowards(point, face);
    if (position < 0) break;
    const long edge = faceEdge[face][position];
    // A face in slot 0 lies on the right, so beyond the edge means left, which
    // `computePointEdgeAtrib` reports as -1.
    const int sideBeyond = edgeFace[edge][0] == face ? -1 : 1;
    face = getOtherFaceForThisEdge(face, edge);
    // No face lies beyond a border edge, so with a convex outline the point is outside the mesh. A
    // point on the edge's line or on its near side goes on to the scan.
    if (face < 0 && computePointEdgeAtrib(point, edge) == sideBeyond) {
      constexpr const char* numerals[] = {"I", "II", "III"};
      printLine("no face was found connected to edge ", numerals[position], " - GeomMesh_Tri::findFaceWithPoint");
      return -1;
    }
  }
  return scanForPoint(point);
}

int GeomMesh_Tri::buildAffectedRegion(double2 point, std::vector<long>& border) {
  const long start = findFaceWithPoint(point);
  if (start < 0) return fail("face search failed - GeomMesh_Tri::buildAffectedRegion");
  if (std::ranges::count(getNvlsFromFace(start), point) > 0) {
    return fail("there is already a vertex at (", point.x, ", ", point.y, ") - GeomMesh_Tri::buildAffectedRegion");
  }
  // The marks have served the search's choice of a start, and go only once the point is accepted.
  clearFaceMarks();

  // Depth first, with the next edge at the back: that is what lists the border in order.
  std::vector<long> pending(faceEdge[start].rbegin(), faceEdge[start].rend());
  // Frees one side of each edge, so the face still named there is the neighbour beyond. The edges
  // had to be copied first, because this wipes them.
  deleteFace(start);
  while (!pending.empty()) {
    const long edge = pending.back();
    pending.pop_back();
    const long face = getNotNullNeighFaceFromEdge(edge);
    const int inCavity = face < 0 ? 0 : computePointFaceCCAtrib(point, face);
    // A failure from here on does not restore the faces already deleted.
    if (inCavity < 0) {
      return fail("computation of point face circ cent attrib failed - GeomMesh_Tri::buildAffectedRegion");
    }
    if (!inCavity) {
      if (hasEdge(edge)) border.push_back(edge);
      continue;
    }
    // `getOtherEdgesFromEdgeOnFace` would take a foreign edge for the third one.
    if (std::ranges::count(faceEdge[face], edge) == 0) {
      return fail("neighbor face has no common edge with previous face - GeomMesh_Tri::buildAffectedRegion");
    }
    const auto [after, before] = getOtherEdgesFromEdgeOnFace(face, edge);
    deleteFace(face);
    deleteEdge(edge);
    // `after` goes last so that it is popped first. If the start has the edges {5, 8, 2} and the
    // face beyond 5 has {5, 11, 12}, the border comes out as 11, 12, 8, 2 when the cavity ends
    // there.
    pending.insert(pending.end(), {before, after});
  }
  if (border.empty()) return fail("affected region is empty - GeomMesh_Tri::buildAffectedRegion");
  return 1;
}

}  // namespace trv
