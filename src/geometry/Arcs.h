// Circular arcs in the plane and in space. An arc whose ends coincide is empty, not a full circle.
//
// An arc is refused, with a line, once it has both its parameters and its end points and they cannot make an arc
// from the one end to the other: whichever of `setParameters` and `setChildren` comes second fails.
#pragma once

#include <string>

#include "geometry/Curves.h"
#include "geometry/Points.h"

namespace trv {

class Arc : public GE_1D {
 public:
  double getRadius() const override { return radius; }
  int setRadius(double value) override;
  GeomEntity* getCenter() const override { return center.get(); }
  int setCenter(EntityPtr point) override;
  void print() const override;
  bool isStraight() const override { return false; }
  bool fitsChildren(const EntityList& list) const override;

 protected:
  using GE_1D::GE_1D;

  /// The centre, and the vectors from it to the two ends.
  struct Spokes {
    Vector3 center;
    Vector3 org;
    Vector3 dest;
  };
  std::optional<Spokes> spokes() const;
  /// Whether the arc with these spokes runs from the one end to the other; a line says why not.
  virtual bool checkEnds(const Spokes& arc) const = 0;
  /// The `checkEnds` of the end points that the arc has, if any.
  bool fitsOwnChildren() const { return !hasChildren() || fitsChildren(*children); }
  /// How far two lengths of the arc, or a spoke from its plane, may stray before the arc misses an end. `length` is
  /// one more that is involved.
  static double slack(const Spokes& arc, double length = 0.0);

  /// Reads the radius, the centre and the values named in `targets`. `parameters` must have that many entries.
  int readParameters(const NameValuePairs* parameters, std::map<std::string, double*> targets);
  void copyCircle(const Arc& source);

  double radius = 0.0;

 private:
  std::string className() const { return spaceDim == 2 ? "AR_1D_2D" : "AR_1D_3D"; }
  Spokes spokesBetween(Vector3 org, Vector3 dest) const;

  EntityPtr center;
};

class AR_1D_2D final : public Arc {
 public:
  AR_1D_2D() : Arc(2) {}

  int setParameters(const NameValuePairs* parameters) override;
  /// Takes the sense of rotation from the vector's z.
  int setDirection(EntityPtr vector) override;
  EntityPtr protoType() const override { return std::make_unique<AR_1D_2D>(); }
  EntityPtr copy() const override;
  double length() const override;
  /// Traces four lines.
  EntityPtr point(double u) const override;
  std::optional<Vector3> positionAt(double u) const override;

  double centerDir = -1.0;  ///< 1 counter-clockwise, -1 clockwise; with any other value the arc has no length.

 private:
  /// Its points lie at `radius` from the centre, so both ends must too.
  bool checkEnds(const Spokes& arc) const override;
};

/// Turns counter-clockwise about its `direction`.
class AR_1D_3D final : public Arc {
 public:
  AR_1D_3D() : Arc(3) {}

  int setParameters(const NameValuePairs* parameters) override;
  int setDirection(EntityPtr vector) override;
  EntityPtr protoType() const override { return std::make_unique<AR_1D_3D>(); }
  EntityPtr copy() const override;
  double length() const override;
  std::optional<Vector3> positionAt(double u) const override;

  GE_0D_3D direction;         ///< The normal of the arc's plane, of any length.
  mutable GE_0D_3D binormal;  ///< The spoke a quarter turn after the origin's, as of the last evaluation.

 private:
  /// The angle from the origin to the destination. Brings `binormal` up to date.
  std::optional<double> sweep(const Spokes& arc) const;
  /// Its points turn the origin's spoke about `direction`, so the destination's spoke must be as long and both
  /// perpendicular to it. `radius` only scales the length.
  bool checkEnds(const Spokes& arc) const override;
};

}  // namespace trv
