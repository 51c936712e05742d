// The polyline of one curve. Its own vertices and edges are the local ones; those of the triangle mesh that stand
// for them are the global ones.
#pragma once

#include <vector>

#include "mesh/EdgeMesh.h"

namespace trv {

class GeomMesh_Line final : public EdgeMesh {
 public:
  // Each gives the id of its entity, or -1.
  long insertVertexWithNodalVls(double2 coordinates);
  /// Refuses ids that are no vertices. A third edge at a vertex takes the place of its second.
  long insertEdgeWithVertices(long2 vertices);
  long deleteVertex(long vertex);
  long deleteEdge(long edge);

  // Neighbours by their local ids, -1 where there is none.
  long2 getEdgesFromVert(long vertex) const { return vertEdge[vertex]; }
  long getOtherEdgeForThisVertex(long vertex, long edge) const { return otherOf(vertEdge[vertex], edge); }
  long2 getEdgesFromEdge(long edge) const;
  long2 getVertsFromVert(long vertex) const;

  // The same by their global ids. The arguments are local.
  long2 getEdgesGlIdFromVert(long vertex) const;
  long getOtherEdgeGlIdForThisVertexLocId(long vertex, long edge) const;
  long2 getEdgesGlIdFromEdge(long edge) const;
  long2 getGlIdVertsFromVert(long vertex) const;
  /// A placeholder: it writes nothing.
  void getVertsGlIdFromEdge(long /*edge*/, long2& /*vertices*/) const {}

  /// The lowest local id with this global one; otherwise a line and -1.
  long getLocalVertexIndexFromGlobal(long globalVertex) const;
  long getLocalEdgeIndexFromGlobal(long globalEdge) const;

  // These close the holes, in the local-to-global maps too.
  int renumEdges();
  int renumVertices();
  int renumberAll() { return renumEdges() && renumVertices(); }

  std::vector<long2> vertEdge;    ///< The two edges of each vertex.
  std::vector<long> locGlbVerts;  ///< The global id of each vertex.
  std::vector<long> locGlbEdges;  ///< The global id of each edge.
};

}  // namespace trv
