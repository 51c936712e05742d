/*
 * Keeps the polyline of a curve walkable both ways: the base stores the vertices of each edge, and
 * `vertEdge` here stores the edges of each vertex. Inserting and deleting must update both sides
 * together. Neighbour queries step through the two tables by local id, and the global variants
 * pass the result through the local-to-global maps.
 */
#include "mesh/GeomMesh_Line.h"

#include <algorithm>

#include "mesh/Renumbering.h"
#include "support/Print.h"

namespace trv {
namespace {

long toGlobal(const std::vector<long>& map, long local) {
  // A missing neighbour, -1, stays -1, and so does an id for which the map has no entry.
  return local >= 0 && local < std::ssize(map) ? map[local] : -1;
}

long2 toGlobal(const std::vector<long>& map, long2 local) { return {toGlobal(map, local[0]), toGlobal(map, local[1])}; }

long toLocal(const std::vector<long>& map, long global, const char* operation) {
  if (const auto entry = std::ranges::find(map, global); entry != map.end()) return entry - map.begin();
  printLine("could not find global index - glInd = ", global, " - ", operation);
  return -1;
}

}  // namespace

long GeomMesh_Line::insertVertexWithNodalVls(double2 coordinates) {
  vertEdge.push_back({-1, -1});
  return appendVertex(coordinates);
}

long GeomMesh_Line::insertEdgeWithVertices(long2 vertices) {
  if (!hasVertex(vertices[0]) || !hasVertex(vertices[1])) return -1;
  const long edge = appendEdge(vertices);
  // The first free slot is filled: after edges 0 (0, 1) and 1 (1, 2), vertex 1 holds {0, 1} and
  // vertex 0 holds {0, -1}.
  for (const long vertex : vertices) vertEdge[vertex][vertEdge[vertex][0] < 0 ? 0 : 1] = edge;
  return edge;
}

long GeomMesh_Line::deleteVertex(long vertex) {
  // The edges at a vertex have to be deleted first, or they would go on naming it.
  if (vertEdge[vertex] != long2{-1, -1}) {
    printLine("Could not delete vertex ", vertex, ". It is attached to an existent edge - GeomMesh_Line::deleteVertex");
    return -1;
  }
  vertFlags[vertex] = meshFlag::deleted;
  return vertex;
}

long GeomMesh_Line::deleteEdge(long edge) {
  for (const long vertex : edgeVert[edge]) {
    // Must run before `markEdgeDeleted`, which overwrites the vertex ids needed here. On an edge
    // already deleted both are -1 and nothing is detached.
    if (vertex >= 0) std::ranges::replace(vertEdge[vertex], edge, -1);
  }
  markEdgeDeleted(edge);
  return edge;
}

long2 GeomMesh_Line::getEdgesFromEdge(long edge) const {
  const auto [first, second] = edgeVert[edge];
  // The edge must not be deleted, since its vertex ids index `vertEdge`. At an open end the free
  // slot supplies the -1.
  return {getOtherEdgeForThisVertex(first, edge), getOtherEdgeForThisVertex(second, edge)};
}

long2 GeomMesh_Line::getVertsFromVert(long vertex) const {
  const auto across = [&](long edge) { return edge < 0 ? -1 : getOtherVertexForThisEdge(vertex, edge); };
  return {across(vertEdge[vertex][0]), across(vertEdge[vertex][1])};
}

long2 GeomMesh_Line::getEdgesGlIdFromVert(long vertex) const { return toGlobal(locGlbEdges, vertEdge[vertex]); }

long GeomMesh_Line::getOtherEdgeGlIdForThisVertexLocId(long vertex, long edge) const {
  return toGlobal(locGlbEdges, getOtherEdgeForThisVertex(vertex, edge));
}

long2 GeomMesh_Line::getEdgesGlIdFromEdge(long edge) const { return toGlobal(locGlbEdges, getEdgesFromEdge(edge)); }

long2 GeomMesh_Line::getGlIdVertsFromVert(long vertex) const { return toGlobal(locGlbVerts, getVertsFromVert(vertex)); }

long GeomMesh_Line::getLocalVertexIndexFromGlobal(long globalVertex) const {
  return toLocal(locGlbVerts, globalVertex, "GeomMesh_Line::getLocalVertexIndexFromGlobal");
}

long GeomMesh_Line::getLocalEdgeIndexFromGlobal(long globalEdge) const {
  return toLocal(locGlbEdges, globalEdge, "GeomMesh_Line::getLocalEdgeIndexFromGlobal");
}

int GeomMesh_Line::renumEdges() {
  const auto newIds = compactEdges();
  compact(locGlbEdges, newIds);
  // `vertEdge` is indexed by vertex but holds edge ids, so here its contents change and its rows
  // stay.
  renumber(vertEdge, newIds);
  return 1;
}

int GeomMesh_Line::renumVertices() {
  const auto newIds = compactVertices();
  compact(locGlbVerts, newIds);
  // Here the rows of `vertEdge` move with their vertices, while the edge ids in them stay valid.
  compact(vertEdge, newIds);
  return 1;
}

}  // namespace trv
