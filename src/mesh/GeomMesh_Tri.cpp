// The triangle mesh's topology and the changes to it. Measuring and searching are in GeomMesh_TriSearch.cpp.
#include "mesh/GeomMesh_Tri.h"

#include <algorithm>
#include <unordered_set>

#include "mesh/GeomMesh_Line.h"
#include "mesh/GeomMesh_Point.h"
#include "mesh/Renumbering.h"
#include "support/Print.h"

namespace trv {
namespace {

/// `side` is the orientation of the face's third vertex against the edge at `position` of its three.
void reportRefusedFace(int position, int side, long edge) {
  constexpr const char* reasons[3][3] = {
      // right side taken, no area, left side taken
      {"I - at = 1", "IV - at = 0", "II - edge = "},
      {"V - at = 1", "VII - at = 0", "VI - at = -1"},
      {"VIII - at = 1", "X - at = 0", "IX - at = -1"},
  };
  printLine("Could not insert new face - GeomMesh_Tri::insertFaceWithEdges - ", reasons[position][side + 1],
            position == 0 && side > 0 ? concat(edge) : "");
}

}  // namespace

// Only the first two entries are read, and they must share one vertex. With edges {4, 7} and {7,
// 9}, 7 lies in the first, so the third vertex is 9 and the result {4, 7, 9}.
long3 GeomMesh_Tri::cornersOf(const long3& edges) const {
  const long2 first = edgeVert[edges[0]];
  const long2 second = edgeVert[edges[1]];
  return {first[0], first[1], isIn(first, second[0]) ? second[1] : second[0]};
}

// Needs a live face, since a deleted one holds -1 for its edges. With a first edge {4, 7} and a
// second {9, 4}, `cornersOf` gives {4, 7, 9}; the second edge lacks 7, so the first is run through
// from 7 to 4 and the order is {4, 9, 7}.
long3 GeomMesh_Tri::getVertsFromFace(long face) const {
  const auto [a, b, c] = cornersOf(faceEdge[face]);
  // The edges run counter-clockwise, so the second one starts at the second vertex.
  return isIn(edgeVert[faceEdge[face][1]], b) ? long3{a, b, c} : long3{a, c, b};
}

nvls3 GeomMesh_Tri::getNvlsFromFace(long face) const {
  const auto [a, b, c] = getVertsFromFace(face);
  return {nodalVls[a], nodalVls[b], nodalVls[c]};
}

long3 GeomMesh_Tri::getFacesFromFace(long face) const {
  long3 faces{};
  std::ranges::transform(faceEdge[face], faces.begin(), [&](long edge) { return getOtherFaceForThisEdge(face, edge); });
  return faces;
}

long GeomMesh_Tri::getVertFromEdgeOnFace(long edge, long face) const {
  const long3& edges = faceEdge[face];
  return cornersOf({edge, edges[0] == edge ? edges[1] : edges[0], -1})[2];
}

// The opposite edge is the one that does not name the vertex. A vertex that is no corner of the
// face gets the face's first edge, not -1.
long GeomMesh_Tri::getEdgeFromVertOnFace(long vertex, long face) const {
  for (const long edge : faceEdge[face]) {
    if (!isIn(edgeVert[edge], vertex)) return edge;
  }
  return -1;
}

long2 GeomMesh_Tri::getOtherEdgesFromEdgeOnFace(long face, long edge) const {
  const auto [first, second, third] = faceEdge[face];
  if (edge == first) return {second, third};
  if (edge == second) return {third, first};
  // An edge that is not one of this face's also ends here, so callers must pass one that is. With
  // {5, 8, 2}, edge 8 gives {2, 5}.
  return {first, second};
}

std::vector<long> GeomMesh_Tri::getFacesFromVert(long vertex) const {
  std::vector<long> faces;
  std::unordered_set<long> seen;
  for (const long edge : vertEdge[vertex]) {
    if (edge < 0) continue;
    for (const long face : edgeFace[edge]) {
      if (face >= 0 && seen.insert(face).second) faces.push_back(face);
    }
  }
  return faces;
}

std::vector<long> GeomMesh_Tri::getVertsFromVert(long vertex) const {
  std::vector<long> neighbours;
  for (const long edge : vertEdge[vertex]) {
    if (edge >= 0) neighbours.push_back(getOtherVertexForThisEdge(vertex, edge));
  }
  // Rounded angles would merge directions that differ, so compare the half plane first and then the turn.
  const auto halfOf = [this, center = nodalVls[vertex]](long neighbour) {
    const double2 point = nodalVls[neighbour];
    if (point == center) return 0;
    // Half 1 covers the angles from 0 to below pi, half 2 those from pi to below 2 pi, and a
    // neighbour at the center itself sorts first as 0. Within one half the turn is less than pi,
    // so the sign of the orientation orders two directions.
    return point.y > center.y || (point.y == center.y && point.x > center.x) ? 1 : 2;
  };
  const auto before = [&](long a, long b) {
    return halfOf(a) != halfOf(b) ? halfOf(a) < halfOf(b) : orientationOf(vertex, a, b) > 0;
  };
  const auto sameDirection = [&](long a, long b) { return !before(a, b) && !before(b, a); };
  // Stable, so among neighbours on one ray the earliest attached stays in front, and `unique`
  // keeps that one.
  std::ranges::stable_sort(neighbours, before);
  neighbours.erase(std::unique(neighbours.begin(), neighbours.end(), sameDirection), neighbours.end());
  return neighbours;
}

void GeomMesh_Tri::orientTriEdgesCCW(long3& edges) const {
  auto [from, to, third] = cornersOf(edges);
  if (!isIn(edgeVert[edges[1]], to)) std::swap(from, to);  // the first edge is run through towards the second
  // Exchanging the other two reverses the cycle and leaves the first edge in front. Without area
  // the order stays as given, and `insertFaceWithEdges` then refuses the face.
  if (orientationOf(from, to, third) < 0) std::swap(edges[1], edges[2]);
}

long GeomMesh_Tri::insertVertexWithNodalVls(double2 coordinates) {
  vertEdge.emplace_back();
  return appendVertex(coordinates);
}

long GeomMesh_Tri::insertEdgeWithVertices(long2 vertices) {
  if (!hasVertex(vertices[0]) || !hasVertex(vertices[1])) return -1;
  const long edge = appendEdge(vertices);
  edgeFace.push_back({-1, -1});
  for (const long vertex : vertices) vertEdge[vertex].push_back(edge);
  return edge;
}

long GeomMesh_Tri::insertFaceWithEdges(long3& edges) {
  orientTriEdgesCCW(edges);
  const long face = std::ssize(faceEdge);
  // The record must be in place before the loop, because `getVertFromEdgeOnFace` looks the edges
  // up in `faceEdge`.
  faceEdge.push_back(edges);
  faceFlags.push_back(meshFlag::ordinary);
  for (int position = 0; const long edge : edges) {
    const int side = orientationOf(edgeVert[edge][0], edgeVert[edge][1], getVertFromEdgeOnFace(edge, face));
    // A third vertex on the left (1) picks slot 1, one on the right (-1) slot 0. An edge thus
    // serves two faces at most, one on each side.
    long& slot = edgeFace[edge][side > 0];
    if (side == 0 || slot >= 0) {
      reportRefusedFace(position, side, edge);
      return -1;
    }
    slot = face;
    ++position;
  }
  storeCircle(face);
  return face;
}

long GeomMesh_Tri::deleteVertex(long vertex) {
  if (std::ranges::any_of(vertEdge[vertex], [](long edge) { return edge >= 0; })) {
    printLine("Could not delete vertex: it's attached to an edge - GeomMesh_Tri::deleteVertex");
    return -1;
  }
  vertFlags[vertex] = meshFlag::deleted;
  return vertex;
}

long GeomMesh_Tri::deleteEdge(long edge) {
  if (edgeFace[edge] != long2{-1, -1}) {
    printLine("Could not delete edge: it's attached to a face - GeomMesh_Tri::deleteEdge");
    return -1;
  }
  // A repeated deletion has to stop here: the edge is gone from its vertices' lists, and the
  // search below would write through the end iterator.
  if (!hasEdge(edge)) return edge;
  // From the back: a busy vertex has a long list, and it is the young edges that get deleted.
  for (const long vertex : edgeVert[edge]) *std::find(vertEdge[vertex].rbegin(), vertEdge[vertex].rend(), edge) = -1;
  markEdgeDeleted(edge);
  return edge;
}

long GeomMesh_Tri::deleteFace(long face) {
  for (long& edge : faceEdge[face]) {
    // Entries that name another face stay, so a refused face can be deleted without taking a
    // contested side from its holder.
    if (edge >= 0) std::ranges::replace(edgeFace[edge], face, -1);
    edge = -1;
  }
  faceFlags[face] = meshFlag::deleted;
  return face;
}

long GeomMesh_Tri::swapEdge(long edge) {
  const auto [right, left] = edgeFace[edge];
  if (right < 0 || left < 0) return -1;
  const auto [from, to] = edgeVert[edge];
  const long2 diagonal{getVertFromEdgeOnFace(edge, right), getVertFromEdgeOnFace(edge, left)};
  if (!canItBeSwapped(nodalVls[from], nodalVls[to], nodalVls[diagonal[0]], nodalVls[diagonal[1]])) return -1;

  // These ids must be read first, since `deleteFace` overwrites them with -1. On the left face the
  // edge runs from `from` to `to`, on the right one backwards.
  const auto [afterOnRight, beforeOnRight] = getOtherEdgesFromEdgeOnFace(right, edge);
  const auto [afterOnLeft, beforeOnLeft] = getOtherEdgesFromEdgeOnFace(left, edge);
  deleteFace(right);
  deleteFace(left);
  // Has to follow both deletions above, since `deleteEdge` refuses an edge that still has a face.
  deleteEdge(edge);
  const long swapped = insertEdgeWithVertices(diagonal);
  // With `from` 0, `to` 1 and the diagonal 2 to 3, the first face gets the sides 2-1 and 1-3, the
  // second 3-0 and 0-2. The four outer edges keep their ids; the diagonal and both faces get new
  // ones.
  for (long3 edges : {long3{swapped, beforeOnRight, afterOnLeft}, long3{swapped, beforeOnLeft, afterOnRight}}) {
    insertFaceWithEdges(edges);
  }
  return swapped;
}

void GeomMesh_Tri::markFaceOutside(long face) {
  // The mark replaces the flag, so the face must be live: a deleted one would count as live again.
  faceFlags[face] = meshFlag::outside;
  hasMarkedFaces = true;
}

void GeomMesh_Tri::clearFaceMarks() {
  if (std::exchange(hasMarkedFaces, false)) std::ranges::replace(faceFlags, meshFlag::outside, meshFlag::ordinary);
}

int GeomMesh_Tri::renumFaces() {
  const auto newIds = compactFlags(faceFlags);
  compact(faceEdge, newIds);
  compact(circCents, newIds);
  compact(circRadius, newIds);
  renumber(edgeFace, newIds);
  // The ids have moved, so the old bound no longer holds; 0 is valid for any mesh.
  firstLiveFace = 0;
  printLine("Faceeeeeeeeeeeeeeeeeeee - GeomMesh_Tri::renumFaces");
  return 1;
}

int GeomMesh_Tri::renumEdges() {
  const auto newIds = compactEdges();
  compact(edgeFace, newIds);
  renumber(faceEdge, newIds);
  renumber(vertEdge, newIds);
  for (const auto& follower : lineMeshes) {
    if (const auto line = follower.lock()) renumber(line->locGlbEdges, newIds);
  }
  printLine("Edgeeeeeeeeeeeeee - GeomMesh_Tri::renumEdges");
  return 1;
}

int GeomMesh_Tri::renumVertices() {
  const auto newIds = compactVertices();
  compact(vertEdge, newIds);
  // Drops the -1 entries that `deleteEdge` left, which would otherwise lengthen later walks over
  // the lists.
  for (auto& edges : vertEdge) std::erase(edges, -1);
  for (const auto& follower : lineMeshes) {
    if (const auto line = follower.lock()) renumber(line->locGlbVerts, newIds);
  }
  for (const auto& follower : pointMeshes) {
    if (const auto point = follower.lock()) renumber(point->globalVertex, newIds);
  }
  printLine("Verticessssssssssssss - GeomMesh_Tri::renumVertices");
  return 1;
}

int GeomMesh_Tri::printAll() const {
  if (faceEdge.empty()) return fail("faceEdge is empty - GeomMesh_Tri::printAll");
  if (edgeVert.empty()) return fail("edgeVert is empty - GeomMesh_Tri::printAll");
  if (nodalVls.empty()) return fail("nodalVls is empty - GeomMesh_Tri::printAll");

  traceLine("face-edge:  ");
  for (long face = 0; const auto& [first, second, third] : faceEdge) {
    traceLine("       face.", face++, "::  edge.1 = ", first, " - edge.2 = ", second, " - edge.3 = ", third);
  }
  traceLine("edge-vert:  ");
  for (long edge = 0; const auto& [first, second] : edgeVert) {
    traceLine("      edge.", edge++, ":: vert.1 = ", first, " - vert.2 = ", second);
  }
  traceLine("vert-coord:  ");
  for (long vertex = 0; const auto& [x, y] : nodalVls) {
    traceLine("      vert.", vertex++, ":: coord.x = ", x, " - coord.y = ", y);
  }
  traceLine("vert-edge");
  for (long vertex = 0; const auto& edges : vertEdge) {
    traceLine("     vert.", vertex++, "::");
    for (long position = 0; const long edge : edges) traceLine("              edge(", position++, ") = ", edge);
  }
  traceLine("edge-face");
  for (long edge = 0; const auto& [right, left] : edgeFace) {
    traceLine("     edge.", edge++, ":: face.1 = ", right, " - face.2 = ", left);
  }
  std::cout.flush();
  return 1;
}

}  // namespace trv
