// A triangle mesh in the plane, with what Delaunay insertion and edge swapping need of it. Whatever decides its
// topology is decided by the exact predicates of Plane.h; the circles, areas and angles are only reported.
#pragma once

#include <memory>
#include <vector>

#include "mesh/EdgeMesh.h"

namespace trv {

class GeomMesh_Line;
class GeomMesh_Point;

class GeomMesh_Tri final : public EdgeMesh {
 public:
  struct Circle {
    double2 center;
    double radius = 0.0;
  };

  // Topology.

  /// Counter-clockwise, from the first vertex of the face's first edge.
  long3 getVertsFromFace(long face) const;
  nvls3 getNvlsFromFace(long face) const;
  long3 getEdgesFromFace(long face) const { return faceEdge[face]; }
  /// Across each of its edges.
  long3 getFacesFromFace(long face) const;
  /// The vertex opposite the edge.
  long getVertFromEdgeOnFace(long edge, long face) const;
  /// The edge opposite the vertex.
  long getEdgeFromVertOnFace(long vertex, long face) const;
  /// The edge after `edge`, then the one before it.
  long2 getOtherEdgesFromEdgeOnFace(long face, long edge) const;

  long2 getFacesFromEdge(long edge) const { return edgeFace[edge]; }
  long getOtherFaceForThisEdge(long face, long edge) const { return otherOf(edgeFace[edge], face); }
  long getNeighFaceFromEdgeOnFace(long edge, long face) const { return getOtherFaceForThisEdge(face, edge); }
  long getNotNullNeighFaceFromEdge(long edge) const { return otherOf(edgeFace[edge], -1); }
  /// A placeholder: it writes nothing.
  void getEdgesFromEdge(long /*edge*/, std::vector<long>& /*edges*/) const {}

  /// With the -1 entries of deleted edges.
  std::vector<long> getEdgesFromVert(long vertex) const { return vertEdge[vertex]; }
  /// Each once, in the order in which the vertex's edges name them.
  std::vector<long> getFacesFromVert(long vertex) const;
  /// By increasing polar angle; of several in the very same direction, the first.
  std::vector<long> getVertsFromVert(long vertex) const;

  // Geometry.

  double computeFaceArea(long face) const;
  double2 computeFaceBarycenter(long face) const;
  Circle computeFaceCircCenter(long face) const;
  void computeAllFaceCircCenters();
  /// The direction in which the edge leaves the vertex, from 0 to 2 pi.
  double computePangle(long vertex, long edge) const;
  /// -1 when the point is left of the edge, 1 when right, 0 on its line.
  int computePointEdgeAtrib(double2 point, long edge) const;
  /// 1 when the segment meets the edge, ends included, as far as rounding lets one tell. `s` and `t` receive the
  /// position along the edge and along the segment; for parallel ones, the determinant and its magnitude.
  int computeEdgeVectorIntrsAtrb(long edge, double2 from, double2 to, double& s, double& t) const;
  /// 1 when the point lies in the face or on its border. Traces its work.
  int computePointFaceAtrib(double2 point, long face) const;
  /// 1 when the point lies in or on the face's circle, otherwise 0; a line and -1 for a face without a circle.
  int computePointFaceCCAtrib(double2 point, long face) const;
  /// Exchanges the last two edges when the three run clockwise.
  void orientTriEdgesCCW(long3& edges) const;
  /// 1 when the diagonal ab of a quadrilateral can give way to cd: both new faces would have a positive area.
  static int canItBeSwapped(double2 a, double2 b, double2 c, double2 d) { return segmentsCross(a, b, c, d); }

  // Changes. Each gives the id of its entity, or -1.

  long insertVertexWithNodalVls(double2 coordinates);
  /// Does not look whether the two are joined already.
  long insertEdgeWithVertices(long2 vertices);
  /// Orders `edges` counter-clockwise. A refused face keeps its record and the sides of edges that it has taken.
  long insertFaceWithEdges(long3& edges);
  long deleteVertex(long vertex);
  long deleteEdge(long edge);
  long deleteFace(long face);
  /// Replaces the edge by the other diagonal of its two faces; a refusal changes nothing.
  long swapEdge(long edge);

  /// The mark lasts until the next `buildAffectedRegion`.
  void markFaceOutside(long face);

  // These close the holes. Order and flags stay.
  int renumFaces();
  int renumEdges();
  int renumVertices();
  int renumberAll() { return renumFaces() && renumEdges() && renumVertices(); }

  // Search.

  /// A face that holds the point, or a line and -1. Walks there from the first ordinary face.
  long findFaceWithPoint(double2 point);
  /// Opens the cavity of a new point: deletes the faces whose circles hold it, and the edges between them, and
  /// appends the edges around the cavity to `border`, counter-clockwise.
  int buildAffectedRegion(double2 point, std::vector<long>& border);

  int printAll() const override;

  std::vector<std::vector<long>> vertEdge;  ///< Each vertex's edges as they were attached; a deleted one leaves -1.
  std::vector<long2> edgeFace;              ///< The face on the right of each edge, then the one on its left.
  std::vector<long3> faceEdge;              ///< Each face's edges, counter-clockwise; -1 once it is deleted.
  std::vector<int> faceFlags;               ///< Written only by `markFaceOutside` and `deleteFace`.
  std::vector<double2> circCents;           ///< The circumscribed circle of each face.
  std::vector<double> circRadius;

  // The meshes that name vertices and edges of this one. They follow its renumbering for as long as they live.
  std::vector<std::weak_ptr<GeomMesh_Point>> pointMeshes;
  std::vector<std::weak_ptr<GeomMesh_Line>> lineMeshes;

 private:
  /// The ends of the first edge, then the third vertex.
  long3 cornersOf(const long3& edges) const;
  int orientationOf(long a, long b, long c) const { return orientation(nodalVls[a], nodalVls[b], nodalVls[c]); }
  void storeCircle(long face);
  void clearFaceMarks();
  long firstOrdinaryFace();
  int firstEdgeTowards(double2 point, long face) const;
  long scanForPoint(double2 point) const;

  // These two spare an insertion its passes over all faces.
  long firstLiveFace = 0;  ///< All faces before it are deleted.
  bool hasMarkedFaces = false;
};

}  // namespace trv
