// The base of the generators that mesh a phenomenon's geometry.
#pragma once

#include <memory>

#include "mesh/GeomMesh.h"
#include "support/Types.h"

namespace trv {

class GeomGraph;

class GeomMeshGenerator {
 public:
  virtual ~GeomMeshGenerator() = default;

  /// Meshes `geomGraph` and leaves the mesh in `geomMesh`.
  virtual int generateMesh();
  virtual int setParamValues(const NameValuePairs* pairs);

  int id = -1;
  int code = -1;  ///< The factory's.
  int shapeFuncCode = -1;
  int maxOrder = -1;
  GeomGraph* geomGraph = nullptr;      ///< Not owned.
  std::unique_ptr<GeomMesh> geomMesh;  ///< The caller of `generateMesh` moves it out.
};

}  // namespace trv
