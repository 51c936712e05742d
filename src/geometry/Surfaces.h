// Surfaces in the plane and in space, and the orientation of their boundaries.
#pragma once

#include "geometry/BoundedEntity.h"

namespace trv {

class GE_2D : public BoundedEntity {
 public:
  /// Fills `chldrnOrient` anew with 1 and -1, as seen along z. The children must stand in the order of a closed chain.
  int orientBoundary() override;
  /// The angle from `a` to `b` in the xy plane, in (-pi, pi].
  static double angleBetween(const GeomEntity& a, const GeomEntity& b);

  double2 orientVec{0.0, 1.0};

 protected:
  explicit GE_2D(int spaceDimension) : BoundedEntity(2, spaceDimension) {}
};

class GE_2D_2D final : public GE_2D {
 public:
  GE_2D_2D() : GE_2D(2) {}

  EntityPtr protoType() const override { return std::make_unique<GE_2D_2D>(); }
  EntityPtr copy() const override { return nodeCopy<GE_2D_2D>(); }
  void print() const override { printAs("GE_2D_2D", " without children"); }
  /// Puts the exterior curves in counter-clockwise order and those of each hole in clockwise order, so that the
  /// surface lies to the left, and adds their flags, 1 and 0, to `chldrnOrient`. A list that is no closed chain stays
  /// as it is.
  int orientBoundary() override;

 private:
  int orientLoop(EntityList& curves, bool isHole);
};

class GE_2D_3D final : public GE_2D {
 public:
  GE_2D_3D() : GE_2D(3) {}

  EntityPtr protoType() const override { return std::make_unique<GE_2D_3D>(); }
  EntityPtr copy() const override { return nodeCopy<GE_2D_3D>(); }
  void print() const override { printAs("GE_2D_3D", " without children"); }
};

}  // namespace trv
