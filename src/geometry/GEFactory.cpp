/*
 * Chooses a concrete class by structural dimension, then by space dimension and, for curves in the
 * plane or in space, by curve type. A combination that has no class prints a message and gives
 * null.
 */
#include "geometry/GEFactory.h"

#include "geometry/Arcs.h"
#include "geometry/BezierCurves.h"
#include "geometry/Curves.h"
#include "geometry/Points.h"
#include "geometry/Surfaces.h"
#include "geometry/Volumes.h"
#include "support/Print.h"

namespace trv {
namespace {

// Replaces the base's initial `curveType` of -1; callers that pass no type get 0.
template <class Entity>
EntityPtr make(int curveType = 0) {
  EntityPtr entity = std::make_unique<Entity>();
  entity->curveType = curveType;
  return entity;
}

// The argument is compared as a long and the matching constant is stored, so a large value is
// never narrowed into a valid type.
template <class Straight, class Circular, class Bezier>
EntityPtr makeCurve(long curveType, const char* unknownType) {
  if (curveType == GEFactory::segmentType) return make<Straight>(GEFactory::segmentType);
  if (curveType == GEFactory::arcType) return make<Circular>(GEFactory::arcType);
  if (curveType == GEFactory::bezierType) return make<Bezier>(GEFactory::bezierType);
  return fail(unknownType);
}

}  // namespace

EntityPtr GEFactory::CreatGE(int structDim, int spaceDim, long curveType) {
  switch (structDim) {
    case 0:
      if (spaceDim == 1) return make<GE_0D_1D>();
      if (spaceDim == 2) return make<GE_0D_2D>();
      if (spaceDim == 3) return make<GE_0D_3D>();
      return fail("unknown spdDim A - GEFactory::CreatGE");
    case 1:
      // The requested type is ignored here: asking for 2 still gives a curve whose `curveType` is
      // 0.
      if (spaceDim == 1) return make<GE_1D_1D>();
      if (spaceDim == 2) {
        return makeCurve<GE_1D_2D, AR_1D_2D, SP_1D_2D>(curveType, "unknown type A - GEFactory::CreatGE");
      }
      if (spaceDim == 3) {
        // CreatGE(1, 3, 2) arrives here, matches `arcType` and returns an AR_1D_3D with
        // `curveType` 2.
        return makeCurve<GE_1D_3D, AR_1D_3D, SP_1D_3D>(curveType, "unknown type B - GEFactory::CreatGE");
      }
      return fail("unknown spdDim B - GEFactory::CreatGE");
    case 2:
      if (spaceDim == 2) return make<GE_2D_2D>();
      if (spaceDim == 3) return make<GE_2D_3D>();
      return fail("unknown spdDim C - GEFactory::CreatGE");
    case 3:
      if (spaceDim == 3) return make<GE_3D_3D>();
      return fail("unknown spdDim D - GEFactory::CreatGE");
    default:
      return fail("unknown strutDim - GEFactory::CreatGE");
  }
}

}  // namespace trv
