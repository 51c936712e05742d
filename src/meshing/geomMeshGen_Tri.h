// Meshes a planar geometry with triangles. It starts from two triangles that fill the bounding box, inserts the
// points and the samples of the curves one by one (Bowyer-Watson), swaps edges until every piece of a curve is an
// edge, and marks the faces outside the surfaces. It adds no interior points and removes no faces, and it
// refuses a surface with isolated points or curves.
//
// On the way, every point entity gets a point mesh and every curve a line mesh, in its `ownGMesh`.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "mesh/GeomMesh_Tri.h"
#include "meshing/GeomMeshGenerator.h"

namespace trv {

class GeomEntity;

class geomMeshGen_Tri final : public GeomMeshGenerator {
 public:
  /// Five pairs, named after the first five fields below.
  int setParamValues(const NameValuePairs* pairs) override;
  /// On success `globalMesh` moves to `geomMesh`. After a failure it stays, as far as it was built.
  int generateMesh() override;

  // The steps of `generateMesh`, in their order.
  int buildBoundingBox();
  int generateInsert0D();
  int generateInsert1D();
  int generateInsert2D();

  /// Connects a vertex that has no edges yet. It must lie strictly inside the box and apart from all others.
  int insertPoint(long vertex);
  /// Fills a cavity with a fan of faces from `center` to the edges of `border`, which are in order around it.
  int meshAffectedRegion(long center, std::span<const long> border);
  /// Samples a curve whose end points are in the mesh, and inserts the samples.
  int _generateInsert1D(GeomEntity* entity);
  /// Makes each piece of a sampled curve an edge of the mesh.
  int recoverBoundary(const GeomEntity& curve);
  /// Needs oriented surfaces and recovered curves.
  int markInsideOutsideElems();
  int _generateInsert2D(GeomEntity& surface);

  // Placeholders.
  int refine1D() { return 1; }
  int refine2D() { return 1; }

  double geomTol = 0.0;     ///< Not used yet.
  double maxSize_1D = 0.0;  ///< The step between samples in a curve's parameter, which runs from 0 to 1.
  double maxSize_2D = 0.0;  ///< Not used yet.
  double minSize_1D = 0.0;  ///< Must be positive; otherwise not used yet.
  double minSize_2D = 0.0;  ///< Not used yet.

  std::unique_ptr<GeomMesh_Tri> globalMesh;  ///< The mesh in the making.
  boundingBox box;
  std::array<long, 4> boxVertIds{-1, -1, -1, -1};  ///< At (x0, y0), (x1, y0), (x1, y1) and (x0, y1).
  int hasBox = 0;
  int stage = 0;  ///< 1 once the points are in, 2 once the surfaces are done.

 private:
  GeomEntity* root() const;
  int meshEntities();
  /// A new vertex with this flag, connected; -1 if that failed.
  long addPoint(double2 position, int flag);
};

}  // namespace trv
