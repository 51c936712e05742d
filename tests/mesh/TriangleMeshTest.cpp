/*
 * Checks the triangle mesh from single faces up to the search for a point and the cavity around
 * it. Tests build small meshes by index: vertices first, then edges between them, then faces from
 * three edges, since each step refers to the numbers given out by the one before. Deletion runs
 * the other way, faces before edges before vertices. Deleted records keep their place until
 * renumberAll closes the gaps. Much of the behaviour is visible only in printed messages, which
 * the fixture captures.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numbers>

#include "mesh/GeomMesh_Line.h"
#include "mesh/GeomMesh_Point.h"
#include "mesh/GeomMesh_Tri.h"
#include "testing/Output.h"

namespace trv {
namespace {

using namespace testing;

struct TriangleMesh : Test {
  // Starts from an empty mesh, so a test may call it repeatedly. The faces are taken by value
  // because insertFaceWithEdges rewrites the edge list it is given. A failed assertion here leaves
  // only this function, not the calling test.
  void build(const std::vector<double2>& points, const std::vector<long2>& edges, std::vector<long3> faces = {}) {
    mesh = {};
    for (const double2 point : points) mesh.insertVertexWithNodalVls(point);
    for (const long2 edge : edges) mesh.insertEdgeWithVertices(edge);
    for (long3& face : faces) ASSERT_GE(mesh.insertFaceWithEdges(face), 0);
  }

  /// Face 0 is (0, 0), (4, 0), (4, 3). Face 1 lies across its long side, edge 4, and reaches to `apex`.
  void buildPair(double2 apex = {0, 3}) {
    build({{0, 0}, {4, 0}, {4, 3}, apex}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}}, {{0, 1, 4}, {2, 3, 4}});
  }

  GeomMesh_Tri mesh;
  CapturedOutput output;
};

TEST_F(TriangleMesh, StoresAFaceCounterClockwiseHoweverItsEdgesAreGiven) {
  // Bit i of the mask turns side i around. With the six orders of the edges this makes 48 cases.
  for (int reversed = 0; reversed < 8; ++reversed) {
    long3 order{0, 1, 2};
    do {
      std::vector<long2> sides{{0, 1}, {1, 2}, {2, 0}};
      for (int i = 0; i < 3; ++i) {
        if (reversed >> i & 1) std::ranges::reverse(sides[i]);
      }
      build({{0, 0}, {4, 0}, {0, 3}}, sides);
      long3 edges = order;
      ASSERT_EQ(mesh.insertFaceWithEdges(edges), 0);
      // The first edge given stays first, and the other two follow counter-clockwise: {0, 2, 1}
      // comes back as {0, 1, 2}.
      EXPECT_THAT(edges, ElementsAre(order[0], (order[0] + 1) % 3, (order[0] + 2) % 3));
      EXPECT_EQ(mesh.getEdgesFromFace(0), edges);
      // The vertex list begins with the first stored end of the first edge. With side 0 stored as
      // (1, 0) and given first, the vertices are 1, 2, 0.
      const long first = sides[order[0]][0];
      EXPECT_THAT(mesh.getVertsFromFace(0), ElementsAre(first, (first + 1) % 3, (first + 2) % 3));
      // An edge keeps the face on its left in slot 1 and the one on its right in slot 0, so
      // turning a side around moves the face to the other slot.
      for (int i = 0; i < 3; ++i) EXPECT_EQ(mesh.getFacesFromEdge(i)[reversed >> i & 1 ? 0 : 1], 0);
      // The corner at the origin is a right angle, so the centre is the middle of the side from
      // (4, 0) to (0, 3), which is 5 long.
      EXPECT_EQ(mesh.circCents[0], (double2{2, 1.5}));
      EXPECT_EQ(mesh.circRadius[0], 2.5);
    } while (std::ranges::next_permutation(order).found);
  }
}

TEST_F(TriangleMesh, RefusesAFaceThatOverlapsAnotherOrHasNoArea) {
  // Vertex 3 lies inside the face, and vertex 4 in line with its base. Edge 0 runs with the face, edge 1 against it.
  const std::pair<long3, std::string> cases[] = {{{0, 4, 3}, "II - edge = 0"}, {{3, 0, 4}, "VI - at = -1"},
                                                 {{4, 3, 0}, "IX - at = -1"},  {{1, 5, 4}, "I - at = 1"},
                                                 {{4, 1, 5}, "V - at = 1"},    {{5, 4, 1}, "VIII - at = 1"},
                                                 {{0, 6, 7}, "IV - at = 0"}};
  for (auto [edges, reason] : cases) {
    build({{0, 0}, {4, 0}, {0, 4}, {1, 1}, {8, 0}}, {{0, 1}, {2, 1}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {1, 4}, {4, 0}},
          {{0, 1, 2}});
    EXPECT_EQ(mesh.insertFaceWithEdges(edges), -1);
    EXPECT_EQ(output.take(), "Could not insert new face - GeomMesh_Tri::insertFaceWithEdges - " + reason + "\n");
    // The refused face has a record but no circumcentre, so index 1 is out of range here.
    EXPECT_EQ(mesh.computePointFaceCCAtrib({}, 1), -1);
    EXPECT_EQ(output.take(), "face index is outside circCents vector size - GeomMesh_Tri::computePointFaceCCAtrib\n");
    // The record stays, and deleting it takes nothing from the face that was there first.
    EXPECT_EQ(mesh.deleteFace(1), 1);
    EXPECT_THAT(mesh.getFacesFromVert(1), ElementsAre(0));
    EXPECT_THAT(mesh.getFacesFromEdge(0), ElementsAre(-1, 0));
  }
}

TEST_F(TriangleMesh, AnswersQuestionsAboutAFaceAndItsNeighbours) {
  buildPair();
  // Neighbours come in the order of the face's edges 0, 1 and 4; only edge 4 has a face beyond it.
  EXPECT_THAT(mesh.getFacesFromFace(0), ElementsAre(-1, -1, 1));
  EXPECT_THAT(mesh.getFacesFromVert(2), ElementsAre(0, 1));
  EXPECT_EQ(mesh.getVertFromEdgeOnFace(4, 1), 3);
  EXPECT_EQ(mesh.getEdgeFromVertOnFace(1, 0), 4);
  EXPECT_EQ(mesh.computeFaceArea(1), 6);
  EXPECT_EQ(mesh.computeFaceBarycenter(0), (double2{8.0 / 3, 1}));
  EXPECT_EQ(mesh.computePointEdgeAtrib({1, 1}, 0), -1);
  // The test is against the whole line through the edge: x = 9 is far past its end at 4 and still
  // gives 0.
  EXPECT_EQ(mesh.computePointEdgeAtrib({9, 0}, 0), 0);
  // The circle has centre (2, 1.5) and radius 2.5, so (0, 3) lies exactly on it and counts as
  // inside.
  EXPECT_EQ(mesh.computePointFaceCCAtrib({0, 3}, 0), 1);
  EXPECT_EQ(mesh.computePointFaceCCAtrib({0, 3.001}, 0), 0);

  double s = 0, t = 0;
  // The two points are the ends of a segment, not a start and a direction. From (1, 3) to (1, -1)
  // it meets the edge at (1, 0), which is 1/4 along the edge (s) and 3/4 along the segment (t).
  EXPECT_EQ(mesh.computeEdgeVectorIntrsAtrb(0, {1, 3}, {1, -1}, s, t), 1);
  EXPECT_THAT(std::pair(s, t), Pair(0.25, 0.75));
  // This segment stops at y = 1, before the edge; the next one lies along it and has no single
  // crossing.
  EXPECT_EQ(mesh.computeEdgeVectorIntrsAtrb(0, {1, 3}, {1, 1}, s, t), 0);
  EXPECT_EQ(mesh.computeEdgeVectorIntrsAtrb(0, {1, 0}, {2, 0}, s, t), 0);

  mesh.deleteFace(1);
  // Writing a coordinate directly does not touch the stored circles, so they have to be computed
  // again. The deleted face is still in the list when that happens.
  mesh.nodalVls[2] = {4, 4};
  mesh.computeAllFaceCircCenters();
  EXPECT_EQ(mesh.circCents[0], (double2{2, 2}));
}

TEST_F(TriangleMesh, ListsEveryNeighbourByItsPolarAngle) {
  // Vertex 5 is too close to the direction of vertex 2 for an angle to tell them apart; 6 is in that of vertex 4.
  build({{0, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, 1e-30}, {2, 0}},
        {{0, 1}, {2, 0}, {0, 3}, {0, 4}, {0, 5}, {0, 6}});
  EXPECT_THAT(mesh.getVertsFromVert(0), ElementsAre(4, 3, 5, 2, 1));
  for (long edge = 0; edge < 4; ++edge) {
    // The angle is measured at vertex 0 whichever end of the edge it is, and runs from 0 up to
    // below a full turn: edge 0 points down and gives 3π/2.
    EXPECT_DOUBLE_EQ(mesh.computePangle(0, edge), (3 - edge) * std::numbers::pi / 2);
  }
}

TEST_F(TriangleMesh, SwapsOnlyTheDiagonalOfAStrictlyConvexPair) {
  // Swapping would join (4, 0) to the apex, leaving (4, 3) on the new edge or on the wrong side of
  // it.
  for (const double2 apex : {double2{4, 5}, {5, 9}}) {  // a straight and a reflex angle at (4, 3)
    buildPair(apex);
    EXPECT_EQ(mesh.swapEdge(4), -1);
    EXPECT_THAT(mesh.faceFlags, ElementsAre(0, 0));
  }
  buildPair();
  // Edge 0 has a face on one side only, so there is no pair to swap in.
  EXPECT_EQ(mesh.swapEdge(0), -1);
  ASSERT_EQ(mesh.swapEdge(4), 5);
  EXPECT_THAT(mesh.getVertsFromEdge(5), ElementsAre(1, 3));
  // The swap adds edge 5 and faces 2 and 3 instead of reusing the old records, so indices held for
  // the old ones no longer name anything.
  EXPECT_THAT(mesh.faceEdge, ElementsAre(Each(-1), Each(-1), long3{5, 1, 2}, long3{5, 3, 0}));
  // Edge 4 leaves a -1 in the list of vertex 0, which readers must skip.
  EXPECT_THAT(mesh.getEdgesFromVert(0), ElementsAre(0, 3, -1));
}

TEST_F(TriangleMesh, RenumberingKeepsTheFlagsAndTakesThePointAndLineMeshesAlong) {
  buildPair();
  const auto point = std::make_shared<GeomMesh_Point>();
  const auto line = std::make_shared<GeomMesh_Line>();
  point->globalVertex = 3;
  line->locGlbVerts = {0, 2};
  line->locGlbEdges = {4};
  // The empty second entries check that renumbering passes over missing meshes.
  mesh.pointMeshes = {point, {}};
  mesh.lineMeshes = {line, {}};
  mesh.vertFlags[3] = meshFlag::onPoint;
  mesh.edgeFlags[4] = meshFlag::onCurve;
  mesh.markFaceOutside(1);

  EXPECT_EQ(mesh.deleteEdge(0), -1);
  EXPECT_EQ(mesh.deleteVertex(1), -1);
  mesh.deleteFace(0);
  // Deleting edge 1 a second time does no harm and returns its number again.
  for (const long edge : {0, 1, 1}) EXPECT_EQ(mesh.deleteEdge(edge), edge);
  EXPECT_EQ(mesh.deleteVertex(1), 1);
  ASSERT_EQ(mesh.renumberAll(), 1);
  ASSERT_EQ(mesh.printAll(), 1);
  EXPECT_EQ(output.take(),
            "Could not delete edge: it's attached to a face - GeomMesh_Tri::deleteEdge\n"
            "Could not delete vertex: it's attached to an edge - GeomMesh_Tri::deleteVertex\n"
            "Faceeeeeeeeeeeeeeeeeeee - GeomMesh_Tri::renumFaces\n"
            "Edgeeeeeeeeeeeeee - GeomMesh_Tri::renumEdges\n"
            "Verticessssssssssssss - GeomMesh_Tri::renumVertices\n"
            "face-edge:  \n"
            "       face.0::  edge.1 = 0 - edge.2 = 1 - edge.3 = 2\n"
            "edge-vert:  \n"
            "      edge.0:: vert.1 = 1 - vert.2 = 2\n"
            "      edge.1:: vert.1 = 2 - vert.2 = 0\n"
            "      edge.2:: vert.1 = 0 - vert.2 = 1\n"
            "vert-coord:  \n"
            "      vert.0:: coord.x = 0 - coord.y = 0\n"
            "      vert.1:: coord.x = 4 - coord.y = 3\n"
            "      vert.2:: coord.x = 0 - coord.y = 3\n"
            "vert-edge\n"
            "     vert.0::\n              edge(0) = 1\n              edge(1) = 2\n"
            "     vert.1::\n              edge(0) = 0\n              edge(1) = 2\n"
            "     vert.2::\n              edge(0) = 0\n              edge(1) = 1\n"
            "edge-face\n"
            "     edge.0:: face.1 = -1 - face.2 = 0\n"
            "     edge.1:: face.1 = -1 - face.2 = 0\n"
            "     edge.2:: face.1 = -1 - face.2 = 0\n");
  EXPECT_THAT(mesh.vertFlags, ElementsAre(0, 0, meshFlag::onPoint));
  EXPECT_THAT(mesh.edgeFlags, ElementsAre(0, 0, meshFlag::onCurve));
  EXPECT_THAT(mesh.faceFlags, ElementsAre(meshFlag::outside));
  // Vertices 0, 2 and 3 became 0, 1 and 2, and edges 2, 3 and 4 became 0, 1 and 2, so the point
  // and line meshes must follow.
  EXPECT_EQ(point->globalVertex, 2);
  EXPECT_THAT(line->locGlbVerts, ElementsAre(0, 1));
  EXPECT_THAT(line->locGlbEdges, ElementsAre(2));
}

TEST_F(TriangleMesh, LocatesAPointOrSaysWhereTheWalkEnded) {
  std::vector<long> border;
  EXPECT_EQ(mesh.printAll(), 0);
  EXPECT_EQ(mesh.buildAffectedRegion({}, border), 0);
  EXPECT_THAT(output.takeLines(), ElementsAre("faceEdge is empty - GeomMesh_Tri::printAll",
                                              "no face was found containing point - GeomMesh_Tri::findFaceWithPoint",
                                              "face search failed - GeomMesh_Tri::buildAffectedRegion"));
  buildPair();
  // The point is the middle of edge 4, shared by both faces. The printed values are 6, 6 and 0,
  // and as zero counts as inside, face 0 keeps it.
  EXPECT_EQ(mesh.findFaceWithPoint({2, 1.5}), 0);
  EXPECT_THAT(output.takeLines(), ElementsAre("face = 0 - ptx = 2 - pty = 1.5 - res = 6", "      p0x = 0 - pt0y = 0",
                                              "      p1x = 4 - pt1y = 0", "      p2x = 4 - pt2y = 3",
                                              "                        res = 6", "                        res = 0"));
  EXPECT_EQ(mesh.findFaceWithPoint({1, 2}), 1);
  // The walk leaves through edge 1, which has no face on its far side.
  EXPECT_EQ(mesh.findFaceWithPoint({9, 1}), -1);
  EXPECT_EQ(output.takeLines().back(), "no face was found connected to edge II - GeomMesh_Tri::findFaceWithPoint");
  EXPECT_EQ(mesh.findFaceWithPoint({std::nan(""), 1}), -1);
  EXPECT_EQ(output.takeLines().back(), "no face was found containing point - GeomMesh_Tri::findFaceWithPoint");

  // So small that the walk takes every edge for parallel.
  for (double2& point : mesh.nodalVls) point = point * 1e-9;
  EXPECT_EQ(mesh.findFaceWithPoint({1e-9, 2e-9}), 1);
}

TEST_F(TriangleMesh, ACavityTakesTheFacesWhoseCirclesHoldThePoint) {
  buildPair({1.5, 2});
  std::vector<long> border;
  // The point lies in face 0 and also inside the circle of face 1, so both go. Their common edge 4
  // is marked deleted and the four outer edges form the border.
  ASSERT_EQ(mesh.buildAffectedRegion({2, 1}, border), 1);
  EXPECT_THAT(border, ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(mesh.edgeFlags, ElementsAre(0, 0, 0, 0, meshFlag::deleted));

  buildPair({-30, 40});
  mesh.markFaceOutside(1);
  border = {99};
  ASSERT_EQ(mesh.buildAffectedRegion({3.9, 0.1}, border), 1);
  // Border edges are appended, so 99 stays. The circle of face 1 misses the point, which makes
  // edge 4 part of the border.
  EXPECT_THAT(border, ElementsAre(99, 0, 1, 4));
  // Face 1 was marked outside before the call and comes back ordinary, so callers cannot count on
  // that mark surviving.
  EXPECT_THAT(mesh.faceFlags, ElementsAre(meshFlag::deleted, meshFlag::ordinary));
}

}  // namespace
}  // namespace trv
