/*
 * Tests how geometry graphs are built for phenomena, from a description in memory and from an
 * older text format. The fixture describes three phenomena over two triangles; a test changes that
 * description, builds, and then looks at the graphs, the sharing sets or the printed lines. A part
 * shared by two phenomena has to be one object in both graphs, so sharing is checked by pointer
 * and not by id. A failed build returns 0 and gives its reason in the last printed line, so the
 * captured output is part of the result. The lookup by phenomenon reads the finished graph and
 * needs a build first.
 */
#include "builders/GeomManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numbers>

#include "model/Phenomenon.h"
#include "support/Print.h"
#include "testing/Output.h"
#include "testing/ScratchDirectory.h"
#include "xml/Records.h"
#include "xml/XMLGeomManager.h"

namespace trv {
namespace {

using testing::ElementsAre;
using Ids = std::vector<int>;

// Keeps order and repeats, so the closed curve 16 gives 5, 5.
Ids idsOf(const EntityList& entities) {
  Ids ids;
  for (const GeomEntity* entity : entities) ids.push_back(entity->geId);
  return ids;
}

/// Three phenomena over two triangles, 100 and 101, with the common side 12. Triangle 100 has a hole of one closed
/// curve.
///
///   3 --15-- 4
///   | \      |
///   13  12   14
///   |      \ |
///   1 --11-- 2
class Manager : public testing::Test {
 protected:
  Manager() {
    for (const auto [id, x, y] : {std::array{1, 0, 0}, {2, 9, 0}, {3, 0, 9}, {4, 9, 9}, {5, 1, 1}}) {
      // A description holds numbers as text, so point 2 gets coord_x "9e0" and coord_y "0e0".
      describe(0, id, {}).geomPar = {{"coord_x", concat(x, "e0")}, {"coord_y", concat(y, "e0")}};
    }
    for (const auto [id, from, to] :
         {std::array{11, 1, 2}, {12, 2, 3}, {13, 3, 1}, {14, 2, 4}, {15, 3, 4}, {16, 5, 5}}) {
      describe(1, id, {from, to});
    }
    describe(2, 100, {11, 12, 13, 16}).extChldrn = {11, 12, 13};
    // The outer list is of holes, the inner one of the curves around a hole.
    geometry.geomEntities[100].intChldrn = {{16}};
    describe(2, 101, {12, 14, 15}).extChldrn = {12, 14, 15};

    for (const int id : {1, 2, 3}) {
      // A std::map does not move its elements when others are added, so this address stays good
      // while the loop goes on.
      registry.allPhens[id] = &phenomena[id];
      phenomena[id].geomMeshGen = std::make_unique<GeomMeshGenerator>();
      // Generators have the ids 21 to 23 and graphs 31 to 33, apart from the phenomena's 1 to 3,
      // so a test can tell by which id a map is keyed.
      phenomena[id].geomMeshGen->id = 20 + id;
      records[id] = std::make_shared<XMLPhenomenon>();
      XMLGeomGraph& graph = geometry.geomGraphs[id];
      graph.id = 30 + id;
      graph.geomRel = {100};
      graph.box = {"-1e0", "-2e0", "1e1", "2e1"};
    }
  }

  // Replaces whatever stood under the id, with its parameters and boundary lists, so a second call
  // starts from a blank entity. The returned reference lets the caller add what the arguments
  // leave out.
  XMLGeomEntity& describe(int structDim, int id, const Ids& children) {
    XMLGeomEntity& entity = geometry.geomEntities[id] = {};
    entity.structDim = structDim;
    entity.spaceDim = 2;
    entity.code = 0;
    entity.typ = 1;
    entity.id = id;
    entity.children = children;
    return entity;
  }

  // The record of phenId alone lists the entity, while the geometry's sets get both directions.
  // Sharing 12 between 1 and 2 gives {1, 12} the partner 2, and {2, 12} the partner 1.
  void share(int phenId, int otherId, int entityId) {
    records[phenId]->geomMeshShring[otherId].push_back(entityId);
    geometry.geomMeshShring[{phenId, entityId}].insert(otherId);
    geometry.geomMeshShring[{otherId, entityId}].insert(phenId);
  }

  int build() { return manager.buildItself(geometry, records); }
  // Needs a build that gave this phenomenon a graph. The result is null for an entity that the
  // graph does not have.
  GeomEntity* find(int phenId, int entityId) { return phenomena[phenId].geomGraph->findGeomEntity(entityId); }

  /// The branch is as described, in order, linked both ways, and the one that the graph's index names.
  void expectWhole(int phenId, GeomEntity& entity) {
    SCOPED_TRACE(concat("phenomenon ", phenId, ", entity ", entity.geId));
    const XMLGeomEntity& description = geometry.geomEntities.at(entity.geId);
    EXPECT_EQ(find(phenId, entity.geId), &entity);
    // A link that occurs twice has to be there twice from both ends: curve 16 has point 5 as both
    // of its children, so 5 has to name 16 twice among its parents. For a shared entity this loop
    // also reaches parents in the graph of another phenomenon.
    for (GeomEntity* parent : *entity.parents) {
      EXPECT_EQ(std::ranges::count(*parent->children, &entity), std::ranges::count(*entity.parents, parent));
    }
    // Points end the recursion here, before their children are read.
    if (entity.structDim == 0) return;
    EXPECT_EQ(idsOf(*entity.children), description.children);
    for (GeomEntity* child : *entity.children) {
      EXPECT_THAT(*child->parents, testing::Contains(&entity));
      expectWhole(phenId, *child);
    }
    if (entity.structDim == 1) return;
    // The boundary lists have to hold the same objects as the children, not copies with equal ids.
    // For surface 100 that is 11, 12, 13 from the exterior and then 16 from the hole. One curve of
    // one hole is taken, which is as much as the fixture describes.
    EntityList boundaries = *entity.extChldrn;
    if (entity.intChldrn) boundaries.push_back(entity.intChldrn->at(0).at(0));
    EXPECT_EQ(boundaries, *entity.children);
  }

  XMLGeomManager geometry;
  GeomManager::PhenomenonRecords records;
  std::map<int, Phenomenon_Pp> phenomena;
  // Holds pointers into phenomena and is handed to manager. Members are destroyed in reverse
  // order, so it has to stand between the two.
  PhenomenonRegistry registry;
  GeomManager manager{registry};
  CapturedOutput output;
};

struct SharingCase {
  const char* name;
  // Phenomenon id finds its surface at index id - 1.
  Ids surfaces;                           ///< Of phenomena 1, 2 and 3.
  std::vector<std::array<int, 3>> links;  ///< Phenomenon, other phenomenon, entity.
  Ids commonToTwo;                        ///< What 1 and 2 then have in common.
  Ids commonToThree;                      ///< What 1 and 3 have.
};
// PrintToStringParamName makes the test's name out of this text, so a case name has to be unique
// and made of letters and digits.
void PrintTo(const SharingCase& sharing, std::ostream* out) { *out << sharing.name; }

class Sharing : public Manager, public testing::WithParamInterface<SharingCase> {};

TEST_P(Sharing, LeavesEveryGraphWhole) {
  const SharingCase& sharing = GetParam();
  for (const int id : {1, 2, 3}) geometry.geomGraphs[id].geomRel = {sharing.surfaces[id - 1]};
  for (const auto [phenId, otherId, entityId] : sharing.links) share(phenId, otherId, entityId);
  ASSERT_EQ(build(), 1) << output.take();

  for (const int id : {1, 2, 3}) expectWhole(id, *phenomena[id].geomGraph->root->children->at(0));
  const auto commonWith = [&](int otherId) {
    Ids common;
    for (const auto& [id, primary] : manager.entities) {
      // The first test keeps out ids that neither graph has, where null would equal null. Equal
      // ids are not enough: in "Nothing", phenomena 1 and 2 both have surface 100, but as separate
      // copies, so nothing is common.
      if (find(1, id) && find(1, id) == find(otherId, id)) common.push_back(id);
    }
    return common;
  };
  EXPECT_EQ(commonWith(2), sharing.commonToTwo);
  EXPECT_EQ(commonWith(3), sharing.commonToThree);
}

// Surface 100 with all that lies below it. It has to be defined before the cases, which copy it
// while the file's constants are set up in order.
const Ids wholeTriangle{1, 2, 3, 5, 11, 12, 13, 16, 100};
// Sharing carries over from one pair to the next. In "SurfaceOfThree" the links join 1 with 2 and
// 3 with 2, yet 1 and 3 must end up with the same surface. In "SurfaceAndOneOfItsCurves"
// phenomenon 3 shares curve 12 with 2, whose triangle is that of 1, so 1 and 3 have 2, 3 and 12 in
// common. The one link of "Nothing" joins a phenomenon to itself and has no effect.
const SharingCase sharingCases[] = {
    {"Nothing", {100, 100, 101}, {{1, 1, 100}}, {}, {}},
    {"Surface", {100, 100, 100}, {{1, 2, 100}, {2, 1, 100}}, wholeTriangle, {}},
    {"Curve", {100, 101, 101}, {{1, 2, 12}}, {2, 3, 12}, {}},
    {"ClosedCurveOfAHole", {100, 100, 101}, {{2, 1, 16}}, {5, 16}, {}},
    {"Origin", {100, 101, 101}, {{1, 2, 2}}, {2}, {}},
    {"PiecesAndThenTheWhole", {100, 100, 101}, {{1, 2, 1}, {1, 2, 12}, {1, 2, 100}}, wholeTriangle, {}},
    {"SurfaceOfThree", {100, 100, 100}, {{1, 2, 100}, {3, 2, 100}}, wholeTriangle, wholeTriangle},
    {"CurveOfThree", {100, 101, 101}, {{2, 1, 12}, {3, 2, 12}}, {2, 3, 12}, {2, 3, 12}},
    {"PointOfThree", {100, 101, 100}, {{1, 2, 3}, {3, 1, 3}}, {3}, {3}},
    {"SurfaceAndOneOfItsCurves", {100, 100, 101}, {{1, 2, 100}, {3, 2, 12}}, wholeTriangle, {2, 3, 12}}};
INSTANTIATE_TEST_SUITE_P(Manager, Sharing, testing::ValuesIn(sharingCases), testing::PrintToStringParamName());

TEST_F(Manager, GivesEachPhenomenonItsGraphAndSeparateCopiesOfEachTopLevelEntity) {
  geometry.geomGraphs[2].geomRel = {100, 101};
  // An isolated point has to be among the children as well as in isolChldrn.
  geometry.geomEntities[101].children.push_back(5);
  geometry.geomEntities[101].isolChldrn = {{5}};
  ASSERT_EQ(build(), 1);

  EXPECT_EQ(phenomena[2].geomGraph, manager.graphs.at(2));
  EXPECT_EQ(phenomena[2].geomGraph->graphId, 32);
  // Boxes are kept by the id of the mesh generator, here 22, while graphs are kept by that of the
  // phenomenon.
  const boundingBox box = manager.boxes.at(22);
  EXPECT_THAT((std::array{box.x0, box.y0, box.x1, box.y1}), ElementsAre(-1, -2, 10, 20));
  EXPECT_EQ(manager.phensByGen.at(22), &phenomena[2]);
  // Within one graph the two surfaces do not share their common side: 12 exists once under each of
  // them, and the index names the copy under 100.
  EXPECT_EQ(find(2, 12), find(2, 100)->children->at(1));
  EXPECT_NE(find(2, 12), find(2, 101)->children->at(0));
  EXPECT_THAT(find(2, 101)->isolChldrn->at(0), ElementsAre(find(2, 101)->children->back()));
  // From (9, 0) to (9, 9).
  EXPECT_EQ(find(2, 14)->length(), 9.0);
}

TEST_F(Manager, TracesTheBuildWithCopyIdsInOrderOfConstruction) {
  // Everything that is built takes a copy id, so just the closed curve and its point stay, which
  // keeps the numbers below small.
  std::erase_if(geometry.geomEntities, [](const auto& entry) { return entry.first != 5 && entry.first != 16; });
  geometry.geomEntities[16].typ = 2;
  // The centre (0, 1) is at distance 1 from point 5 at (1, 1), which agrees with the radius.
  geometry.geomEntities[16].geomPar = {
      {"radius", "1e0"}, {"center_x", "0e0"}, {"center_y", "1e0"}, {"centerDir", "1e0"}};
  // Describing 100 anew drops its exterior boundary, hence the external size of 0 in the trace.
  describe(2, 100, {16}).intChldrn = {{16}};
  // The graph is copied into the new list before the assignment clears the map.
  geometry.geomGraphs = {{1, geometry.geomGraphs[1]}};
  // The counter is static and goes on from test to test; without this the ids would depend on what
  // ran before.
  GeomEntity::popl = 0;
  ASSERT_EQ(build(), 1);

  // Primary: point 0, arc 1, its centre 2, surface 3. Copies: root 4, surface 5, arc 6, its centre 7, point 8.
  const std::string point = std::string(27, ' ') + "point geId = 5 - geCopyId = 8 - sGeomManager::printGe ";
  EXPECT_EQ(output.takeLines(),
            (Lines{"building itself - GeomManager::buildItself",
                   "size of internal boundaries vector = 1 - GeomManager::buildItself",
                   "size of internal children vector = 1 - GeomManager::buildItself",
                   "external children size = 0 - geId = 100 - geCopyId = 3 - GeomManager::buildGeomEntDeepCopy",
                   "intternal children size = 1 - geId = 100 - geCopyId = 3 - GeomManager::buildGeomEntDeepCopy",
                   "internal children vector size = 1 - GeomManager::buildGeomEntDeepCopy",
                   "root Id = -1 - root copyId = 4 - GeomManager::printGeomGraphs",
                   "           surface geId = 100 - geCopyId = 5 - GeomManager::printGe ", "               children:",
                   "                   curve geId = 16 - geCopyId = 6 - GeomManager::printGe ",
                   "                       children:", point, point}));
}

TEST_F(Manager, ExtendsSharingToSubEntitiesAndLosesNone) {
  // Curve 12 is shared by itself and again as a side of 100. Both links have to end in one
  // consistent set.
  share(1, 2, 12);
  share(1, 2, 100);
  share(2, 3, 100);
  share(1, 3, 13);
  ASSERT_EQ(build(), 1);
  EXPECT_THAT(manager.sharingSets.at({1, 100}), ElementsAre(2));
  EXPECT_THAT(manager.sharingSets.at({1, 11}), ElementsAre(2));
  EXPECT_THAT(manager.sharingSets.at({2, 5}), ElementsAre(1, 3));
  // Partner 1 comes from the link on curve 13 itself, and partner 2 from the one on surface 100,
  // of which 13 is a side.
  EXPECT_THAT(manager.sharingSets.at({3, 13}), ElementsAre(1, 2));
  // The phenomenon keeps the entities as they were listed for it, without the sub-entities that
  // the sets gain.
  EXPECT_THAT(phenomena[1].meshSharing.at(2), ElementsAre(12, 100));
}

TEST_F(Manager, SharesTheIsolatedPointOfASurface) {
  geometry.geomEntities[101].children.push_back(5);
  geometry.geomEntities[101].isolChldrn = {{5}};
  for (const int id : {1, 2}) geometry.geomGraphs[id].geomRel = {101};
  share(1, 2, 101);
  ASSERT_EQ(build(), 1) << output.take();
  EXPECT_EQ(find(2, 5), find(1, 5));
  // The list of isolated points has to follow when the branch is replaced by the shared one.
  EXPECT_THAT(find(2, 101)->isolChldrn->at(0), ElementsAre(find(1, 5)));
  for (const int id : {2, 3, 4, 5, 12, 14, 15}) EXPECT_THAT(manager.sharingSets.at({2, id}), ElementsAre(1)) << id;
}

TEST_F(Manager, RefusesBadDescriptions) {
  auto& entity = geometry.geomEntities;
  // Each entry spoils a sound description in one way and names the line it has to end with.
  // Sharing 101 from 1 fails in "this graph", as graph 1 is made of 100 alone; sharing 100 after
  // graph 2 was given 101 fails in the "other" one. Id -1 is that of the root, so it is found but
  // cannot be taken out.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { entity[11].typ = 4; }, "geom entity building failed"},
      {[&] { entity[11].typ = 2; }, "geom entity building failed"},
      {[&] { entity[1].geomPar[1].first = "coord_z"; }, "geom entity building failed"},
      {[&] { entity[11].children.clear(); }, "xmlchldrn is empty for strucDim > 0 "},
      {[&] { entity[11].children[0] = 99; }, "child geom entity not found"},
      {[&] { entity[11].children[0] = 11; }, "child geom entity 11 is not of lower dimension than its parent 11"},
      {[&] { entity[11].children[0] = 100; }, "child geom entity 100 is not of lower dimension than its parent 11"},
      {[&] { entity[100].extChldrn[0] = 99; }, "exterior boundary geom entity not found"},
      {[&] { entity[100].intChldrn = {{99}}; }, "interior boundary geom entity not found"},
      {[&] { entity[100].isolChldrn = {{99}}; }, "isolated boundary geom entity not found"},
      {[&] { geometry.geomGraphs[1].geomRel = {}; }, "building geom graph failed"},
      {[&] { geometry.geomGraphs[1].geomRel = {99}; }, "building geom graph failed"},
      {[&] { geometry.geomGraphs[9] = geometry.geomGraphs[1]; }, "phen object not found"},
      {[&] { share(1, 9, 100); }, "sharing phen not found"},
      {[&] { share(1, 2, 101); }, "could not find geom ent in this graph"},
      {[&] { share(1, 2, -1); }, "removing branch from other geom graph failed"},
      {[&] { share(1, 2, 100), geometry.geomGraphs[2].geomRel = {101}; }, "could not find geom ent in other graph"},
      {[&] { share(1, 2, 100), geometry.geomGraphs.erase(2); }, "other phen geom graph is null"},
      {[&] {
         // Written straight into the geometry, as share would also list entity 99 in the record of
         // phenomenon 1.
         geometry.geomMeshShring[{1, 99}] = {2};
       },
       "geomEntity not found"},
      {[&] { records[3] = nullptr; }, "xml phen is null"}};
  const XMLGeomManager sound = geometry;
  for (const auto& [spoil, line] : cases) {
    geometry = sound;
    // share writes to the records too, which restoring the geometry does not undo. Clearing the
    // first is enough, because the cases share from phenomenon 1. The null record of phenomenon 3
    // is not restored, so its case stands last.
    records[1]->geomMeshShring.clear();
    // The case without graph 2 expects to find null here, not a graph from the case before.
    phenomena[2].geomGraph = nullptr;
    spoil();
    EXPECT_EQ(GeomManager(registry).buildItself(geometry, records), 0) << line;
    EXPECT_EQ(output.takeLines().back(), line + " - GeomManager::buildItself");
  }

  geometry = sound;
  // The record of phenomenon 3 is still null, but the missing generator of phenomenon 1 is what
  // gets reported.
  phenomena[1].geomMeshGen.reset();
  EXPECT_EQ(build(), 0);
  EXPECT_EQ(output.takeLines().back(), "geom mesh generator is null - GeomManager::buildItself - phenId = 1");
}

TEST_F(Manager, RefusesAnArcThatCannotEndAtItsEndPoint) {
  XMLGeomEntity& side = geometry.geomEntities[11];  // from (0, 0) to (9, 0)
  side.typ = 2;
  side.geomPar = {{"radius", "4.5e0"}, {"center_x", "4.5e0"}, {"center_y", "0e0"}, {"centerDir", "1e0"}};
  ASSERT_EQ(GeomManager(registry).buildItself(geometry, records), 1);
  output.take();

  // Moves the centre to (4.5, 0.1). Both ends are then sqrt(4.5 * 4.5 + 0.01) = 4.50111097 away,
  // which is 0.00111097 more than the radius.
  side.geomPar[2].second = "1e-1";
  EXPECT_EQ(build(), 0);
  EXPECT_EQ(output.takeLines().back(),
            "arc ends do not lie at its radius from its centre - AR_1D_2D::checkEnds - geId = 11 - ends off the circle "
            "by 0.00111097, 0.00111097");
}

// Succeeds only if it was given a graph, so a result of 1 also proves that the graph reached the
// generator.
struct OneMeshGenerator : GeomMeshGenerator {
  int generateMesh() override {
    geomMesh = std::make_unique<GeomMesh>();
    return geomGraph != nullptr;
  }
};

TEST_F(Manager, InstallsAGeneratedMeshAsTheMaster) {
  Phenomenon& first = phenomena[1];
  first.geomMeshGen = std::make_unique<OneMeshGenerator>();
  first.geomMeshGen->id = 21;
  auto& geomMeshes = first.geomMeshMap.emplace();
  auto& phenMeshes = first.phenMeshMap.emplace();
  for (const int id : {6, 7}) {
    geomMeshes[id] = std::make_unique<GeomMeshEmpty>();
    phenMeshes[id] = std::make_unique<PhenMeshEmpty>();
    phenMeshes[id]->geomMesh = geomMeshes[id].get();
  }
  ASSERT_EQ(build(), 1);
  EXPECT_EQ(manager.generateMesh(), 0);
  EXPECT_EQ(output.takeLines().back(), "could not find master gmesh - GeomManager::generateMesh");

  // The master id named neither mesh before, hence the first failure. Now phenomenon 1 gets
  // through, and the plain generator of phenomenon 2 is the one that fails.
  first.masterGeomMesh = 7;
  EXPECT_EQ(manager.generateMesh(), 0);
  EXPECT_EQ(output.takeLines().back(), "geom mesh generation failed - meshGenId = 22 - GeomManager::generateMesh");
  // Leaves out the phenomena whose plain generators give no mesh.
  registry.allPhens = {{1, &phenomena[1]}};
  ASSERT_EQ(manager.generateMesh(), 1);
  EXPECT_EQ(std::tuple(geomMeshes[7]->id, geomMeshes[7]->genId, geomMeshes[7]->isEmpty()), std::tuple(7, 21, 0));
  // The new mesh takes the place of the old object 7, so the phenomenon mesh that pointed to it
  // has to be pointed to the new one.
  for (const int id : {6, 7}) EXPECT_EQ(phenMeshes[id]->geomMesh, geomMeshes[id].get());
  // The mesh is handed over, and the generator keeps nothing.
  EXPECT_FALSE(first.geomMeshGen->geomMesh);
}

// After two leading numbers the text has groups that begin with their count: points, curves,
// surfaces, then the points of curves and the curves of surfaces. In the sector, "2 12 2 0 0 0 0 0
// 1" is curve 12 of type 2 with radius 2 about the origin, and "12 2 2 3" gives it two points, 2
// and 3.
class OlderFormat : public Manager {
 protected:
  int read(const std::string& text) {
    directory.write("geometry.txt", text);
    return manager.buildGeometry("geometry.txt");
  }

  /// A quarter disc with one straight Bezier side.
  const std::string sector =
      "0 2\n"
      "3  0 1 0 0 0  0 2 2 0 0  0 3 0 2 0\n"
      "3  1 11  2 12 2 0 0 0 0 0 1  3 13 2 0 2 0 0 0 0\n"
      "1  0 100\n"
      "3  11 2 1 2  12 2 2 3  13 2 3 1\n"
      "1  100 3 11 12 13";
  ScratchDirectory directory;
};

TEST_F(OlderFormat, GivesLinkedEntities) {
  ASSERT_EQ(read(sector), 1);
  EXPECT_THAT(output.takeLines(),
              ElementsAre("building geometry - GeomManager::buildGeometry", "Geometry Created Successfully"));
  const EntityList& sides = *manager.entities.at(100)->children;
  ASSERT_THAT(idsOf(sides), ElementsAre(11, 12, 13));
  EXPECT_EQ(sides[0]->length(), 2.0);
  // A quarter of a circle of radius 2 is 2 * pi / 2 / 2 = pi long.
  EXPECT_DOUBLE_EQ(sides[1]->length(), std::numbers::pi);
  EXPECT_NEAR(sides[2]->length(), 2.0, 1e-9);

  // One point with id 1 at -4, then four empty groups. Its length comes out positive.
  ASSERT_EQ(read("0 1  1 0 1 -4 0 0  0 0 0 0"), 1);
  EXPECT_EQ(manager.entities.at(1)->length(), 4.0);
}

TEST_F(OlderFormat, IsRefusedWhereverItIsCutShort) {
  // Cuts at each blank or line end, from "0" up to the text without its last number, so no number
  // is cut in half.
  for (std::size_t end = sector.find(' '); end != std::string::npos; end = sector.find_first_of(" \n", end + 1)) {
    EXPECT_EQ(read(sector.substr(0, end)), 0);
    EXPECT_EQ(output.takeLines().back(), "geometry file is truncated or malformed - GeomManager::buildGeometry");
  }
}

TEST_F(OlderFormat, IsRefusedWhenWrong) {
  const std::string malformed = "geometry file is truncated or malformed - GeomManager::buildGeometry";
  // The replaced numbers are a type, an id or a count. The last two cases are counts that the file
  // cannot satisfy, the largest int and a negative one; both have to end in an error and not in an
  // attempt to read or store that many.
  const std::array<std::string, 3> cases[] = {
      {"0 2\n", "0 4\n", "PreProcessor 3: Error when initializing the GE"},
      {"1 11", "4 11", "PreProcessor 4: Error when initializing the GE"},
      {"0 2\n", "0 1\n", "PreProcessor 5: GE_1D_1D with this type does not exist"},
      {"11 2 1 2", "19 2 1 2", "PreProcessor 7: GE_1D_2D with this type does not exist"},
      {"11 2 1 2", "11 2 1 11", "PreProcessor 8: GE_0D_2D with this type does not exist"},
      {"100 3", "11 3", "PreProcessor 9: GE_2D_2D with this code does not exist"},
      {"11 12 13", "11 12 100", "PreProcessor 10: GE_1D_2D with this code does not exist"},
      {"13 2 0", "13 2147483647 0", malformed},
      {"100 3", "100 -1", malformed}};
  for (const auto& [from, to, line] : cases) {
    EXPECT_EQ(read(replaced(sector, from, to)), 0);
    EXPECT_EQ(output.takeLines().back(), line);
  }
  EXPECT_EQ(manager.buildGeometry("absent.txt"), 0);
  EXPECT_EQ(output.takeLines().back(), "BuildGeometry(): input file error");
}

TEST(IntToString, GivesDigitsOfPositiveNumbersOnly) {
  EXPECT_THAT((Lines{intToString(305), intToString(0), intToString(-4)}), ElementsAre("305", "", ""));
}

}  // namespace
}  // namespace trv
