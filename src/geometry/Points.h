// Points in spaces of one, two and three dimensions. Those of the plane and of space also serve as vectors.
#pragma once

#include <span>

#include "geometry/GeomEntity.h"
#include "geometry/Vector3.h"

namespace trv {

/// The base of the points. Its vector operations give null or -1 without a line.
class GE_0D : public GeomEntity {
 public:
  int setParameters(const NameValuePairs* parameters) override;
  int setCoord(std::span<const double> values);
  int setCoord(double x, double y, double z) override;
  double operator()(int axis) const override;
  double length() const override { return norm(coords); }
  double polarAngle() const override;

  double getCoord_X() const override { return 0.0; }
  double getCoord_Y() const override { return 0.0; }
  void print() const override {}
  EntityPtr protoType() const override { return nullptr; }
  EntityPtr copy() const override { return nullptr; }
  EntityPtr Copy() const override { return nullptr; }
  EntityPtr soma(const GeomEntity& /*other*/) const override { return nullptr; }
  EntityPtr subtr(const GeomEntity& /*other*/) const override { return nullptr; }
  EntityPtr escalar(double /*factor*/) const override { return nullptr; }
  EntityPtr vetorial(const GeomEntity& /*other*/) const override { return nullptr; }
  double dot(const GeomEntity& /*other*/) const override { return -1.0; }
  virtual double operator*(const GeomEntity& /*other*/) const { return -1.0; }
  int operator<(const GeomEntity& /*other*/) const override { return -1; }
  virtual int operator>(const GeomEntity& /*other*/) const { return -1; }

 protected:
  GE_0D(int spaceDimension, Vector3 position) : GeomEntity(0, spaceDimension), coords(position) {}

  bool equals(const GeomEntity& other) const override;
  bool differs(const GeomEntity& other) const override { return !equals(other); }

  template <class Point>
  EntityPtr pointCopy() const {
    auto result = nodeCopy<Point>();
    result->coords = coords;
    return result;
  }

  Vector3 coords;  ///< 0 beyond the space's dimension.
};

/// A point on a line. It takes coordinates only once it has been given its `spaceDim`.
class GE_0D_1D final : public GE_0D {
 public:
  explicit GE_0D_1D(double /*x*/ = 0.0, double /*y*/ = 0.0, double /*z*/ = 0.0) : GE_0D(-1, {}) {}

  void print() const override;
  EntityPtr copy() const override { return pointCopy<GE_0D_1D>(); }
};

/// What the points of the plane and of space have in common. Each result is a new point of the receiver's space.
class VectorPoint : public GE_0D {
 public:
  double getCoord_X() const override { return coords.x; }
  double getCoord_Y() const override { return coords.y; }
  void print() const override;
  EntityPtr protoType() const override;
  EntityPtr Copy() const override;
  EntityPtr soma(const GeomEntity& other) const override;
  EntityPtr subtr(const GeomEntity& other) const override;
  EntityPtr escalar(double factor) const override;
  double dot(const GeomEntity& other) const override;
  int operator<(const GeomEntity& other) const override { return coords.x < other(0); }
  int operator>(const GeomEntity& other) const override { return coords.x > other(0); }

 protected:
  using GE_0D::GE_0D;
};

class GE_0D_2D final : public VectorPoint {
 public:
  explicit GE_0D_2D(double x = 0.0, double y = 0.0, double /*z*/ = 0.0) : VectorPoint(2, {x, y}) {}

  EntityPtr copy() const override { return pointCopy<GE_0D_2D>(); }
  double operator*(const GeomEntity& other) const override { return dot(other); }
};

class GE_0D_3D final : public VectorPoint {
 public:
  explicit GE_0D_3D(double x = 0.0, double y = 0.0, double z = 0.0) : VectorPoint(3, {x, y, z}) {}

  double getCoord_Z() const override { return coords.z; }
  EntityPtr copy() const override { return pointCopy<GE_0D_3D>(); }
  EntityPtr vetorial(const GeomEntity& other) const override;
};

/// A new point of the plane if `spaceDim` is 2, otherwise of space.
EntityPtr makePoint(int spaceDim, Vector3 position);

/// The first `spaceDim` coordinates of `point`.
Vector3 positionOf(const GeomEntity& point, int spaceDim);

/// The angle of (x, y) from the x axis, from 0 to 2 pi; a line and -1 for the zero vector.
double polarAngleOf(Vector3 vector);

}  // namespace trv
