// The base of the geometric meshes, and the placeholder that a phenomenon is built with.
#pragma once

#include <map>

namespace trv {

class localGlobal;

class GeomMesh {
 public:
  virtual ~GeomMesh() = default;

  /// 0 for this base, 1 for the placeholder, 2 for a mesh of a point, a curve or a region.
  virtual int isEmpty() const { return 0; }
  virtual int printAll() const;

  int id = -1;
  int genId = -1;                              ///< The id of the generator that makes this mesh.
  std::map<int, localGlobal*> localGlobalMap;  ///< The records are not owned.
};

class GeomMeshEmpty final : public GeomMesh {
 public:
  int isEmpty() const override { return 1; }
};

}  // namespace trv
