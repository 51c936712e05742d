// Builds linked entities by hand, and owns them.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geometry/Curves.h"
#include "geometry/GEFactory.h"
#include "geometry/GeomComponent.h"
#include "geometry/Points.h"
#include "testing/Output.h"

namespace trv {

// Links hold plain pointers, so the fixture keeps the entities alive until the test ends. The
// helpers build from the bottom up: points first, then curves between them, then surfaces and
// roots over the curves. Set `spaceDim` before calling them, since it picks the class that is made
// and the number of coordinates written.
class EntityFixture : public testing::Test {
 protected:
  GeomEntity* keep(EntityPtr entity) { return owned.emplace_back(std::move(entity)).get(); }

  // The id is set before the children are linked. An empty list is passed over, because
  // `setChildren` refuses one and reports it, so an entity made without children keeps its list
  // unset.
  GeomEntity* make(int structDim, int id, int type = 0, const EntityList& children = {}) {
    GeomEntity* entity = keep(GEFactory::CreatGE(structDim, spaceDim, type));
    entity->geId = id;
    if (!children.empty()) entity->setChildren(children);
    return entity;
  }

  GeomEntity* point(int id, Vector3 at) {
    GeomEntity* entity = make(0, id);
    entity->setCoord(at.x, at.y, at.z);
    return entity;
  }

  GE_1D* curve(int id, GeomEntity* from, GeomEntity* to, int type = 1, const NameValuePairs& parameters = {}) {
    auto* entity = static_cast<GE_1D*>(make(1, id, type, {from, to}));
    // The ends are linked by now, so an arc can check its parameters against them here. A refusal
    // fails the test but still returns the curve.
    EXPECT_EQ(entity->setParameters(&parameters), 1);
    return entity;
  }

  /// The radius is the distance from `from` to `center`. In the plane, only the z of `axis` counts.
  NameValuePairs arcParameters(const GeomEntity& from, Vector3 center, Vector3 axis) const {
    NameValuePairs parameters{{"radius", real(norm(positionOf(from, spaceDim) - center))}};
    addCoordinates(parameters, "center", center);
    if (spaceDim == 2) parameters.emplace_back("centerDir", real(axis.z));
    if (spaceDim == 3) addCoordinates(parameters, "centerDir", axis);
    return parameters;
  }

  GE_1D* arc(int id, GeomEntity* from, GeomEntity* to, Vector3 center, Vector3 axis) {
    return curve(id, from, to, 2, arcParameters(*from, center, axis));
  }

  GE_1D* bezier(int id, GeomEntity* from, GeomEntity* to, const std::vector<Vector3>& between) {
    // The count includes both ends: two points in `between` give 4.
    NameValuePairs parameters{{"numContrlPts", real(static_cast<double>(between.size()) + 2)}};
    addCoordinates(parameters, "", positionOf(*from, spaceDim));
    for (const Vector3 control : between) addCoordinates(parameters, "", control);
    addCoordinates(parameters, "", positionOf(*to, spaceDim));
    return curve(id, from, to, 3, parameters);
  }

  /// Segments `firstId` + 10, + 11, ... round the points `firstId`, + 1, ...
  EntityList polygon(const std::vector<Vector3>& corners, int firstId = 1) {
    EntityList points;
    EntityList sides;
    for (const Vector3 corner : corners) points.push_back(point(firstId + static_cast<int>(points.size()), corner));
    for (GeomEntity* from : points) {
      // `sides.size()` is read before the push, so it is the index of `from`, and the modulo
      // closes the ring. Three corners give 11 from 1 to 2, 12 from 2 to 3 and 13 from 3 to 1.
      sides.push_back(curve(from->geId + 10, from, points[(sides.size() + 1) % points.size()]));
    }
    return sides;
  }

  GeomEntity* surface(int id, const EntityList& exterior, const std::vector<EntityList>& holes = {}) {
    EntityList children = exterior;
    for (const EntityList& hole : holes) children.insert(children.end(), hole.begin(), hole.end());
    GeomEntity* entity = make(2, id, 0, children);
    entity->extChldrn = exterior;
    // Without holes `intChldrn` stays unset, which differs from a list that holds an empty hole.
    if (!holes.empty()) entity->intChldrn = holes;
    return entity;
  }

  /// Surface 100, curves 11 to 13, points 1 to 3.
  GeomEntity* triangle() { return surface(100, polygon({{0, 0}, {1, 0}, {0, 1}})); }

  GeomEntity* root(const EntityList& children) {
    GeomEntity* entity = keep(std::make_unique<GeomComponent>());
    entity->setChildren(children);
    return entity;
  }

  int spaceDim = 2;
  CapturedOutput output;

 private:
  static std::string real(double value) {
    std::ostringstream text;
    // Scientific notation gives the exponent that the parsing of parameters insists on, and 17
    // digits after the point bring a double back unchanged.
    text.precision(17);
    text << std::scientific << value;
    return text.str();
  }

  void addCoordinates(NameValuePairs& parameters, const std::string& prefix, Vector3 at) const {
    for (int axis = 0; axis < spaceDim; ++axis) parameters.emplace_back(prefix + '_' + "xyz"[axis], real(at[axis]));
  }

  // Growing the vector moves the smart pointers and not the entities, so pointers given out stay
  // valid.
  std::vector<EntityPtr> owned;
};

inline std::vector<int> idsOf(const EntityList& entities) {
  std::vector<int> ids;
  for (const GeomEntity* entity : entities) ids.push_back(entity->geId);
  return ids;
}

inline testing::AssertionResult isAt(const EntityPtr& point, Vector3 expected, double tolerance = 1e-12) {
  if (!point) return testing::AssertionFailure() << "no point";
  const Vector3 at = positionOf(*point, point->spaceDim);
  // A NaN coordinate makes the comparison false and so counts as a miss.
  if (norm(at - expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is at (" << at.x << ", " << at.y << ", " << at.z << ")";
}

}  // namespace trv
