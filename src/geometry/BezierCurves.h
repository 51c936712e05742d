// Bezier curves in the plane and in space. The shape comes from the control points alone, so the first and the last
// of them should lie at the curve's end points.
#pragma once

#include <string>

#include "geometry/Curves.h"

namespace trv {

class BezierCurve : public GE_1D {
 public:
  /// "numContrlPts", then "_x", "_y" and in space "_z" for each control point.
  int setParameters(const NameValuePairs* parameters) override;
  int insertControlPoints(EntityPtr point);
  void print() const override;
  /// The sum of 1000 chords.
  double length() const override;
  bool isStraight() const override { return false; }

 protected:
  using GE_1D::GE_1D;

  /// The control points, one a row; a line and nothing if there are none.
  std::optional<std::vector<Vector3>> ctrlMatrix() const;

  std::vector<std::shared_ptr<const GeomEntity>> controlPoints;  ///< The copies of a planar curve share them.

 private:
  std::string className() const { return spaceDim == 2 ? "SP_1D_2D" : "SP_1D_3D"; }
};

class SP_1D_2D final : public BezierCurve {
 public:
  SP_1D_2D() : BezierCurve(2) {}

  EntityPtr protoType() const override { return std::make_unique<SP_1D_2D>(); }
  EntityPtr copy() const override;
  std::optional<Vector3> positionAt(double u) const override;
};

class SP_1D_3D final : public BezierCurve {
 public:
  SP_1D_3D() : BezierCurve(3) {}

  EntityPtr protoType() const override { return std::make_unique<SP_1D_3D>(); }
  EntityPtr copy() const override;
  std::optional<Vector3> positionAt(double u) const override;
  /// `order` runs from 0, the point itself, to the degree.
  EntityPtr derivative(double t, double order) const override;
  /// The `k` Bernstein polynomials of degree `k` - 1 at `t`, then zeros up to `n` values.
  static std::vector<double> B(int n, double t, int k);
  /// The control points of the part before `t`, then those of the part after it.
  std::vector<EntityPtr> divide(double t) const;
};

}  // namespace trv
