/*
 * Checks the base classes and placeholders of the meshes, and the records that map local to global
 * numbers. The base versions print a message and return a fallback value, so the tests compare
 * both the result and the captured text. The numbering records are driven through base pointers,
 * which shows which kinds of list each dimension overrides.
 */
#include <gmock/gmock.h>

#include "mesh/GeomMesh_Point.h"
#include "mesh/GeomMesh_Tri.h"
#include "mesh/localGlobal.h"
#include "mesh/phenGraph.h"
#include "mesh/phenMesh_Line.h"
#include "mesh/phenMesh_Tri.h"
#include "testing/Output.h"

namespace trv {
namespace {

using namespace testing;

// The result of isEmpty has three values, not two: 0, 1 and 2 are told apart here, so it cannot be
// read as a plain yes or no.
TEST(MeshBases, TellPlaceholdersFromMeshes) {
  EXPECT_EQ(GeomMesh().isEmpty(), 0);
  EXPECT_EQ(GeomMeshEmpty().isEmpty(), 1);
  EXPECT_EQ(GeomMesh_Point().isEmpty(), 2);
  EXPECT_EQ(GeomMesh_Tri().isEmpty(), 2);
  EXPECT_EQ(PhenMeshEmpty().isEmpty(), 1);
  EXPECT_EQ(phenMesh_Line().isEmpty(), 0);
  EXPECT_EQ(phenMesh_Tri().isEmpty(), 0);
  EXPECT_EQ(phenGraph().id, -1);
}

TEST(MeshBases, CountThreeNodesEvenWithoutAMesh) {
  CapturedOutput output;
  EXPECT_EQ(PhenMesh::getNumOfNodes(), 3);
  EXPECT_EQ(PhenMeshEmpty().buildPhenMesh(), 0);
  EXPECT_EQ(GeomMeshEmpty().printAll(), 0);
  EXPECT_THAT(output.takeLines(), ElementsAre("This method is not implemented yet - PhenMesh::getNumOfNodes",
                                              "This method is not implemented yet - PhenMesh::buildPhenMesh",
                                              "this is a base class - GeomMesh::printAll"));
}

TEST(NumberingRecords, HoldAListOfEachKindUpToTheirDimension) {
  using Numbers = localGlobal::Numbers;
  const struct {
    std::string name;
    void (localGlobal::*set)(std::unique_ptr<Numbers>);
    Numbers* (localGlobal::*get)() const;
  } kinds[] = {{"Verts", &localGlobal::setVerts, &localGlobal::getVerts},
               {"Edges", &localGlobal::setEdges, &localGlobal::getEdges},
               {"Faces", &localGlobal::setFaces, &localGlobal::getFaces},
               {"Volumes", &localGlobal::setVolumes, &localGlobal::getVolumes}};
  // The number is how many of the kinds above, counted from the first, the record accepts:
  // localGlobal_1D takes Verts and Edges and refuses Faces and Volumes.
  const std::pair<std::shared_ptr<localGlobal>, long> records[] = {{std::make_shared<localGlobal_0D>(), 0},
                                                                   {std::make_shared<localGlobal_1D>(), 2},
                                                                   {std::make_shared<localGlobal_2D>(), 3},
                                                                   {std::make_shared<localGlobal_3D>(), 4}};
  CapturedOutput output;
  for (const auto& [record, held] : records) {
    // The counter restarts for each record. It is raised in the test below, so inside the branches
    // it is already one higher: 1 for Verts, 4 for Volumes.
    for (long kind = 0; const auto& [name, set, get] : kinds) {
      if (kind++ < held) {
        // Null here also shows that the lists set for earlier kinds did not land in this one.
        EXPECT_EQ((*record.*get)(), nullptr);
        (*record.*set)(std::make_unique<Numbers>(1, -5));
        (*record.*set)(std::make_unique<Numbers>(1, kind));
        // The second list replaced the first, so -5 is gone.
        EXPECT_THAT((*record.*get)(), Pointee(ElementsAre(kind)));
        EXPECT_EQ(output.take(), "");
      } else {
        (*record.*set)(std::make_unique<Numbers>());
        EXPECT_EQ((*record.*get)(), nullptr);
        EXPECT_THAT(output.takeLines(), ElementsAre("this is a base class - localGlobal::set" + name,
                                                    "this is a base class - localGlobal::get" + name));
      }
    }
  }
}

TEST(NumberingRecords, OnlyThatOfAPointHoldsASingleVertex) {
  CapturedOutput output;
  localGlobal_0D point;
  EXPECT_EQ(point.getVert(), -1);
  point.setVert(7);
  EXPECT_EQ(point.getVert(), 7);
  localGlobal_1D line;
  line.setVert(7);
  // The refused vertex leaves the same -1 that a point gives before it is set.
  EXPECT_EQ(line.getVert(), -1);
  EXPECT_THAT(output.takeLines(), ElementsAre("this is a base class - localGlobal::setVerts",
                                              "this is a base class - localGlobal::getVerts"));
}

}  // namespace
}  // namespace trv
