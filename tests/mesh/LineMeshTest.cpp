/*
 * Checks a line mesh whose edges join consecutive vertices, through a fixture that each test gets
 * fresh. Lookups by local and global id come first, then refused edits, then deletions followed by
 * renumbering. The captured output is compared as a whole, so an extra message fails a test too.
 */
#include <gmock/gmock.h>

#include "mesh/GeomMesh_Line.h"
#include "testing/Output.h"

namespace trv {
namespace {

using namespace testing;

/// A closed line of four vertices: the first and the last are the same global one.
struct LineMesh : Test {
  LineMesh() {
    for (const double2 point : {double2{0, 0}, {3, 4}, {5, 0}, {0, 0}}) line.insertVertexWithNodalVls(point);
    for (long i = 0; i < 3; ++i) line.insertEdgeWithVertices({i, i + 1});
    // Local ids, global vertex ids and global edge ids share no number, so a lookup that mixes
    // them up gives a visibly wrong result.
    line.locGlbVerts = {10, 11, 12, 10};
    line.locGlbEdges = {20, 21, 22};
  }

  GeomMesh_Line line;
  CapturedOutput output;
};

TEST_F(LineMesh, FindsNeighboursByLocalAndGlobalIds) {
  EXPECT_THAT(line.getVertsFromVert(0), ElementsAre(1, -1));
  EXPECT_THAT(line.getGlIdVertsFromVert(2), ElementsAre(11, 10));
  EXPECT_THAT(line.getEdgesGlIdFromVert(3), ElementsAre(22, -1));
  EXPECT_THAT(line.getEdgesFromEdge(1), ElementsAre(0, 2));
  EXPECT_THAT(line.getEdgesGlIdFromEdge(0), ElementsAre(-1, 21));
  EXPECT_EQ(line.getOtherEdgeGlIdForThisVertexLocId(1, 1), 20);
  // Global vertex 10 stands at local 0 and 3; the first match is returned.
  EXPECT_EQ(line.getLocalVertexIndexFromGlobal(10), 0);
  EXPECT_EQ(line.getLocalEdgeIndexFromGlobal(22), 2);
  EXPECT_EQ(line.computeEdgeLength(0), 5);
  // The normal is the edge vector (3, 4) turned a quarter to the left, and keeps its length of 5.
  EXPECT_EQ(line.computeEdgeNormal(0), (double2{-4, 3}));
}

TEST_F(LineMesh, RefusesWhatIsNotThereOrStillInUse) {
  const long deleted = line.deleteVertex(line.insertVertexWithNodalVls({}));
  for (const long vertex : {deleted, 5L, -1L}) EXPECT_EQ(line.insertEdgeWithVertices({0, vertex}), -1);
  EXPECT_EQ(line.edgeVert.size(), 3);
  EXPECT_EQ(line.deleteVertex(3), -1);
  EXPECT_EQ(line.getLocalVertexIndexFromGlobal(20), -1);
  EXPECT_EQ(line.getLocalEdgeIndexFromGlobal(10), -1);
  EXPECT_THAT(output.takeLines(),
              ElementsAre("Could not delete vertex 3. It is attached to an existent edge - GeomMesh_Line::deleteVertex",
                          "could not find global index - glInd = 20 - GeomMesh_Line::getLocalVertexIndexFromGlobal",
                          "could not find global index - glInd = 10 - GeomMesh_Line::getLocalEdgeIndexFromGlobal"));
}

TEST_F(LineMesh, AThirdEdgeDisplacesTheSecondForGood) {
  EXPECT_EQ(line.insertEdgeWithVertices({1, 3}), 3);
  line.deleteEdge(1);
  // Edge 3 took the slot of edge 1 at vertex 1, so deleting edge 1 must not clear it.
  EXPECT_THAT(line.getEdgesFromVert(1), ElementsAre(0, 3));
}

TEST_F(LineMesh, RenumberingKeepsEachEntityWithItsGlobalId) {
  line.deleteEdge(0);
  // The edge goes first, because a vertex still attached to an edge is refused.
  line.deleteVertex(0);
  ASSERT_EQ(line.renumberAll(), 1);
  EXPECT_THAT(line.edgeVert, ElementsAre(long2{0, 1}, long2{1, 2}));
  EXPECT_THAT(line.vertEdge, ElementsAre(long2{-1, 0}, long2{0, 1}, long2{1, -1}));
  EXPECT_EQ(line.getVertexNodalVls(0), (double2{3, 4}));
  EXPECT_THAT(line.locGlbVerts, ElementsAre(11, 12, 10));
  EXPECT_THAT(line.locGlbEdges, ElementsAre(21, 22));
}

}  // namespace
}  // namespace trv
