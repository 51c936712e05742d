/*
 * Keeps the links between the entities of a geometry graph and the data each entity carries.
 * Children and parents go through the same helpers, told apart by a `Relation`, and each helper
 * edits one side of a link; `setChildren`, `setParents`, `removeMeAsParent` and `changeTies`
 * combine them to work on both ends. Searches and flag clearing descend recursively through
 * `children`, so those links must not form a cycle. The operations that belong to particular
 * shapes have versions here that print a message and return a failure value.
 */
#include "geometry/GeomEntity.h"

#include <algorithm>

#include "mesh/GeomMesh.h"
#include "support/Lookup.h"
#include "support/Print.h"

namespace trv {
namespace {

/// Children and parents are kept alike; these are the words in which their messages differ.
struct Relation {
  const char* one;
  const char* many;
  // Kept apart from `many` because the parents' message speaks of a "null parent list".
  const char* listName;
  const char* capitalOne;
  const char* capitalMany;
};
constexpr Relation asChild{"child", "children", "children", "Child", "Children"};
constexpr Relation asParent{"parent", "parents", "parent", "Parent", "Parents"};

using Links = std::optional<EntityList>;

// The list comes into being with its first entry. Duplicates are accepted, so the same entity can
// be listed twice.
GeomEntity* append(Links& list, GeomEntity* entity, const Relation& as) {
  if (!entity) return fail("trying to insert a null ", as.one, " - GeomEntity::insert", as.capitalOne);
  if (!list) list.emplace();
  list->push_back(entity);
  return entity;
}

// `id` picks the field to compare: `geId` matches whichever copy comes first, `copyId` tells
// copies apart. Finding no match is not a failure: the argument comes back just as after a
// removal, and null means only that the entity or the list was missing.
GeomEntity* removeFirst(Links& list, GeomEntity* entity, int GeomEntity::*id, const Relation& as) {
  if (!entity) return fail("asking to remove a null ", as.one, " - GeomEntity::remove", as.capitalOne);
  if (!list) {
    return fail("asking to remove a ", as.one, " from a null ", as.listName, " list - GeomEntity::remove",
                as.capitalOne);
  }
  const auto match = std::ranges::find(*list, entity->*id, id);
  if (match != list->end()) list->erase(match);
  return entity;
}

// Null has two causes: a missing argument or list, which prints a message, and a plain miss, which
// stays silent.
GeomEntity* findFirst(const Links& list, const GeomEntity* like, const Relation& as) {
  if (!like) return fail("asking to look for a null ", as.one, " - GeomEntity::lookFor", as.capitalOne);
  if (!list) return fail(as.many, " list is null - GeomEntity::lookFor", as.capitalOne);
  const auto match = std::ranges::find(*list, like->geId, &GeomEntity::geId);
  return match == list->end() ? nullptr : *match;
}

// The old list is dropped before the checks, so a refused replacement leaves no list at all.
// `entities` is a value of its own, which keeps the reset from touching it. After success the list
// is neither empty nor holds a null.
int replace(Links& list, EntityList entities, const Relation& as) {
  list.reset();
  if (entities.empty()) {
    return fail("trying to insert an empty list of ", as.many, " - GeomEntity::set", as.capitalMany);
  }
  if (std::ranges::count(entities, nullptr) > 0) {
    return fail(as.one, " geom entity is null - GeomEntity::set", as.capitalMany);
  }
  list = std::move(entities);
  return 1;
}

constexpr const char* imInBase = "Im in the base class";
constexpr const char* iAmInBase = "I am in the base class";

// Lets each operation that returns a double choose its failure value: `dot` gives -1.0, the others
// here 0.0.
double failWith(double result, const char* line) {
  printLine(line);
  return result;
}

}  // namespace

// Leaves out `copyId`, the links, the registered meshes and `mergedInto`, which belong to one copy
// alone. `ownGMesh` is a shared pointer, so source and target refer to the same mesh afterwards.
void GeomEntity::copyAttributes(const GeomEntity& source) {
  spaceDim = source.spaceDim;
  structDim = source.structDim;
  geId = source.geId;
  curveCode = source.curveCode;
  curveType = source.curveType;
  dataFlag = source.dataFlag;
  locGlobTable = source.locGlobTable;
  auxMap = source.auxMap;
  chldrnOrient = source.chldrnOrient;
  ownGMesh = source.ownGMesh;
}

GeomEntity& GeomEntity::operator=(const GeomEntity& source) {
  copyAttributes(source);
  copyId = source.copyId;
  // After an assignment these three exist, if only as empty containers, whereas a `nodeCopy` keeps
  // them absent when the source lacks them.
  if (!locGlobTable) locGlobTable.emplace();
  if (!auxMap) auxMap.emplace();
  if (!chldrnOrient) chldrnOrient.emplace();
  return *this;
}

// The test is one-sided, because extra children of `other` are ignored: children 1, 2 match 1, 2,
// 3, but not the other way round. An entity without children matches everything.
bool GeomEntity::childrenMatch(const GeomEntity& other, bool (*alike)(const GeomEntity*, const GeomEntity*)) const {
  if (!children || children->empty()) return true;
  return other.children && std::ranges::mismatch(*children, *other.children, alike).in1 == children->end();
}

GeomEntity* GeomEntity::insertChild(GeomEntity* child) { return append(children, child, asChild); }
GeomEntity* GeomEntity::insertParent(GeomEntity* parent) { return append(parents, parent, asParent); }

GeomEntity* GeomEntity::removeChild(GeomEntity* child) {
  return removeFirst(children, child, &GeomEntity::geId, asChild);
}
GeomEntity* GeomEntity::removeParent(GeomEntity* parent) {
  return removeFirst(parents, parent, &GeomEntity::geId, asParent);
}
GeomEntity* GeomEntity::removeChildCopy(GeomEntity* child) {
  return removeFirst(children, child, &GeomEntity::copyId, asChild);
}
GeomEntity* GeomEntity::removeParentCopy(GeomEntity* parent) {
  return removeFirst(parents, parent, &GeomEntity::copyId, asParent);
}

GeomEntity* GeomEntity::lookForChild(const GeomEntity* like) const { return findFirst(children, like, asChild); }
GeomEntity* GeomEntity::lookForParent(const GeomEntity* like) const { return findFirst(parents, like, asParent); }

int GeomEntity::setChildren(std::optional<EntityList> list) {
  if (!list) return 1;
  // Asked before `replace` runs, so a shape that refuses the list keeps its present children. A
  // list that `replace` turns down has already cost the old one.
  if (!fitsChildren(*list)) return 0;
  if (!replace(children, std::move(*list), asChild)) return 0;
  for (GeomEntity* child : *children) child->insertParent(this);
  return 1;
}

int GeomEntity::setParents(std::optional<EntityList> list) {
  if (!list) return 1;
  if (!replace(parents, std::move(*list), asParent)) return 0;
  // Each parent gains this entity as its last child; its own `fitsChildren` is not asked.
  for (GeomEntity* parent : *parents) parent->insertChild(this);
  return 1;
}

void GeomEntity::removeMeAsParent() {
  if (!children) return;
  // The list is emptied but stays present, which `getGeomEntWithDim` reports differently from an
  // absent one. Each child drops the first parent with this `geId`.
  for (GeomEntity* child : std::exchange(*children, {})) child->removeParent(this);
}

GeomEntity* GeomEntity::changeTies(GeomEntity& other) {
  if (!other.parents) return this;
  // Taking the parents out first gives the loop a list of its own, which `insertParent` cannot
  // grow, even if `other` is this entity.
  for (GeomEntity* parent : std::exchange(*other.parents, {})) {
    parent->removeChild(&other);
    insertParent(parent);
    parent->insertChild(this);
  }
  return this;
}

// Descends until the first child has dimension `dim`. For a volume and `dim` 1, the surfaces are
// of dimension 2, so each is searched in turn, and their curves are stored.
int GeomEntity::getGeomEntWithDim(int dim, EntityMap* storage) const {
  if (!storage) return fail("storage map is null - GeomEntity::getGeomEntWithDim");
  // A component passes whatever its `structDim`, which is no shape's dimension. The order of the
  // tests matters: the base `isComponent` prints a message, so it is asked only when the dimension
  // is too low.
  if (structDim <= dim && !isComponent()) {
    return fail("dimension is equal or larger than structDim - GeomEntity::getGeomEntWithDim");
  }
  if (!children) return fail("children is null - GeomEntity::getGeomEntWithDim");
  if (children->empty()) return fail("children is empty - GeomEntity::getGeomEntWithDim");

  const bool reached = children->front()->structDim == dim;
  for (GeomEntity* child : *children) {
    if (reached) {
      // `emplace` keeps the first entity found for a `geId`, so a point shared by two curves is
      // stored once.
      storage->emplace(child->geId, child);
    } else if (!child->getGeomEntWithDim(dim, storage)) {
      // What was collected before the failure stays in `storage`.
      return fail("recursive geom entity look up failed - GeomEntity::getGeomEntWithDim");
    }
  }
  return 1;
}

// Merges can follow one another: if A went into B and B later into C, A leads to C.
GeomEntity* GeomEntity::survivor() {
  GeomEntity* last = this;
  while (last->mergedInto) last = last->mergedInto;
  return last;
}

// Sets 0, not the initial -1. A child shared by several parents is visited once through each,
// which changes nothing further.
void GeomEntity::markDataFlag() {
  dataFlag = 0;
  if (!children) return;
  for (GeomEntity* child : *children) child->markDataFlag();
}

int GeomEntity::checkLocGlobTable(int index, int value) {
  if (!locGlobTable) return fail("Local global relation table not defined");
  // `std::ssize` is signed, so the comparison with an int is sound; a table of 3 accepts 0 to 2.
  if (index < 0 || index >= std::ssize(*locGlobTable)) {
    return fail("index is outside the table - GeomEntity::checkLocGlobTable - index = ", index);
  }
  (*locGlobTable)[index] = value;
  return 1;
}

int GeomEntity::insertGMesh(GeomMesh* mesh, int key) {
  if (!mesh) return fail("trying to insert a null mesh - GeomEntity::insertGMesh");
  // The pair lets one mesh be registered under several keys. For a pair already present the
  // earlier mesh stays, and the call still returns 1.
  gMeshes.emplace(std::pair{key, mesh->id}, mesh);
  return 1;
}

GeomMesh* GeomEntity::retrieveGMesh(int key, int meshId) const {
  if (gMeshes.empty()) return fail("trying to retrieve a geom mesh from a null map - GeomEntity::insertGMesh");
  GeomMesh* mesh = lookUp(gMeshes, std::pair{key, meshId});
  if (!mesh) return fail("geom mesh not found - GeomEntity::insertGMesh");
  return mesh;
}

int GeomEntity::determineChldrnTypes() { return fail("base class - GeomEntity::determineChldrnTypes"); }
int GeomEntity::computeChldrnFlg() { return fail("base class - GeomEntity::computechldrnflg"); }
int GeomEntity::isComponent() const { return fail(imInBase); }
void GeomEntity::print() const { printLine(imInBase); }
EntityPtr GeomEntity::protoType() const { return fail(imInBase); }
EntityPtr GeomEntity::copy() const { return fail(imInBase); }
EntityPtr GeomEntity::Copy() const { return fail(imInBase); }

EntityPtr GeomEntity::soma(const GeomEntity&) const { return fail(iAmInBase); }
EntityPtr GeomEntity::subtr(const GeomEntity&) const { return fail(iAmInBase); }
EntityPtr GeomEntity::escalar(double) const { return fail(iAmInBase); }
EntityPtr GeomEntity::vetorial(const GeomEntity&) const { return fail(iAmInBase); }
double GeomEntity::dot(const GeomEntity&) const { return failWith(-1.0, iAmInBase); }
int GeomEntity::setCoord(double, double, double) { return fail("base class - GeomEntity::setCoord"); }
double GeomEntity::getCoord_X() const { return failWith(0.0, imInBase); }
double GeomEntity::getCoord_Y() const { return failWith(0.0, imInBase); }
double GeomEntity::getCoord_Z() const { return failWith(0.0, imInBase); }
double GeomEntity::operator()(int) const { return failWith(0.0, iAmInBase); }
double GeomEntity::polarAngle() const { return failWith(0.0, iAmInBase); }

double GeomEntity::length() const { return failWith(0.0, "Im in the base class - GeomEntity::length"); }
EntityPtr GeomEntity::point(double) const { return fail(iAmInBase); }
EntityPtr GeomEntity::derivative(double, double) const { return fail(iAmInBase); }
double GeomEntity::getRadius() const { return failWith(0.0, imInBase); }
int GeomEntity::setRadius(double) { return fail(imInBase); }
GeomEntity* GeomEntity::getCenter() const { return fail(iAmInBase); }
int GeomEntity::setCenter(EntityPtr) { return fail(iAmInBase); }
int GeomEntity::setDirection(EntityPtr) { return fail(imInBase); }

int GeomEntity::orientBoundary() { return fail("base class GeomEntity::orientBoundary"); }

}  // namespace trv
