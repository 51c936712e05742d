#include "builders/GeomManager.h"

#include "geometry/Collapser.h"
#include "geometry/GEFactory.h"
#include "geometry/GeomComponent.h"
#include "model/Phenomenon.h"
#include "support/Lookup.h"
#include "support/Print.h"
#include "support/Util.h"
#include "xml/ParserXML.h"
#include "xml/XMLGeomManager.h"

namespace trv {
namespace {

constexpr const char* inBuild = " - GeomManager::buildItself";
constexpr const char* inGraph = " - GeomManager::buildGeomGraphForPhen";
constexpr const char* inCopy = " - GeomManager::buildGeomEntDeepCopy";
constexpr const char* inMeshing = " - GeomManager::generateMesh";

boundingBox toBox(const bBox& text) {
  return {Util::string2double(text.x0, "boundingBox x0"), Util::string2double(text.y0, "boundingBox y0"),
          Util::string2double(text.x1, "boundingBox x1"), Util::string2double(text.y1, "boundingBox y1")};
}

/// Makes the copy of entity `id` in `graph` the one that `other` has too.
int shareEntity(const GeomGraph& graph, GeomGraph& other, int id, Collapser& collapser) {
  GeomEntity* kept = graph.findGeomEntity(id);
  if (!kept) return fail("could not find geom ent in this graph", inBuild);
  GeomEntity* merged = other.findGeomEntity(id);
  if (!merged) return fail("could not find geom ent in other graph", inBuild);
  if (kept == merged) return 1;
  if (!other.removeBranch(merged)) return fail("removing branch from other geom graph failed", inBuild);
  if (!collapser.collapse(*kept, merged)) return fail("geom entities collapsing failed", inBuild);
  if (!other.insertBranch(kept)) return fail("inserting geom ent branch in other graph failed", inBuild);
  return 1;
}

/// Adds the ids of all that lies below `entity`. Unlike `getGeomEntWithDim` it takes children of mixed dimensions,
/// such as the curves and the isolated points of a surface.
void collectPartIds(const GeomEntity& entity, std::set<int>& ids) {
  if (!entity.children) return;
  for (const GeomEntity* child : *entity.children) {
    if (ids.insert(child->geId).second) collectPartIds(*child, ids);
  }
}

int installMasterMesh(Phenomenon& phenomenon, std::unique_ptr<GeomMesh>& mesh) {
  if (!phenomenon.geomMeshMap) return fail("meshes map is null", inMeshing);
  const auto entry = phenomenon.geomMeshMap->find(phenomenon.masterGeomMesh);
  if (entry == phenomenon.geomMeshMap->end()) return fail("could not find master gmesh", inMeshing);
  auto& [id, master] = *entry;
  if (!master) return fail("master geom mesh is null", inMeshing);

  if (phenomenon.phenMeshMap) {
    for (const auto& [phenMeshId, phenMesh] : *phenomenon.phenMeshMap) {
      if (phenMesh && phenMesh->geomMesh == master.get()) phenMesh->geomMesh = mesh.get();
    }
  }
  mesh->id = id;
  master = std::move(mesh);
  return 1;
}

}  // namespace

int GeomManager::buildItself() {
  return buildItself(XMLGeomManager::getInstance(), ParserXML::getInstance().phenomena);
}

int GeomManager::buildItself(const XMLGeomManager& geometry, const PhenomenonRecords& phenomena) {
  printLine("building itself", inBuild);
  for (const auto& [id, description] : geometry.geomEntities) {
    GeomEntity* entity = buildGeomEntity(&description);
    if (!entity) return fail("geom entity building failed", inBuild);
    entities[id] = entity;
  }
  for (const auto& [id, entity] : entities) {
    const XMLGeomEntity* description = lookUp(geometry.geomEntities, id);
    if (!description) return fail("xmlgeom entity not found", inBuild);
    if (!linkEntity(*entity, *description)) return 0;
  }
  for (const auto& [phenId, description] : geometry.geomGraphs) {
    if (!giveGraph(phenId, description)) return 0;
  }
  if (!shareEntities(phenomena)) return 0;
  printGeomGraphs();
  for (const auto& [key, others] : geometry.geomMeshShring) {
    if (!extendSharing(key.first, key.second, others)) return 0;
  }
  return 1;
}

GeomEntity* GeomManager::keep(EntityPtr entity) {
  return entity ? ownedEntities.emplace_back(std::move(entity)).get() : nullptr;
}

GeomEntity* GeomManager::buildGeomEntity(const XMLGeomEntity* description) {
  if (!description) return fail("xml geom entity is null -GeomManager::buildGeomEntity");
  EntityPtr entity = GEFactory::CreatGE(description->structDim, description->spaceDim, description->typ);
  if (!entity) return fail("PreProcessor 3: Error when initializing the GE - GeomManager::buildGeomEntity");
  entity->geId = description->id;
  entity->spaceDim = description->spaceDim;
  if (!entity->setParameters(description->geomPar.empty() ? nullptr : &description->geomPar)) return nullptr;
  return keep(std::move(entity));
}

std::optional<EntityList> GeomManager::findParts(const GeomEntity& whole, const std::vector<int>& ids,
                                                 const char* role) const {
  EntityList parts;
  for (const int id : ids) {
    GeomEntity* part = lookUp(entities, id);
    if (!part) return fail(role, " geom entity not found", inBuild);
    // This rules out cycles, and so ends every walk down the links.
    if (part->structDim >= whole.structDim) {
      return fail(role, " geom entity ", id, " is not of lower dimension than its parent ", whole.geId, inBuild);
    }
    parts.push_back(part);
  }
  return parts;
}

int GeomManager::linkEntity(GeomEntity& entity, const XMLGeomEntity& description) const {
  if (entity.structDim == 0) return 1;
  if (description.children.empty()) return fail("xmlchldrn is empty for strucDim > 0 ", inBuild);
  auto children = findParts(entity, description.children, "child");
  if (!children || (entity.structDim > 1 && !linkBoundaries(entity, description))) return 0;
  return entity.setChildren(std::move(children));
}

int GeomManager::linkBoundaries(GeomEntity& entity, const XMLGeomEntity& description) const {
  entity.extChldrn = findParts(entity, description.extChldrn, "exterior boundary");
  if (!entity.extChldrn) return 0;

  const auto addGroup = [&](auto& groups, const std::vector<int>& ids, const char* role) {
    auto parts = findParts(entity, ids, role);
    if (!groups) groups.emplace();
    if (parts) groups->push_back(std::move(*parts));
    return parts.has_value();
  };
  traceLine("size of internal boundaries vector = ", description.intChldrn.size(), inBuild);
  for (const auto& hole : description.intChldrn) {
    traceLine("size of internal children vector = ", hole.size(), inBuild);
    if (!addGroup(entity.intChldrn, hole, "interior boundary")) return 0;
  }
  for (const auto& group : description.isolChldrn) {
    if (!addGroup(entity.isolChldrn, group, "isolated boundary")) return 0;
  }
  return 1;
}

Phenomenon* GeomManager::findPhenomenon(int id, const char* role) const {
  const auto entry = registry.allPhens.find(id);
  if (entry == registry.allPhens.end()) return fail(role, " not found", inBuild);
  if (!entry->second) return fail(role, " is null", inBuild);
  return entry->second;
}

int GeomManager::giveGraph(int phenId, const XMLGeomGraph& description) {
  GeomGraph* graph = buildGeomGraphForPhen(description, phenId);
  if (!graph) return fail("building geom graph failed", inBuild);
  Phenomenon* phenomenon = findPhenomenon(phenId, "phen object");
  if (!phenomenon) return 0;
  GeomMeshGenerator* generator = phenomenon->geomMeshGen.get();
  if (!generator) return fail("geom mesh generator is null", inBuild, " - phenId = ", phenId);

  phenomenon->geomGraph = graph;
  phensByGen.emplace(generator->id, phenomenon);
  genByPhen.emplace(phenId, generator);
  gmGenerators.emplace(generator->id, generator);
  boxes.emplace(generator->id, *graph->box);
  return 1;
}

GeomGraph* GeomManager::buildGeomGraphForPhen(const XMLGeomGraph& description, int phenId) {
  GeomGraph& graph = *ownedGraphs.emplace_back(std::make_unique<GeomGraph>());
  graph.graphId = description.id;
  graph.box = toBox(description.box);
  GeomEntity* root = keep(std::make_unique<GeomComponent>());
  if (description.geomRel.empty()) return fail("list of geom graph children is null", inGraph);

  EntityList topLevel;
  for (const int id : description.geomRel) {
    const GeomEntity* primary = lookUp(entities, id);
    if (!primary) return fail("root child not found", inGraph);
    EntityMap memo;  // one each, so that two top-level entities have separate copies of a common part
    topLevel.push_back(buildGeomEntDeepCopy(primary, &memo));
    if (!topLevel.back()) return fail("geom ent deep copy failed", inGraph);
  }
  root->setChildren(std::move(topLevel));
  graph.setRoot(root);
  graphs.emplace(phenId, &graph);
  return &graph;
}

GeomEntity* GeomManager::buildGeomEntDeepCopy(const GeomEntity* entity, EntityMap* memo) {
  if (!entity) return fail("trying to copy a null geom entity", inCopy);
  if (!memo) return fail("storage map is null", inCopy);
  if (GeomEntity* known = lookUp(*memo, entity->geId)) return known;

  GeomEntity* copy = keep(entity->copy());
  if (!copy) return fail("geom ent copying failed", inCopy);
  memo->emplace(entity->geId, copy);
  if (entity->structDim == 0) return copy;

  if (!entity->children || entity->children->empty()) return fail("children list is either null or empty", inCopy);
  auto children = copyList(*entity->children, *memo, "");
  if (!children) return nullptr;
  copy->setChildren(std::move(children));
  return copyBoundaries(*entity, *copy, *memo) ? copy : nullptr;
}

std::optional<EntityList> GeomManager::copyList(const EntityList& list, EntityMap& memo, const char* role) {
  EntityList copies;
  copies.reserve(list.size());
  for (const GeomEntity* entity : list) {
    copies.push_back(buildGeomEntDeepCopy(entity, &memo));
    if (!copies.back()) return fail(role, "child copying failed", inCopy);
  }
  return copies;
}

int GeomManager::copyBoundaries(const GeomEntity& entity, GeomEntity& copy, EntityMap& memo) {
  const auto traceSize = [&](const char* kind, std::size_t size) {
    traceLine(kind, " children size = ", size, " - geId = ", entity.geId, " - geCopyId = ", entity.copyId, inCopy);
  };
  const auto addGroup = [&](std::vector<EntityList>& groups, const EntityList& group, const char* role) {
    auto copies = copyList(group, memo, role);
    if (copies) groups.push_back(std::move(*copies));
    return copies.has_value();
  };

  if (entity.extChldrn) {
    traceSize("external", entity.extChldrn->size());
    copy.extChldrn = copyList(*entity.extChldrn, memo, "external ");
    if (!copy.extChldrn) return 0;
  }
  if (entity.intChldrn) {
    traceSize("intternal", entity.intChldrn->size());
    copy.intChldrn.emplace();
    for (const EntityList& hole : *entity.intChldrn) {
      traceLine("internal children vector size = ", hole.size(), inCopy);
      if (!addGroup(*copy.intChldrn, hole, "internal ")) return 0;
    }
  }
  if (entity.isolChldrn) {
    copy.isolChldrn.emplace();
    for (const EntityList& group : *entity.isolChldrn) {
      if (!addGroup(*copy.isolChldrn, group, "isolated ")) return 0;
    }
  }
  return 1;
}

int GeomManager::shareEntities(const PhenomenonRecords& phenomena) const {
  Collapser collapser;
  for (const auto& [phenId, record] : phenomena) {
    Phenomenon* phenomenon = findPhenomenon(phenId, "phen");
    if (!phenomenon) return 0;
    if (!record) return fail("xml phen is null", inBuild);
    phenomenon->meshSharing = record->geomMeshShring;
    for (const auto& [otherId, entityIds] : record->geomMeshShring) {
      const Phenomenon* other = findPhenomenon(otherId, "sharing phen");
      if (!other) return 0;
      if (!phenomenon->geomGraph) return fail("this phen geom graph is null", inBuild);
      if (!other->geomGraph) return fail("other phen geom graph is null", inBuild);
      for (const int id : entityIds) {
        if (!shareEntity(*phenomenon->geomGraph, *other->geomGraph, id, collapser)) return 0;
      }
    }
  }
  return 1;
}

int GeomManager::extendSharing(int phenId, int entityId, const std::set<int>& others) {
  // Added to what is there: the entity may already be shared with others as a part of a larger one.
  sharingSets[{phenId, entityId}].insert(others.begin(), others.end());
  const GeomEntity* entity = lookUp(entities, entityId);
  if (!entity) return fail("geomEntity not found", inBuild);
  std::set<int> partIds;
  collectPartIds(*entity, partIds);
  for (const int partId : partIds) {
    for (const int other : others) {
      sharingSets[{phenId, partId}].insert(other);
      sharingSets[{other, partId}].insert(phenId);
    }
  }
  return 1;
}

int GeomManager::printGeomGraphs() const {
  constexpr const char* where = " - GeomManager::printGeomGraphs";
  for (const auto& [phenId, graph] : graphs) {
    if (!graph->root->children) return fail("geom graph root children is null", where);
    traceLine("root Id = ", graph->root->geId, " - root copyId = ", graph->root->copyId, where);
    for (const GeomEntity* child : *graph->root->children) {
      if (!printGe(child)) return fail("printing geom ent failed", where);
    }
  }
  std::cout.flush();
  return 1;
}

int GeomManager::printGe(const GeomEntity* entity) {
  if (!entity) return fail("trying to print a null geom ent - GeomManager::printGe");
  const int dim = entity->structDim;
  if (dim >= 0 && dim <= 3) {
    constexpr std::array<const char*, 4> kinds{"point", "curve", "surface", "volume"};
    const std::string indent(27 - 8 * dim, ' ');
    traceLine(indent, kinds[dim], " geId = ", entity->geId, " - geCopyId = ", entity->copyId,
              dim == 0 ? " - sGeomManager::printGe " : " - GeomManager::printGe ");
    if (dim == 0) return 1;
    traceLine(indent, "    children:");
  }
  if (!entity->children) return fail("geom graph root children is null - GeomManager::printGe");
  for (const GeomEntity* child : *entity->children) {
    if (!printGe(child)) return fail("printing geom ent failed - GeomManager::printGe");
  }
  return 1;
}

int GeomManager::generateMesh() {
  printLine("generating geom meshes", inMeshing);
  for (const auto& [phenId, phenomenon] : registry.allPhens) {
    if (!phenomenon) return fail("Phenomenon is null", inMeshing);
    if (!generateMeshOf(phenId, *phenomenon)) return 0;
  }
  return 1;
}

int GeomManager::generateMeshOf(int phenId, Phenomenon& phenomenon) {
  GeomMeshGenerator* generator = phenomenon.geomMeshGen.get();
  if (!generator) return fail("geom mesh generator is null", inMeshing, " - phenId = ", phenId);
  if (!phenomenon.geomGraph) return fail("Phenomenon geomGraph is null", inMeshing);
  generator->geomGraph = phenomenon.geomGraph;
  phensByGen.emplace(generator->id, &phenomenon);
  gmGenerators.emplace(generator->id, generator);

  if (!generator->generateMesh()) return fail("geom mesh generation failed - meshGenId = ", generator->id, inMeshing);
  if (!generator->geomMesh) return fail("generated geom mesh is null", inMeshing);
  generator->geomMesh->genId = generator->id;
  return installMasterMesh(phenomenon, generator->geomMesh);
}

}  // namespace trv
