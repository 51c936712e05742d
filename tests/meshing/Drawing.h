// Builds a planar geometry for a test, and checks a mesh of it.
#pragma once

#include <utility>
#include <vector>

#include "geometry/GeomComponent.h"
#include "geometry/GeomGraph.h"
#include "mesh/GeomMesh_Line.h"
#include "mesh/GeomMesh_Tri.h"

namespace trv {

class Drawing {
 public:
  explicit Drawing(boundingBox box = {-10, -10, 20, 20});

  GeomEntity* point(double2 position);
  GeomEntity* segment(GeomEntity* from, GeomEntity* to);
  /// `sense` is 1 for counter-clockwise, -1 for clockwise.
  GeomEntity* arc(GeomEntity* from, GeomEntity* to, double2 center, double sense);
  GeomEntity* bezier(GeomEntity* from, const std::vector<double2>& innerControlPoints, GeomEntity* to);
  EntityList polygon(const std::vector<double2>& corners);
  /// A top-level surface, with copies of its own of all curves and points. Each loop lists its curves in order.
  GeomEntity* surface(const EntityList& outline, const std::vector<EntityList>& holes = {});

  GeomGraph graph;

 private:
  GeomEntity* add(int dimension, int curveType, const EntityList& children);
  GeomEntity* copyOf(GeomEntity* entity, EntityMap& copies);

  GeomComponent root;
  std::vector<EntityPtr> entities;
};

const GeomMesh_Line& lineMeshOf(const GeomEntity& curve);

/// Expects faces of positive area that leave no gap in the box, whose corners are the first four vertices.
void expectTiling(const GeomMesh_Tri& mesh);

/// Expects that the faces tile the box, that each piece of each curve is the edge that its line mesh names, and that
/// the faces not marked outside cover what the sampled outlines enclose, less the holes.
void expectMeshOf(const GeomGraph& graph, const GeomMesh_Tri& mesh);

double areaInside(const GeomMesh_Tri& mesh);

}  // namespace trv
