/*
 * Appends, deletes and compacts vertices and edges, keeping each array in step with its flags so
 * that one id serves both. Deleting only marks; compacting returns the id map that a derived mesh
 * needs for its own arrays.
 */
#include "mesh/EdgeMesh.h"

#include "mesh/Renumbering.h"

namespace trv {

long EdgeMesh::appendVertex(double2 coordinates) {
  nodalVls.push_back(coordinates);
  vertFlags.push_back(meshFlag::ordinary);
  return std::ssize(nodalVls) - 1;
}

long EdgeMesh::appendEdge(long2 vertices) {
  edgeVert.push_back(vertices);
  edgeFlags.push_back(meshFlag::ordinary);
  return std::ssize(edgeVert) - 1;
}

void EdgeMesh::markEdgeDeleted(long edge) {
  edgeVert[edge] = {-1, -1};
  edgeFlags[edge] = meshFlag::deleted;
}

std::vector<long> EdgeMesh::compactVertices() {
  auto newIds = compactFlags(vertFlags);
  compact(nodalVls, newIds);
  // Edges name their vertices by id, so they must follow the move.
  renumber(edgeVert, newIds);
  return newIds;
}

std::vector<long> EdgeMesh::compactEdges() {
  auto newIds = compactFlags(edgeFlags);
  compact(edgeVert, newIds);
  return newIds;
}

}  // namespace trv
