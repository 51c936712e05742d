// The base of the meshes that carry a phenomenon's fields, and the placeholder that a phenomenon is built with.
#pragma once

namespace trv {

class GeomMesh;

class PhenMesh {
 public:
  virtual ~PhenMesh() = default;

  /// 0 for a mesh, 1 for the placeholder.
  virtual int isEmpty() const { return 0; }

  int buildPhenMesh();
  /// Always 3, and says so in a line. Static, because a field without a mesh is sized by it too.
  static long getNumOfNodes();

  int id = -1;
  int genId = -1;  ///< The id of the generator that makes this mesh.
  int shapeFuncCode = -1;
  int maxOrder = -1;
  GeomMesh* geomMesh = nullptr;  ///< Not owned.
};

class PhenMeshEmpty final : public PhenMesh {
 public:
  int isEmpty() const override { return 1; }
};

}  // namespace trv
