// The base of points, curves, surfaces and volumes. An entity's children are the entities of lower dimension that
// bound it, and each child lists its parents.
//
// Links only look. An entity belongs to whoever holds the pointer that made it (in a run, the geometry manager),
// who keeps it for as long as any graph is in use. That holds for a copy that `collapse` has merged into another,
// too: it stays behind without links and names its `survivor`, so that no pointer to it ever dangles.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "support/Types.h"

namespace trv {

class GeomEntity;
class GeomMesh;

using EntityPtr = std::unique_ptr<GeomEntity>;
using EntityList = std::vector<GeomEntity*>;   ///< Holds no null.
using EntityMap = std::map<int, GeomEntity*>;  ///< By `geId`.

class GeomEntity {
 public:
  GeomEntity(const GeomEntity&) = delete;
  virtual ~GeomEntity() = default;

  /// Makes this the same copy as `source`, `copyId` included. The links stay as they are.
  GeomEntity& operator=(const GeomEntity& source);

  /// By `geId`; points compare their coordinates, and for `==` the other entities compare their children.
  bool operator==(const GeomEntity& other) const { return equals(other); }
  bool operator!=(const GeomEntity& other) const { return differs(other); }
  virtual int operator<(const GeomEntity& other) const { return geId < other.geId; }

  // One side of a link. Each returns its argument, or null on failure.
  GeomEntity* insertChild(GeomEntity* child);
  GeomEntity* insertParent(GeomEntity* parent);
  GeomEntity* removeChild(GeomEntity* child);        ///< The first with its `geId`.
  GeomEntity* removeParent(GeomEntity* parent);      ///< The first with its `geId`.
  GeomEntity* removeChildCopy(GeomEntity* child);    ///< The first with its `copyId`.
  GeomEntity* removeParentCopy(GeomEntity* parent);  ///< The first with its `copyId`.

  // Both sides of the links. An absent list changes nothing.
  /// Refuses, and links nothing, if the entity's own shape does not fit the list.
  int setChildren(std::optional<EntityList> list);
  int setParents(std::optional<EntityList> list);
  void removeMeAsParent();
  /// Becomes the last child of each parent of `other`, which loses them.
  GeomEntity* changeTies(GeomEntity& other);

  /// The first child, or parent, with the `geId` of `like`.
  GeomEntity* lookForChild(const GeomEntity* like) const;
  GeomEntity* lookForParent(const GeomEntity* like) const;

  /// Adds the sub-entities of dimension `dim` to `storage`. The first child's dimension stands for that of all
  /// children: an isolated point of a surface is collected among its curves, and fails a search for its points.
  int getGeomEntWithDim(int dim, EntityMap* storage) const;

  /// Merges `other`, a copy of this entity, into it, and the sub-entities of `other` into this one's. Each survivor
  /// takes the merged copy's place among the children and in the boundary lists of its parents.
  int collapse(GeomEntity* other);
  /// Only takes the place of `other` in its parents; `other` lives on with its children.
  int collapseL(GeomEntity* other);
  /// `collapseL` for `other` and all its sub-entities, which lose their children but live on.
  int collapseLayer(GeomEntity* other);
  /// The entity that `collapse` has put in this one's place; this one, if none.
  GeomEntity* survivor();

  /// Clears `dataFlag` here and in every descendant.
  void markDataFlag();
  int checkLocGlobTable(int index, int value);
  int insertGMesh(GeomMesh* mesh, int key);
  GeomMesh* retrieveGMesh(int key, int meshId) const;

  // The base versions of the operations below print that they are the base's and fail, `setParameters` and
  // `fitsChildren` apart.
  virtual int setParameters(const NameValuePairs* /*parameters*/) { return 1; }
  /// Whether a shape of the entity's own agrees with the children of `list`, which `setChildren` asks before it
  /// links them; a line says why not. Most shapes come from their children alone.
  virtual bool fitsChildren(const EntityList& /*list*/) const { return true; }
  virtual int determineChldrnTypes();
  virtual int computeChldrnFlg();
  virtual int isComponent() const;
  virtual void print() const;
  /// A new default entity of the same class.
  virtual EntityPtr protoType() const;
  /// A new copy of this node alone: the same ids and shape, a new `copyId`, no links.
  virtual EntityPtr copy() const;
  /// A new entity without ids whose children, which it owns, are the `Copy` of this one's in reverse order.
  virtual EntityPtr Copy() const;

  // Points, which also serve as vectors.
  virtual EntityPtr soma(const GeomEntity& other) const;      ///< Sum.
  virtual EntityPtr subtr(const GeomEntity& other) const;     ///< Difference.
  virtual EntityPtr escalar(double factor) const;             ///< Multiple.
  virtual EntityPtr vetorial(const GeomEntity& other) const;  ///< Cross product.
  virtual double dot(const GeomEntity& other) const;
  virtual int setCoord(double x, double y, double z);
  virtual double getCoord_X() const;
  virtual double getCoord_Y() const;
  virtual double getCoord_Z() const;
  virtual double operator()(int axis) const;
  virtual double polarAngle() const;

  // Curves, whose parameter runs from 0 at the origin to 1 at the destination. A vector has a length too.
  virtual double length() const;
  virtual EntityPtr point(double u) const;
  virtual EntityPtr derivative(double t, double order) const;
  virtual double getRadius() const;
  virtual int setRadius(double value);
  virtual GeomEntity* getCenter() const;
  virtual int setCenter(EntityPtr point);
  virtual int setDirection(EntityPtr vector);

  // Surfaces.
  virtual int orientBoundary();

  static inline int popl = 0;  ///< How many entities this process has constructed.

  int copyId = popl++;
  int spaceDim = -1;
  int structDim = -1;  ///< 0 point, 1 curve, 2 surface, 3 volume.
  int geId = -1;       ///< The id in the description, which all copies share.
  int curveCode = -1;
  int curveType = -1;  ///< 1 segment, 2 arc, 3 Bezier curve; 0 for whatever else the factory makes.
  int dataFlag = -1;
  std::optional<std::vector<int>> locGlobTable;
  std::optional<std::map<int, int>> auxMap;

  std::optional<EntityList> parents;
  std::optional<EntityList> children;
  std::optional<EntityList> extChldrn;                ///< The children that form the exterior boundary.
  std::optional<std::vector<EntityList>> intChldrn;   ///< Those around each hole.
  std::optional<std::vector<EntityList>> isolChldrn;  ///< Groups of those that lie inside and bound nothing.
  /// By a boundary curve's `geId`: 1 if it runs along the oriented boundary; if against it, 0 for a planar surface
  /// and -1 for one in space.
  std::optional<std::map<int, int>> chldrnOrient;

  std::shared_ptr<GeomMesh> ownGMesh;  ///< A point's point mesh, a curve's line mesh. Node copies share it.

 protected:
  GeomEntity(int structuralDimension, int spaceDimension) : spaceDim(spaceDimension), structDim(structuralDimension) {}

  virtual bool equals(const GeomEntity& other) const { return geId == other.geId; }
  virtual bool differs(const GeomEntity& other) const { return geId != other.geId; }
  /// Whether `other` has, in the position of each child of this entity, a child that is `alike`.
  bool childrenMatch(const GeomEntity& other, bool (*alike)(const GeomEntity*, const GeomEntity*)) const;

  /// A new `Entity` with all that `copy` carries over of the fields above.
  template <class Entity>
  std::unique_ptr<Entity> nodeCopy() const {
    auto result = std::make_unique<Entity>();
    result->copyAttributes(*this);
    return result;
  }

 private:
  friend class Collapser;

  void copyAttributes(const GeomEntity& source);

  std::map<std::pair<int, int>, GeomMesh*> gMeshes;  ///< By (key, mesh id).
  GeomEntity* mergedInto = nullptr;
};

}  // namespace trv
