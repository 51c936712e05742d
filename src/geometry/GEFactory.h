// Makes the entity that a description's dimensions and curve type stand for.
#pragma once

#include "geometry/GeomEntity.h"
#include "support/Singleton.h"

namespace trv {

class GEFactory : public Singleton<GEFactory> {
 public:
  static constexpr int segmentType = 1;
  static constexpr int arcType = 2;
  static constexpr int bezierType = 3;

  /// `curveType` matters only for curves in the plane and in space. The caller sets `geId`, and `spaceDim` if it is 1.
  static EntityPtr CreatGE(int structDim, int spaceDim, long curveType);
};

}  // namespace trv
