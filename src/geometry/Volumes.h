// Volumes, which are bounded by surfaces.
#pragma once

#include "geometry/BoundedEntity.h"
#include "support/Print.h"

namespace trv {

// Passes on 3 as the entity's own dimension, where surfaces pass 2, and leaves the dimension of
// the space to the derived class.
class GE_3D : public BoundedEntity {
 protected:
  explicit GE_3D(int spaceDimension) : BoundedEntity(3, spaceDimension) {}
};

class GE_3D_3D final : public GE_3D {
 public:
  GE_3D_3D() : GE_3D(3) {}

  EntityPtr copy() const override { return nodeCopy<GE_3D_3D>(); }
  void print() const override { printLine("GE_3D_3D not defined."); }
};

}  // namespace trv
