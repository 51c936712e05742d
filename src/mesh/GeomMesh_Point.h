// The mesh of a point entity: where it lies, and which vertex of the triangle mesh stands for it.
#pragma once

#include "mesh/GeomMesh.h"

namespace trv {

class GeomMesh_Point final : public GeomMesh {
 public:
  int isEmpty() const override { return 2; }

  double x = 0.0;
  double y = 0.0;
  long globalVertex = -1;
};

}  // namespace trv
