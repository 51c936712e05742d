/*
 * Takes a geometry from its XML form through the manager to a finished mesh. The helper describes
 * two triangles, the manager builds the graph from them, and the phenomenon's generator meshes it
 * with the parameters set beforehand. The result ends up in the phenomenon's mesh map, under the
 * number in masterGeomMesh.
 */
#include <gmock/gmock.h>

#include "Drawing.h"
#include "builders/GeomManager.h"
#include "meshing/geomMeshGen_Tri.h"
#include "model/Phenomenon.h"
#include "support/Print.h"
#include "testing/Output.h"
#include "xml/XMLGeomManager.h"

namespace trv {
namespace {

/// The triangles 20 and 21, of areas 6 and 3, with the common side 11. Phenomenon 1 has both.
XMLGeomManager twoTriangles() {
  XMLGeomManager geometry;
  const auto add = [&](int id, int dimension, const std::vector<int>& children) -> XMLGeomEntity& {
    XMLGeomEntity& entity = geometry.geomEntities[id];
    entity.id = id;
    entity.structDim = dimension;
    entity.spaceDim = 2;
    entity.typ = 1;
    entity.children = children;
    if (dimension == 2) entity.extChldrn = children;
    return entity;
  };
  for (int id = 0; const auto& [x, y] : {std::pair{0, 0}, {4, 0}, {4, 3}, {6, 1}}) {
    add(id++, 0, {}).geomPar = {{"coord_x", concat(x, "e0")}, {"coord_y", concat(y, "e0")}};
  }
  // Curves 10 to 14, each from one point to another. Curve 11 joins points 1 and 2 and is listed
  // by both surfaces.
  for (int id = 10; const auto& [from, to] : {std::pair{0, 1}, {1, 2}, {2, 0}, {1, 3}, {3, 2}}) {
    add(id++, 1, {from, to});
  }
  add(20, 2, {10, 11, 12});
  add(21, 2, {11, 13, 14});
  geometry.geomGraphs[1] = {1, {20, 21}, {"-1e0", "-1e0", "9e0", "9e0"}};
  return geometry;
}

TEST(MeshingThroughTheManager, InstallsTheMeshAsTheMasterEachTime) {
  CapturedOutput output;
  Phenomenon_Pp phenomenon;
  phenomenon.geomMeshGen = std::make_unique<geomMeshGen_Tri>();
  const NameValuePairs sizes{
      {"geomTol", "0e0"}, {"maxSize_1D", "2e-1"}, {"maxSize_2D", "0e0"}, {"minSize_1D", "1e-1"}, {"minSize_2D", "0e0"}};
  ASSERT_EQ(phenomenon.geomMeshGen->setParamValues(&sizes), 1);
  phenomenon.masterGeomMesh = 5;
  // Refers to the slot in the map and not to the mesh in it, so it shows whatever mesh each run
  // puts there.
  const auto& master = phenomenon.geomMeshMap.emplace()[5] = std::make_unique<GeomMeshEmpty>();

  PhenomenonRegistry registry;
  registry.allPhens[1] = &phenomenon;
  GeomManager manager(registry);
  ASSERT_EQ(manager.buildItself(twoTriangles(), {}), 1) << output.take();

  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(manager.generateMesh(), 1);
    // The generator has given its mesh away, so the second run starts without one and must replace
    // the master of the first.
    EXPECT_EQ(phenomenon.geomMeshGen->geomMesh, nullptr);
    const auto& mesh = dynamic_cast<const GeomMesh_Tri&>(*master);
    EXPECT_EQ(mesh.id, 5);
    expectMeshOf(*phenomenon.geomGraph, mesh);
    // The areas of both triangles, 6 + 3.
    EXPECT_NEAR(areaInside(mesh), 9, 1e-12);
  }
}

}  // namespace
}  // namespace trv
