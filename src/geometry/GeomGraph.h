// The geometry of one phenomenon: a root whose children are the top-level entities, an index of them and of all their
// sub-entities, and a cursor, the window, for walking the links. The graph owns none of the entities.
#pragma once

#include <optional>

#include "geometry/GeomEntity.h"
#include "support/Types.h"

namespace trv {

class GeomGraph {
 public:
  /// Makes `entity` the root and the window, and indexes its branch. Of two entities with one `geId` the index keeps
  /// the first entered, here and in `insertBranch`.
  int setRoot(GeomEntity* entity);
  int insertBranch(GeomEntity* entity);
  /// Takes the ids of a branch out of the index, those that other branches still use included.
  int removeBranch(GeomEntity* entity);
  GeomEntity* findGeomEntity(int id) const;
  /// Merges the entity `id` of `other` into the one of this graph; both graphs then share it.
  int collapse(const GeomGraph& other, int id) const;
  int isEmpty() const { return index.empty(); }

  void print() const;
  void printGraph() const { print(); }

  GeomEntity* getWindow() const { return cursor ? cursor->survivor() : nullptr; }
  const EntityList* getWindowParents() const;
  const EntityList* getWindowChildren() const;
  GeomEntity* findParentAtWindow(const GeomEntity* like) const;
  GeomEntity* findChildAtWindow(const GeomEntity* like) const;
  int setWindowAtParentNode(const GeomEntity* like) { return moveWindow(findParentAtWindow(like)); }
  int setWindowAtChildNode(const GeomEntity* like) { return moveWindow(findChildAtWindow(like)); }
  int insertParentAtWindow(GeomEntity* parent) const;
  int insertChildAtWindow(GeomEntity* child) const;

  int graphId = -1;
  GeomEntity* root = nullptr;
  std::optional<boundingBox> box;  ///< The rectangle in which the phenomenon is meshed.

 private:
  struct BranchEdit;

  void _setRoot(GeomEntity& entity);
  int editBranch(GeomEntity* entity, const BranchEdit& edit);
  int moveWindow(GeomEntity* entity);

  // Either may name a copy that has since been merged, through this graph or another: read them through `survivor`.
  GeomEntity* cursor = nullptr;
  EntityMap index;
};

}  // namespace trv
