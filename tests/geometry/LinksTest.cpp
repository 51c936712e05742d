// The links between entities, the merging of copies, and the graph.
#include <functional>

#include "geometry/EntityFixture.h"
#include "geometry/GeomGraph.h"
#include "mesh/GeomMesh.h"

namespace trv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using Links = EntityFixture;
using Collapse = EntityFixture;
using Graph = EntityFixture;

GeomEntity* child(const GeomEntity* entity, int position) { return entity->children->at(position); }

// A copy shares its source's id, so `lookForChild` and `removeChild` take `first` for `second`,
// whereas `removeChildCopy` goes by the very object. From first, second, first it takes out the
// middle one; `removeChild(second)` then removes one `first` and leaves the other.
TEST_F(Links, AreRemovedByEntityOrByCopy) {
  GeomEntity* first = point(1, {});
  GeomEntity* second = keep(first->copy());
  GeomEntity* parent = make(1, 11, 1, {first, second, first});
  EXPECT_EQ(parent->lookForChild(second), first);
  // Asking for an entity that is no child returns it just the same and leaves the list alone.
  EXPECT_EQ(parent->removeChild(parent), parent);
  parent->removeChildCopy(second);
  EXPECT_THAT(*parent->children, ElementsAre(first, first));
  parent->removeChild(second);
  EXPECT_THAT(*parent->children, ElementsAre(first));
}

TEST_F(Links, AreMadeAndCutOnBothSides) {
  GeomEntity* a = point(1, {});
  GeomEntity* b = point(2, {});
  GeomEntity* q = point(3, {});
  GeomEntity* segment = curve(11, a, b);
  // `q` takes over the parents of `a`, but goes to the back of the segment's children instead of
  // into the place of `a`: a, b becomes b, q.
  q->changeTies(*a)->changeTies(*q);
  EXPECT_THAT(*segment->children, ElementsAre(b, q));
  EXPECT_THAT(*a->parents, IsEmpty());
  segment->removeMeAsParent();
  EXPECT_TRUE(segment->children->empty() && b->parents->empty() && q->parents->empty());
  EXPECT_EQ(a->setParents(EntityList{segment}), 1);
  EXPECT_THAT(*segment->children, ElementsAre(a));
}

// `e` starts with neither children nor parents, and the cases share it, so a refused operation
// must leave it unlinked for the ones after it.
TEST_F(Links, EachFailureHasItsLine) {
  GeomEntity* e = make(1, 11, 1);
  EntityMap found;
  const std::pair<std::function<bool()>, std::string> cases[] = {
      {[&] { return e->insertParent(nullptr); }, "trying to insert a null parent - GeomEntity::insertParent"},
      {[&] { return e->removeChildCopy(nullptr); }, "asking to remove a null child - GeomEntity::removeChild"},
      {[&] { return e->removeChild(e); },
       "asking to remove a child from a null children list - GeomEntity::removeChild"},
      {[&] { return e->removeParent(e); },
       "asking to remove a parent from a null parent list - GeomEntity::removeParent"},
      {[&] { return e->lookForChild(nullptr); }, "asking to look for a null child - GeomEntity::lookForChild"},
      {[&] { return e->lookForParent(e); }, "parents list is null - GeomEntity::lookForParent"},
      {[&] { return e->setChildren(EntityList{}); },
       "trying to insert an empty list of children - GeomEntity::setChildren"},
      {[&] {
         // A valid parent stands before the null one. The next case still expects `e` to have no
         // children list, so the refusal must come before anything is linked.
         return e->setParents(EntityList{e, nullptr});
       },
       "parent geom entity is null - GeomEntity::setParents"},
      {[&] { return e->getGeomEntWithDim(0, &found); }, "children is null - GeomEntity::getGeomEntWithDim"},
      {[&] { return e->getGeomEntWithDim(1, &found); },
       "Im in the base class\ndimension is equal or larger than structDim - GeomEntity::getGeomEntWithDim"},
      {[&] { return e->checkLocGlobTable(0, 1); }, "Local global relation table not defined"},
      {[&] { return e->retrieveGMesh(0, 0); },
       "trying to retrieve a geom mesh from a null map - GeomEntity::insertGMesh"}};
  for (const auto& [operation, line] : cases) {
    EXPECT_FALSE(operation()) << line;
    EXPECT_EQ(output.take(), line + '\n');
  }
}

// Both calls add to one map, keyed by id. Each point ends two sides but appears once, and the
// curves stay out because dimension 1 is not asked for.
TEST_F(Links, ReachEverySubEntityOnce) {
  GeomEntity* shape = triangle();
  GeomEntity* top = root({shape});
  EntityMap found;
  EXPECT_EQ(top->getGeomEntWithDim(0, &found), 1);
  EXPECT_EQ(top->getGeomEntWithDim(2, &found), 1);
  EXPECT_THAT(found, ElementsAre(Key(1), Key(2), Key(3), Key(100)));
  top->markDataFlag();
  for (const auto& [id, entity] : found) EXPECT_EQ(entity->dataFlag, 0);
}

TEST_F(Links, DecideEqualityAboveThePoints) {
  GeomEntity* shape = triangle();
  GeomEntity* shorter = surface(100, {child(shape, 0)});
  EXPECT_TRUE(*shape == *triangle());
  // With different numbers of children neither operator holds, so `!=` is not the opposite of `==`
  // here.
  EXPECT_FALSE(*shape == *shorter || *shape != *shorter);
  EXPECT_FALSE(*child(shape, 0) == *child(shape, 1));
  // Two components count as equal although their surfaces have three children and one; the next
  // line shows that points at different places do set them apart.
  EXPECT_TRUE(*root({shape}) == *root({shorter}));
  EXPECT_FALSE(*root({point(1, {0, 0})}) == *root({point(1, {0, 1})}));
}

TEST_F(Links, StayBehindWhenAnEntityIsCopiedOrAssigned) {
  GeomEntity* source = triangle();
  GeomMesh mesh;
  source->insertGMesh(&mesh, 4);
  source->ownGMesh = std::make_shared<GeomMesh>();
  source->locGlobTable = {0, 0};
  // The table has two entries. The first call leaves 7 at position 1, which the copies below then
  // show, and position 2 is past the end.
  EXPECT_EQ(source->checkLocGlobTable(1, 7), 1);
  EXPECT_EQ(source->checkLocGlobTable(2, 7), 0);

  GeomEntity* assigned = make(2, 5);
  *assigned = *source;
  for (const GeomEntity* twin : {keep(source->copy()), assigned}) {
    // A copy gets a `copyId` of its own, while assignment takes over the source's, so the ids
    // agree just for `assigned`.
    EXPECT_EQ(twin->copyId == source->copyId, twin == assigned);
    EXPECT_EQ(twin->ownGMesh, source->ownGMesh);
    EXPECT_THAT(*twin->locGlobTable, ElementsAre(0, 7));
    EXPECT_FALSE(twin->children || twin->extChldrn || twin->retrieveGMesh(4, mesh.id));
  }
  EXPECT_EQ(source->retrieveGMesh(4, mesh.id), &mesh);
}

TEST_F(Links, OfAComponent) {
  GeomComponent component;
  GeomEntity* shape = triangle();
  EXPECT_EQ(component.insertComponent(shape), shape);
  EXPECT_EQ(component.structDim, 6);
  EXPECT_THAT(*component.getComponents(), ElementsAre(shape));
  EXPECT_EQ(component.removeComponent(shape), 1);
  EXPECT_THAT(*component.getComponents(), IsEmpty());
}

TEST_F(Collapse, PutsTheSurvivorInThePlaceOfTheMergedCopy) {
  for (const auto merge : {&GeomEntity::collapse, &GeomEntity::collapseLayer}) {
    GeomEntity* ours = triangle();
    GeomEntity* theirs = triangle();
    GeomEntity* kept = child(ours, 0);
    GeomEntity* merged = child(theirs, 0);
    GeomEntity* next = child(theirs, 1);
    GeomEntity* last = child(theirs, 2);
    // The merged side stands second here but first among the children, so the checks show that
    // each list keeps its own order.
    theirs->intChldrn = theirs->isolChldrn = std::vector(1, EntityList{next, merged});

    ASSERT_EQ((kept->*merge)(merged), 1);
    EXPECT_THAT(*theirs->children, ElementsAre(kept, next, last));
    EXPECT_THAT(*theirs->extChldrn, ElementsAre(kept, next, last));
    EXPECT_THAT(theirs->intChldrn->at(0), ElementsAre(next, kept));
    EXPECT_THAT(theirs->isolChldrn->at(0), ElementsAre(next, kept));
    EXPECT_THAT(*kept->parents, ElementsAre(ours, theirs));
    // Merging the sides merges their ends too: the neighbours 12 and 13 of the merged side now
    // hang on points 2 and 1 of `kept`.
    EXPECT_EQ(child(next, 0), child(kept, 1));
    EXPECT_EQ(child(last, 1), child(kept, 0));
    EXPECT_THAT(*child(kept, 1)->parents, ElementsAre(kept, child(ours, 1), next));
    EXPECT_EQ(output.take(), "");
  }
}

TEST_F(Collapse, OfASurfaceLeavesOnlyTheSurvivorsAsParents) {
  for (const auto merge : {&GeomEntity::collapse, &GeomEntity::collapseLayer}) {
    GeomEntity* ours = triangle();
    GeomEntity* theirs = triangle();
    // Swapped, the children run 13, 12, 11 against 11, 12, 13, so sides must be paired by id and
    // not by position.
    std::swap(theirs->children->front(), theirs->children->back());
    GeomEntity* top = root({theirs});
    // Point 2 is merged beforehand, so the merge of the surfaces meets an end that both triangles
    // already share.
    ASSERT_EQ(child(child(ours, 1), 0)->collapse(child(child(theirs, 1), 0)), 1);

    ASSERT_EQ((ours->*merge)(theirs), 1);
    EXPECT_THAT(*top->children, ElementsAre(ours));
    for (const GeomEntity* side : *ours->children) {
      EXPECT_THAT(*side->parents, ElementsAre(ours));
      EXPECT_EQ(child(side, 0)->parents->size(), 2U);
    }
  }
}

// `collapseL` puts `kept` in the parent's list but merges nothing below: `other` remains its own
// survivor, with its own points 2 and 3.
TEST_F(Collapse, OfTheLinksAloneSparesTheChildren) {
  GeomEntity* kept = child(triangle(), 1);
  GeomEntity* theirs = triangle();
  GeomEntity* other = child(theirs, 1);
  ASSERT_EQ(kept->collapseL(other), 1);
  EXPECT_EQ(child(theirs, 1), kept);
  EXPECT_EQ(other->survivor(), other);
  EXPECT_THAT(idsOf(*other->children), ElementsAre(2, 3));
  EXPECT_NE(child(other, 0), child(kept, 0));
}

TEST_F(Collapse, RefusesWhatIsNoCopy) {
  GeomEntity* kept = curve(11, point(1, {}), point(2, {}));
  GeomEntity* oneWay = make(1, 11, 1);
  // `insertChild` records the child without entering the curve among the point's parents, so
  // removing that parent fails.
  oneWay->insertChild(point(1, {}));
  const std::pair<GeomEntity*, std::string> cases[] = {
      {nullptr, "trying to collapse a null geom entity"},
      {make(1, 12, 1), "trying to collapse copies from different geom entities"},
      {make(1, 11, 1), "P1 children list is null"},
      {oneWay, "removing parent failed"},
      {curve(11, point(1, {}), point(3, {})), "this child is null"}};
  for (const auto& [other, line] : cases) {
    EXPECT_EQ(kept->collapse(other), 0);
    EXPECT_EQ(output.takeLines().back(), line + " - GeomEntity::collapse");
  }
  // Merging with itself is accepted and changes nothing, and the refusals before it have left both
  // ends in place.
  EXPECT_EQ(kept->collapse(kept), 1);
  EXPECT_THAT(idsOf(*kept->children), ElementsAre(1, 2));
}

// The surface of graph 2 goes into that of graph 1, which then goes into that of graph 0. Graph 2
// takes no part in the second merge, so its index and window have to follow two survivors in a
// row.
TEST_F(Graph, IndexAndWindowFollowMergesMadeThroughOtherGraphs) {
  GeomGraph graphs[3];
  for (GeomGraph& graph : graphs) graph.setRoot(root({triangle()}));
  ASSERT_EQ(graphs[2].setWindowAtChildNode(graphs[0].findGeomEntity(100)), 1);
  ASSERT_EQ(graphs[1].collapse(graphs[2], 100), 1);
  ASSERT_EQ(graphs[0].collapse(graphs[1], 100), 1);
  for (const int id : {1, 2, 3, 11, 12, 13, 100}) EXPECT_EQ(graphs[2].findGeomEntity(id), graphs[0].findGeomEntity(id));
  EXPECT_THAT(*graphs[2].getWindowParents(), ElementsAre(graphs[0].root, graphs[1].root, graphs[2].root));
}

TEST_F(Graph, BranchesLeaveAndEnterTheIndex) {
  GeomGraph graph;
  GeomEntity* first = triangle();
  GeomEntity* second = triangle();
  EXPECT_EQ(graph.insertBranch(first), 0);
  EXPECT_EQ(output.take(), "there is no geom ent to find A - GeomGraph::insertBranch\n");
  graph.setRoot(root({first, second}));
  EXPECT_EQ(graph.findGeomEntity(11), child(first, 0));

  // Point 2 leaves the index with side 11 although side 12 still ends there. Inserting `second`
  // fills in the absent ids from it, while 12 goes on naming the side of `first`.
  ASSERT_EQ(graph.removeBranch(child(first, 0)), 1);
  for (const int id : {11, 1, 2}) EXPECT_FALSE(graph.findGeomEntity(id));
  EXPECT_EQ(output.takeLines(), Lines(3, "geom ent not found - GeomGraph::findGeomEntity"));
  ASSERT_EQ(graph.insertBranch(second), 1);
  EXPECT_EQ(graph.findGeomEntity(2), child(child(second, 0), 1));
  EXPECT_EQ(graph.findGeomEntity(12), child(first, 1));

  EXPECT_EQ(graph.removeBranch(graph.root), 0);
  EXPECT_EQ(graph.insertBranch(surface(7, {make(1, 8, 1)})), 0);
  EXPECT_THAT(output.takeLines(), ElementsAre("trying to remove root branch - GeomGraph::removeBranch",
                                              "children list is null - GeomGraph::insertBranch",
                                              "inserting child branch failed - GeomGraph::insertBranch"));
}

TEST_F(Graph, WindowWalksAndLinks) {
  GeomGraph graph;
  GeomEntity* shape = triangle();
  GeomEntity* side = child(shape, 1);
  EXPECT_FALSE(graph.getWindowChildren() || graph.setWindowAtChildNode(shape) || graph.insertChildAtWindow(shape));
  graph.setRoot(root({shape}));
  // The window moves one level at a time: a side is no direct child of the root, so the surface
  // has to come first.
  EXPECT_EQ(graph.setWindowAtChildNode(side), 0);
  EXPECT_TRUE(graph.setWindowAtChildNode(shape) && graph.setWindowAtChildNode(side));
  EXPECT_THAT(idsOf(*graph.getWindowChildren()), ElementsAre(2, 3));

  GeomEntity* neighbour = make(2, 101);
  GeomEntity* extra = make(1, 14, 1);
  // `&&` runs these in order: the window must stand on `neighbour` before `extra` is inserted, or
  // `extra` would go under the side.
  EXPECT_TRUE(graph.insertParentAtWindow(neighbour) && graph.setWindowAtParentNode(neighbour) &&
              graph.insertChildAtWindow(extra));
  EXPECT_THAT(*neighbour->children, ElementsAre(side, extra));
  EXPECT_THAT(*extra->parents, ElementsAre(neighbour));
}

}  // namespace
}  // namespace trv
