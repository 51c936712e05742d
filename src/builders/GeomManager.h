// Turns the geometry description into entities and gives every phenomenon its graph. Each described entity exists
// once as a primary entity; the graphs hold copies, and the copies that two phenomena share are merged into one.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "geometry/GeomEntity.h"
#include "geometry/GeomGraph.h"
#include "model/PhenomenonRegistry.h"
#include "support/Singleton.h"
#include "support/Types.h"

struct XMLGeomEntity;
struct XMLGeomGraph;
struct XMLGeomManager;
struct XMLPhenomenon;

namespace trv {

class GeomMeshGenerator;
class Phenomenon;

/// Owns every entity and graph that it makes, and keeps them all for as long as it lives.
class GeomManager : public Singleton<GeomManager> {
 public:
  using PhenomenonRecords = std::map<int, std::shared_ptr<XMLPhenomenon>>;

  explicit GeomManager(const PhenomenonRegistry& registry = PhenomenonRegistry::getInstance()) : registry(registry) {}

  /// Builds from what the process's parser has read.
  int buildItself();
  int buildItself(const XMLGeomManager& geometry, const PhenomenonRecords& phenomena);

  GeomEntity* buildGeomEntity(const XMLGeomEntity* description);
  GeomGraph* buildGeomGraphForPhen(const XMLGeomGraph& description, int phenId);
  /// Copies `entity` and its sub-entities. One whose id is in `memo` is not copied again.
  GeomEntity* buildGeomEntDeepCopy(const GeomEntity* entity, EntityMap* memo);

  int printGeomGraphs() const;
  static int printGe(const GeomEntity* entity);

  /// Runs each phenomenon's generator, and makes the result its master mesh.
  int generateMesh();
  void buildMeshFiles() {}

  /// Reads primary entities from the older, whitespace-separated format.
  int buildGeometry(const std::string& fileName);

  EntityMap entities;                ///< The primary entities.
  std::map<int, GeomGraph*> graphs;  ///< By phenomenon id.
  /// (phenomenon id, entity id) to the phenomena that share the entity with it, sub-entities included.
  std::map<std::pair<int, int>, std::set<int>> sharingSets;
  std::map<int, GeomMeshGenerator*> genByPhen;
  // By generator id.
  std::map<int, GeomMeshGenerator*> gmGenerators;
  std::map<int, Phenomenon*> phensByGen;
  std::map<int, boundingBox> boxes;

 private:
  class TextReader;

  GeomEntity* keep(EntityPtr entity);

  int linkEntity(GeomEntity& entity, const XMLGeomEntity& description) const;
  int linkBoundaries(GeomEntity& entity, const XMLGeomEntity& description) const;
  std::optional<EntityList> findParts(const GeomEntity& whole, const XMLGeomEntity& description,
                                      const std::vector<int>& ids, const char* role) const;

  std::optional<EntityList> copyList(const EntityList& list, EntityMap& memo, const char* role);
  int copyBoundaries(const GeomEntity& entity, GeomEntity& copy, EntityMap& memo);

  Phenomenon* findPhenomenon(int id, const char* role) const;
  int giveGraph(int phenId, const XMLGeomGraph& description);
  int shareEntities(const PhenomenonRecords& phenomena) const;
  int extendSharing(int phenId, int entityId, const std::set<int>& others);

  int generateMeshOf(int phenId, Phenomenon& phenomenon);

  const PhenomenonRegistry& registry;
  std::vector<EntityPtr> ownedEntities;
  std::vector<std::unique_ptr<GeomGraph>> ownedGraphs;
};

/// The decimal digits of a positive number; empty for any other.
inline std::string intToString(int n) { return n > 0 ? std::to_string(n) : std::string(); }

}  // namespace trv
