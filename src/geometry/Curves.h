// The base of the curves, and the straight segments. A curve runs from its first child to its last.
#pragma once

#include <optional>

#include "geometry/BoundedEntity.h"
#include "geometry/Vector3.h"

namespace trv {

class GE_1D : public BoundedEntity {
 public:
  /// The end points; null for a curve without children.
  GeomEntity* Org() const { return hasChildren() ? children->front() : nullptr; }
  GeomEntity* Dest() const { return hasChildren() ? children->back() : nullptr; }
  int ChangeOrg(GeomEntity* point) { return changeEnd(point, true); }
  int ChangeDest(GeomEntity* point) { return changeEnd(point, false); }

  void print() const override;
  EntityPtr point(double u) const override;
  /// Where `point` lies, without an entity and without a trace. A curve that lacks what its shape needs says so
  /// and gives nothing.
  virtual std::optional<Vector3> positionAt(double u) const;
  virtual bool isStraight() const { return true; }

 protected:
  explicit GE_1D(int spaceDimension) : BoundedEntity(1, spaceDimension) {}

  struct Ends {
    Vector3 org;
    Vector3 dest;
  };
  std::optional<Ends> ends() const;

 private:
  int changeEnd(GeomEntity* point, bool origin);
};

/// A segment on a line. Its end points have no vector operations, so it has neither points nor a length.
class GE_1D_1D final : public GE_1D {
 public:
  GE_1D_1D() : GE_1D(-1) {}

  EntityPtr copy() const override { return nodeCopy<GE_1D_1D>(); }
  std::optional<Vector3> positionAt(double u) const override;
  void Print() const;  // NOLINT(bugprone-virtual-near-miss): an operation of its own, beside `print`
};

/// A segment in the plane or in space.
template <int dimension>
class Segment final : public GE_1D {
 public:
  Segment() : GE_1D(dimension) {}

  EntityPtr protoType() const override { return std::make_unique<Segment>(); }
  EntityPtr copy() const override { return nodeCopy<Segment>(); }
  void print() const override { printAs(dimension == 2 ? "GE_1D_2D" : "GE_1D_3D", " whithout children"); }
  double length() const override {
    const auto line = ends();
    return line ? norm(line->dest - line->org) : 0.0;
  }
};

using GE_1D_2D = Segment<2>;
using GE_1D_3D = Segment<3>;

}  // namespace trv
