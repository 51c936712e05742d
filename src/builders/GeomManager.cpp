/*
 * Builds a geometry graph for each phenomenon from the parsed description, and generates the
 * meshes from these graphs. buildItself makes one entity a record, links the entities to their
 * parts by id, and gives each graph deep copies of them; then it merges the copies of entities
 * that two phenomena share. The originals in `entities` remain as patterns and for finding the
 * parts of an entity. ownedEntities and ownedGraphs own the objects, and the links between them
 * are plain pointers. generateMesh must come later, as it needs each phenomenon's graph, and puts
 * its result in place of the master mesh.
 */
#include "builders/GeomManager.h"

#include "builders/Where.h"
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

boundingBox toBox(const XMLGeomGraph& graph) {
  const auto read = [&](const std::string& text, const char* name) {
    return Util::string2double(text,
                               concat("boundingBox ", name, graph.origin ? " of the geomGraph" : "", at(graph.origin)));
  };
  return {read(graph.box.x0, "x0"), read(graph.box.y0, "y0"), read(graph.box.x1, "x1"), read(graph.box.y1, "y1")};
}

/// The element of an entity of this dimension.
std::string tagOf(const XMLGeomEntity& description) { return concat("ge", description.structDim, "D"); }

/// The slip of a phenomenon whose geomMeshShring names what is not there.
template <class... Items>
Slip sharingSlip(const XMLPhenomenon& record, const Items&... what) {
  return Slip(record.simOrigin, "Phenomenon id ", record.id, " has a geomMeshShring that names ", what...);
}

/// Makes the copy of entity `id` in the graph of the phenomenon of `record` the one that `other` has too.
int shareEntity(const XMLPhenomenon& record, const GeomGraph& graph, const Phenomenon& other, int id,
                Collapser& collapser) {
  GeomEntity* kept = graph.findGeomEntity(id);
  if (!kept) {
    return failAt(sharingSlip(record, "entity ", id, ", which its geomGraph does not hold"),
                  "could not find geom ent in this graph", inBuild);
  }
  GeomEntity* merged = other.geomGraph->findGeomEntity(id);
  if (!merged) {
    return failAt(
        sharingSlip(record, "entity ", id, ", which the geomGraph of Phenomenon ", other.Id, " does not hold"),
        "could not find geom ent in other graph", inBuild);
  }
  // Both graphs hold the same object already, for instance because the other phenomenon's record
  // asked for the same share. Merging an entity with itself must not be tried.
  if (kept == merged) return 1;
  // The order matters: the old branch leaves the other graph, its entity is collapsed into the
  // kept one, and only then does the kept branch go in. The other graph thus never holds two
  // entities with this id.
  if (!other.geomGraph->removeBranch(merged)) return fail("removing branch from other geom graph failed", inBuild);
  if (!collapser.collapse(*kept, merged)) return fail("geom entities collapsing failed", inBuild);
  if (!other.geomGraph->insertBranch(kept)) return fail("inserting geom ent branch in other graph failed", inBuild);
  return 1;
}

/// Adds the ids of all that lies below `entity`. Unlike `getGeomEntWithDim` it takes children of mixed dimensions,
/// such as the curves and the isolated points of a surface.
void collectPartIds(const GeomEntity& entity, std::set<int>& ids) {
  if (!entity.children) return;
  for (const GeomEntity* child : *entity.children) {
    // A part met before is not walked again, such as a curve that two surfaces have in common.
    // Points have no children and end the walk.
    if (ids.insert(child->geId).second) collectPartIds(*child, ids);
  }
}

// Puts `mesh` where the phenomenon's master mesh was, under the same id, and leaves the caller's
// pointer null on success. The map must already hold a master mesh to replace.
int installMasterMesh(Phenomenon& phenomenon, std::unique_ptr<GeomMesh>& mesh) {
  if (!phenomenon.geomMeshMap) return fail("meshes map is null", inMeshing);
  const auto entry = phenomenon.geomMeshMap->find(phenomenon.masterGeomMesh);
  if (entry == phenomenon.geomMeshMap->end()) return fail("could not find master gmesh", inMeshing);
  auto& [id, master] = *entry;
  if (!master) return fail("master geom mesh is null", inMeshing);

  if (phenomenon.phenMeshMap) {
    for (const auto& [phenMeshId, phenMesh] : *phenomenon.phenMeshMap) {
      // Has to happen before the old master is replaced below: that destroys the old mesh, and its
      // address is what finds the phenomenon meshes to redirect. Moving the owner does not move
      // the new mesh, so the pointers set here stay good.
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

// Each pass needs the one before it to be complete: parts are looked up among all entities, graphs
// copy entities with their links, and sharing compares finished graphs.
int GeomManager::buildItself(const XMLGeomManager& geometry, const PhenomenonRecords& phenomena) {
  printLine("building itself", inBuild);
  for (const auto& [id, description] : geometry.geomEntities) {
    GeomEntity* entity = buildGeomEntity(&description);
    if (!entity) return fail("geom entity building failed", inBuild);
    entities[id] = entity;
  }
  // A second pass over the finished table, so that a record may name parts whose ids come after
  // its own.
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
  // Works on the original entities and fills sharingSets only; the graphs were merged above.
  for (const auto& [key, others] : geometry.geomMeshShring) {
    if (!extendSharing(key.first, key.second, others)) return 0;
  }
  return 1;
}

// Null passes through, so callers can test the result alone. The pointer given back stays good
// while ownedEntities grows, because only the owning pointers move and not the entities.
GeomEntity* GeomManager::keep(EntityPtr entity) {
  return entity ? ownedEntities.emplace_back(std::move(entity)).get() : nullptr;
}

GeomEntity* GeomManager::buildGeomEntity(const XMLGeomEntity* description) {
  if (!description) return fail("xml geom entity is null -GeomManager::buildGeomEntity");
  const XMLGeomEntity& record = *description;
  EntityPtr entity = GEFactory::CreatGE(record.structDim, record.spaceDim, record.typ);
  if (!entity) {
    // Chooses what to blame. A curve in a plane or in space can exist, so its typ must be at
    // fault: structDim 1 with spaceDim 2 blames the typ. Any other refusal, such as structDim 3
    // with spaceDim 2, blames the dimensions.
    const bool isCurveInAPlaneOrSpace = record.structDim == 1 && (record.spaceDim == 2 || record.spaceDim == 3);
    const Slip slip = isCurveInAPlaneOrSpace
                          ? Slip(record.origin, "ge1D id ", record.id, " has typ ", record.typ, ", which no curve has")
                          : Slip(record.origin, tagOf(record), " id ", record.id,
                                 " cannot lie in a geometry of spaceDim ", record.spaceDim);
    return failAt(slip, "PreProcessor 3: Error when initializing the GE - GeomManager::buildGeomEntity");
  }
  entity->geId = record.id;
  entity->spaceDim = record.spaceDim;
  // An entity without geomPar gets a null pointer, not an empty list.
  const auto setParameters = [&] { return entity->setParameters(record.geomPar.empty() ? nullptr : &record.geomPar); };
  if (!locatingNumbers(record.origin, concat(tagOf(record), " id ", record.id), setParameters)) {
    return failAt(Slip(record.origin, tagOf(record), " id ", record.id, " has geomPar that do not make ",
                       record.structDim == 0 ? "a point" : concat("an entity of typ ", record.typ)));
  }
  // Ownership passes on only here, so an entity that failed above is released on return.
  return keep(std::move(entity));
}

// Looks up the ids in order. No ids give an empty list, which is not the same as no value: that
// means a part was missing or unsuitable and a line has been printed.
std::optional<EntityList> GeomManager::findParts(const GeomEntity& whole, const XMLGeomEntity& description,
                                                 const std::vector<int>& ids, const char* role) const {
  const auto slip = [&](int id, const char* why) {
    return Slip(description.origin, tagOf(description), " id ", description.id, " names entity ", id, " as its ", role,
                ", ", why);
  };
  EntityList parts;
  for (const int id : ids) {
    GeomEntity* part = lookUp(entities, id);
    if (!part) return failAt(slip(id, "and no entity has that id"), role, " geom entity not found", inBuild);
    // This rules out cycles, and so ends every walk down the links.
    if (part->structDim >= whole.structDim) {
      return failAt(slip(id, "and it is not of a lower dimension"), role, " geom entity ", id,
                    " is not of lower dimension than its parent ", whole.geId, inBuild);
    }
    parts.push_back(part);
  }
  return parts;
}

int GeomManager::linkEntity(GeomEntity& entity, const XMLGeomEntity& description) const {
  // A point has no parts, so the demand for a childG below does not apply to it.
  if (entity.structDim == 0) return 1;
  if (description.children.empty()) {
    return failAt(Slip(description.origin, tagOf(description), " id ", description.id, " has no childG"),
                  "xmlchldrn is empty for strucDim > 0 ", inBuild);
  }
  auto children = findParts(entity, description, description.children, "child");
  // The boundary lists are read only for dimensions above 1; a curve has just the points in its
  // childG.
  if (!children || (entity.structDim > 1 && !linkBoundaries(entity, description))) return 0;
  if (entity.setChildren(std::move(children))) return 1;
  return failAt(Slip(description.origin, tagOf(description), " id ", description.id,
                     entity.structDim == 1 ? " does not fit between the points that its childG name"
                                           : " cannot have the children that its childG name"));
}

int GeomManager::linkBoundaries(GeomEntity& entity, const XMLGeomEntity& description) const {
  // Set even when the record names no exterior boundary, and then empty, unlike the interior and
  // isolated lists.
  entity.extChldrn = findParts(entity, description, description.extChldrn, "exterior boundary");
  if (!entity.extChldrn) return 0;

  const auto addGroup = [&](auto& groups, const std::vector<int>& ids, const char* role) {
    auto parts = findParts(entity, description, ids, role);
    // The outer list comes into being with its first group, so an entity without holes leaves
    // intChldrn unset, and copyBoundaries then skips it. Holes (1, 2) and (3) give a list of two
    // lists.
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
  // Tells an id that is not registered from one registered without an object, and prints a line
  // for either.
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

  // The phenomenon and the tables below are touched only once the graph, the phenomenon and its
  // generator have all been found. The later passes and generateMeshOf reach the graph through
  // this pointer.
  phenomenon->geomGraph = graph;
  phensByGen.emplace(generator->id, phenomenon);
  genByPhen.emplace(phenId, generator);
  gmGenerators.emplace(generator->id, generator);
  boxes.emplace(generator->id, *graph->box);
  return 1;
}

GeomGraph* GeomManager::buildGeomGraphForPhen(const XMLGeomGraph& description, int phenId) {
  // Owned from the start, so the address stays good for the phenomenon and for `graphs`. A graph
  // that fails later stays owned but is not entered in `graphs`.
  GeomGraph& graph = *ownedGraphs.emplace_back(std::make_unique<GeomGraph>());
  graph.graphId = description.id;
  graph.box = toBox(description);
  GeomEntity* root = keep(std::make_unique<GeomComponent>());
  if (description.geomRel.empty()) {
    return failAt(Slip(description.origin, "geomGraph of Phenomenon ", phenId, " has no geomRel"),
                  "list of geom graph children is null", inGraph);
  }

  EntityList topLevel;
  for (const int id : description.geomRel) {
    const GeomEntity* primary = lookUp(entities, id);
    if (!primary) {
      return failAt(Slip(description.origin, "geomGraph of Phenomenon ", phenId, " names entity ", id,
                         " in a geomRel, and no entity has that id"),
                    "root child not found", inGraph);
    }
    EntityMap memo;  // one each, so that two top-level entities have separate copies of a common part
    // Suppose surfaces 5 and 6 are both top-level and share curve 3: the graph gets two copies of
    // curve 3. Inside surface 5, a point where two of its curves meet is still copied once,
    // because they use the same memo.
    topLevel.push_back(buildGeomEntDeepCopy(primary, &memo));
    if (!topLevel.back()) return fail("geom ent deep copy failed", inGraph);
  }
  root->setChildren(std::move(topLevel));
  graph.setRoot(root);
  // Entered last, so that printGeomGraphs meets only graphs that have a root.
  graphs.emplace(phenId, &graph);
  return &graph;
}

// Copies an entity with all that it links to, depth first. The memo maps the id of each original
// to its copy and so keeps the shape of the links: what was one part in the original is one part
// in the copy. The recursion ends because findParts admits only parts of a lower dimension.
GeomEntity* GeomManager::buildGeomEntDeepCopy(const GeomEntity* entity, EntityMap* memo) {
  if (!entity) return fail("trying to copy a null geom entity", inCopy);
  if (!memo) return fail("storage map is null", inCopy);
  if (GeomEntity* known = lookUp(*memo, entity->geId)) return known;

  GeomEntity* copy = keep(entity->copy());
  if (!copy) return fail("geom ent copying failed", inCopy);
  // Entered as soon as the copy exists, so each later mention of the entity, as a child or in a
  // boundary list, finds this same copy.
  memo->emplace(entity->geId, copy);
  if (entity->structDim == 0) return copy;

  // Above dimension 0 an entity without children was never linked, and copying it would give a
  // graph with a hole in it.
  if (!entity->children || entity->children->empty()) return fail("children list is either null or empty", inCopy);
  auto children = copyList(*entity->children, *memo, "");
  if (!children) return nullptr;
  copy->setChildren(std::move(children));
  // The boundary lists usually name entities that are children too; going through the same memo,
  // they get the copies just made and not second ones.
  return copyBoundaries(*entity, *copy, *memo) ? copy : nullptr;
}

// Copies in order and stops at the first failure. An empty list gives an empty list, while no
// value means failure; `role` only goes into the printed line.
std::optional<EntityList> GeomManager::copyList(const EntityList& list, EntityMap& memo, const char* role) {
  EntityList copies;
  copies.reserve(list.size());
  for (const GeomEntity* entity : list) {
    copies.push_back(buildGeomEntDeepCopy(entity, &memo));
    if (!copies.back()) return fail(role, "child copying failed", inCopy);
  }
  return copies;
}

// A list that is unset in the original stays unset in the copy, and the grouping into holes is
// kept, one inner list for each.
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

// Merges in the direction of the record: the phenomenon it describes keeps its entity, and the
// other's graph takes that one over. If the record of phenomenon 1 shares entity 7 with phenomenon
// 2, graph 2 ends up holding graph 1's entity 7.
int GeomManager::shareEntities(const PhenomenonRecords& phenomena) const {
  Collapser collapser;
  for (const auto& [phenId, record] : phenomena) {
    Phenomenon* phenomenon = findPhenomenon(phenId, "phen");
    if (!phenomenon) return 0;
    if (!record) return fail("xml phen is null", inBuild);
    // Recorded before the merging, and also for a phenomenon that shares nothing.
    phenomenon->meshSharing = record->geomMeshShring;
    for (const auto& [otherId, entityIds] : record->geomMeshShring) {
      const Phenomenon* other = findPhenomenon(otherId, "sharing phen");
      if (!other) return failAt(sharingSlip(*record, "Phenomenon ", otherId, ", which does not exist"));
      // Tested only when something is to be shared, so a phenomenon without a graph passes if its
      // record names no sharing.
      if (!phenomenon->geomGraph) return fail("this phen geom graph is null", inBuild);
      if (!other->geomGraph) {
        return failAt(sharingSlip(*record, "Phenomenon ", otherId, ", which has no geomGraph"),
                      "other phen geom graph is null", inBuild);
      }
      for (const int id : entityIds) {
        if (!shareEntity(*record, *phenomenon->geomGraph, *other, id, collapser)) return 0;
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
  // Sharing an entity means sharing its parts, and these are entered in both directions. If
  // phenomenon 1 shares surface 5 with phenomenon 2 and curve 3 bounds it, then {1, 3} gains 2 and
  // {2, 3} gains 1. Sets make repeats harmless, as when two shared surfaces meet in that curve.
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
  // Other dimensions get no heading, but their children are still printed. The test also guards
  // the index into `kinds` and the width of the indent, which would be negative from dimension 4
  // on.
  if (dim >= 0 && dim <= 3) {
    constexpr std::array<const char*, 4> kinds{"point", "curve", "surface", "volume"};
    // Lower dimensions stand further right: volumes are indented by 3, surfaces by 11, curves by
    // 19 and points by 27.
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
  // Goes through the registry and not the graphs, so a registered phenomenon that was given no
  // geomGraph makes the whole run fail. Meshes installed before the failure stay.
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
  // The generator works on the phenomenon's own graph, in which shared entities are already merged
  // if buildItself has run.
  generator->geomGraph = phenomenon.geomGraph;
  phensByGen.emplace(generator->id, &phenomenon);
  gmGenerators.emplace(generator->id, generator);

  if (!generator->generateMesh()) return fail("geom mesh generation failed - meshGenId = ", generator->id, inMeshing);
  if (!generator->geomMesh) return fail("generated geom mesh is null", inMeshing);
  // Must be set before the next call, which moves the mesh into the phenomenon's map and leaves
  // the generator's geomMesh null.
  generator->geomMesh->genId = generator->id;
  return installMasterMesh(phenomenon, generator->geomMesh);
}

}  // namespace trv
