/*
 * Indexes the entities of a graph by `geId`, so that finding one needs no walk, and keeps a
 * cursor, the window, for local queries and links. `setRoot` has to come first, since lookups and
 * branch edits fail without a root. Collapsing does not update the index, so entities found in it
 * are passed through `survivor` before they are handed out.
 */
#include "geometry/GeomGraph.h"

#include "support/Lookup.h"
#include "support/Print.h"

namespace trv {

/// Inserting and removing a branch are one walk; this is all that differs.
struct GeomGraph::BranchEdit {
  bool inserts;
  const char* verb;
  const char* doing;
  const char* where;
};

int GeomGraph::setRoot(GeomEntity* entity) {
  if (!entity) return fail("trying to set root at a null pointer - GeomGraph::setRoot");
  // Only the first root starts from an empty index. A later one adds its entities to those
  // present, and an id already indexed keeps its earlier entity.
  if (!root) index.clear();
  root = cursor = entity;
  _setRoot(*entity);
  return 1;
}

void GeomGraph::_setRoot(GeomEntity& entity) {
  index.emplace(entity.geId, &entity);
  // Points end the walk. An entity reached through two parents is walked twice, but its second
  // `emplace` does nothing.
  if (entity.structDim == 0 || !entity.children) return;
  for (GeomEntity* child : *entity.children) _setRoot(*child);
}

int GeomGraph::insertBranch(GeomEntity* entity) {
  return editBranch(entity, {true, "insert", "inserting", " - GeomGraph::insertBranch"});
}

int GeomGraph::removeBranch(GeomEntity* entity) {
  return editBranch(entity, {false, "remove", "removing", " - GeomGraph::removeBranch"});
}

// Each recursion repeats these checks, so a descendant that has the root's `geId` makes the whole
// edit fail. Entries changed before a failure stay changed.
int GeomGraph::editBranch(GeomEntity* entity, const BranchEdit& edit) {
  if (!entity) return fail("asking to remove a null geom ent", edit.where);
  if (!root) return fail("there is no geom ent to find A", edit.where);
  if (index.empty()) return fail("there is no geom ent to find B", edit.where);
  if (entity->geId == root->geId) return fail("trying to ", edit.verb, " root branch", edit.where);

  // A merged copy has lost its links, so its survivor has to supply both the index entry and the
  // children to walk.
  entity = entity->survivor();
  if (edit.inserts) {
    index.emplace(entity->geId, entity);
  } else {
    // Erasing an absent id does nothing, so a point reached through two curves causes no failure.
    index.erase(entity->geId);
  }
  if (entity->structDim == 0) return 1;
  // Above dimension 0 an absent list is an error, while an empty one passes.
  if (!entity->children) return fail("children list is null", edit.where);
  for (GeomEntity* child : *entity->children) {
    if (!editBranch(child, edit)) return fail(edit.doing, " child branch failed", edit.where);
  }
  return 1;
}

GeomEntity* GeomGraph::findGeomEntity(int id) const {
  if (!root) return fail("there is no geom ent to find A - GeomGraph::findGeomEntity");
  if (index.empty()) return fail("there is no geom ent to find B - GeomGraph::findGeomEntity");
  GeomEntity* entity = lookUp(index, id);
  if (!entity) return fail("geom ent not found - GeomGraph::findGeomEntity");
  return entity->survivor();
}

int GeomGraph::collapse(const GeomGraph& other, int id) const {
  GeomEntity* kept = findGeomEntity(id);
  GeomEntity* merged = other.findGeomEntity(id);
  if (!kept || !merged) return 0;
  // This graph's entity survives and the other graph's is merged into it. Both were looked up
  // first, so each missing id prints its own message.
  if (!kept->collapse(merged)) return fail("Houve problemas");
  return 1;
}

void GeomGraph::print() const {
  if (root) {
    root->print();
  } else {
    printLine("My root is NULL, I can not print");
  }
}

const EntityList* GeomGraph::getWindowParents() const {
  return cursor && getWindow()->parents ? &*getWindow()->parents : nullptr;
}

const EntityList* GeomGraph::getWindowChildren() const {
  return cursor && getWindow()->children ? &*getWindow()->children : nullptr;
}

GeomEntity* GeomGraph::findParentAtWindow(const GeomEntity* like) const {
  return cursor ? getWindow()->lookForParent(like) : nullptr;
}

GeomEntity* GeomGraph::findChildAtWindow(const GeomEntity* like) const {
  return cursor ? getWindow()->lookForChild(like) : nullptr;
}

// Null leaves the window where it was and returns 0.
int GeomGraph::moveWindow(GeomEntity* entity) {
  if (entity) cursor = entity;
  return entity != nullptr;
}

int GeomGraph::insertParentAtWindow(GeomEntity* parent) const {
  // Links both sides, the window's first; the second insertion runs only if the first succeeded.
  return cursor && parent && getWindow()->insertParent(parent) && parent->insertChild(getWindow());
}

int GeomGraph::insertChildAtWindow(GeomEntity* child) const {
  return cursor && child && getWindow()->insertChild(child) && child->insertParent(getWindow());
}

}  // namespace trv
