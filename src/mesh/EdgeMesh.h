// What line and triangle meshes have in common: vertices in the plane, joined by edges.
//
// An id is a position in the arrays, and -1 stands for none. Deleting leaves a hole, so that ids stay valid until
// the next renumbering. Unless an operation says otherwise, the ids that it is given must exist.
#pragma once

#include <cmath>
#include <vector>

#include "mesh/GeomMesh.h"
#include "mesh/Plane.h"
#include "support/Types.h"

namespace trv {

/// The flag of a vertex, an edge or a face.
namespace meshFlag {
constexpr int deleted = -1;
constexpr int ordinary = 0;
constexpr int onPoint = 1;           ///< The vertex of a point entity.
constexpr int onCurve = 2;           ///< A sample or a piece of a curve.
constexpr int swapped = 3;           ///< An edge made on the way to restoring a piece of a curve.
constexpr int outside = 0x7fffffff;  ///< Outside the geometry.
}  // namespace meshFlag

/// The second of the pair when `id` is the first, otherwise the first.
inline long otherOf(long2 pair, long id) { return pair[0] == id ? pair[1] : pair[0]; }

inline bool isIn(long2 pair, long id) { return pair[0] == id || pair[1] == id; }

class EdgeMesh : public GeomMesh {
 public:
  int isEmpty() const override { return 2; }

  /// Whether there is such a vertex or edge, and it is not deleted. Any id may be asked about.
  bool hasVertex(long vertex) const { return isLive(vertFlags, vertex); }
  bool hasEdge(long edge) const { return isLive(edgeFlags, edge); }

  long2 getVertsFromEdge(long edge) const { return edgeVert[edge]; }
  long getOtherVertexForThisEdge(long vertex, long edge) const { return otherOf(edgeVert[edge], vertex); }
  double2 getVertexNodalVls(long vertex) const { return nodalVls[vertex]; }

  static double2 computeVectorScaling(double2 vector, double factor) { return vector * factor; }
  static double2 computeVectorFromPoints(double2 from, double2 to) { return to - from; }
  double2 computeEdgeVector(long edge) const { return nodalVls[edgeVert[edge][1]] - nodalVls[edgeVert[edge][0]]; }
  /// To the left, and as long as the edge.
  double2 computeEdgeNormal(long edge) const { return leftNormal(computeEdgeVector(edge)); }
  double computeEdgeLength(long edge) const {
    const double2 vector = computeEdgeVector(edge);
    return std::sqrt(dot(vector, vector));
  }

  std::vector<double2> nodalVls;  ///< The coordinates of each vertex.
  std::vector<int> vertFlags;
  std::vector<long2> edgeVert;  ///< The first and second vertex of each edge; -1 once it is deleted.
  std::vector<int> edgeFlags;

 protected:
  long appendVertex(double2 coordinates);
  long appendEdge(long2 vertices);
  void markEdgeDeleted(long edge);

  /// These close the holes in the arrays above, and give the new id of each old one.
  std::vector<long> compactVertices();
  std::vector<long> compactEdges();

  static bool isLive(const std::vector<int>& flags, long id) {
    return id >= 0 && id < std::ssize(flags) && flags[id] >= 0;
  }
};

}  // namespace trv
