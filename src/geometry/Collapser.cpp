// The three ways of merging one copy of an entity into another.
#include "geometry/Collapser.h"

#include <algorithm>

#include "support/Lookup.h"
#include "support/Print.h"

namespace trv {
namespace {

/// Calls `visit` with every entry of the children and of the boundary lists, which it may overwrite.
template <class Visit>
void forEachDownwardLink(GeomEntity& entity, Visit visit) {
  for (auto* list : {&entity.children, &entity.extChldrn}) {
    if (*list) std::ranges::for_each(**list, visit);
  }
  for (auto* lists : {&entity.intChldrn, &entity.isolChldrn}) {
    if (!*lists) continue;
    for (EntityList& list : **lists) std::ranges::for_each(list, visit);
  }
}

/// Whether every parent of `entity` has a list of children to take it from.
int checkParents(const GeomEntity& entity, const char* operation) {
  if (!entity.parents || std::ranges::all_of(*entity.parents, [](auto* p) { return p->children.has_value(); })) {
    return 1;
  }
  printLine("asking to remove a child from a null children list - GeomEntity::removeChild");
  return fail("removing collapsed child failed - GeomEntity::", operation);
}

/// Puts `kept` in the place of `other` in each parent of `other`.
int takeParents(GeomEntity& kept, GeomEntity& other, const char* operation) {
  if (!checkParents(other, operation)) return 0;
  if (!other.parents) return 1;
  for (GeomEntity* parent : std::exchange(*other.parents, {})) {
    kept.insertParent(parent);
    forEachDownwardLink(*parent, [&](GeomEntity*& link) {
      if (link == &other) link = &kept;
    });
  }
  return 1;
}

/// The child of `entity` with the `geId` of `like`. Copies list their children in one order, so it is at `position`
/// unless someone has changed one of them.
GeomEntity* counterpart(const GeomEntity& entity, const GeomEntity& like, std::size_t position) {
  const auto& list = entity.children;
  if (list && position < list->size() && (*list)[position]->geId == like.geId) return (*list)[position];
  return entity.lookForChild(&like);
}

/// Empties the children of `entity`, drops its boundary lists, and gives what the children were.
EntityList takeChildren(GeomEntity& entity) {
  entity.extChldrn.reset();
  entity.intChldrn.reset();
  entity.isolChldrn.reset();
  return std::exchange(*entity.children, {});
}

/// Cuts the links between `entity` and its children, in both directions.
int detachChildren(GeomEntity& entity) {
  for (GeomEntity* child : takeChildren(entity)) {
    if (!child->removeParentCopy(&entity)) return fail("removing parent failed - GeomEntity::collapseLayer");
  }
  return 1;
}

/// The sub-entities of one dimension below the copy that stays and below the other.
struct Layer {
  EntityMap kept;
  EntityMap other;
};

/// The layers by dimension; the last holds those of the children that the two copies do not share yet.
std::optional<std::vector<Layer>> collectLayers(const GeomEntity& kept, const GeomEntity& other) {
  std::vector<Layer> layers(kept.structDim);
  for (int dim = 0; dim < kept.structDim - 1; ++dim) {
    kept.getGeomEntWithDim(dim, &layers[dim].kept);
    other.getGeomEntWithDim(dim, &layers[dim].other);
  }
  if (!other.children) return fail("P1 children list is null - GeomEntity::collapseLayer");
  std::size_t position = 0;
  for (GeomEntity* child : *other.children) {
    GeomEntity* match = counterpart(kept, *child, position++);
    if (!match) return fail("this child is null - GeomEntity::collapseLayer");
    if (match->copyId == child->copyId) continue;
    layers.back().kept.emplace(match->geId, match);
    layers.back().other.emplace(child->geId, child);
  }
  return layers;
}

}  // namespace

Collapser::~Collapser() {
  std::ranges::sort(neighbours);
  neighbours.erase(std::unique(neighbours.begin(), neighbours.end()), neighbours.end());
  for (GeomEntity* entity : neighbours) {
    forEachDownwardLink(*entity, [](GeomEntity*& link) { link = link->survivor(); });
    if (entity->parents) std::erase_if(*entity->parents, [](GeomEntity* parent) { return parent->mergedInto; });
  }
}

int Collapser::collapse(GeomEntity& entity, GeomEntity* other) {
  if (!other) return fail("trying to collapse a null geom entity - GeomEntity::collapse");
  GeomEntity& kept = *entity.survivor();
  GeomEntity& merged = *other->survivor();
  if (kept.copyId == merged.copyId) return 1;
  if (kept.geId != merged.geId) {
    return fail("trying to collapse copies from different geom entities - GeomEntity::collapse");
  }

  if (!checkParents(merged, "collapse")) return 0;
  merged.mergedInto = &kept;
  neighbours.push_back(&kept);
  for (GeomEntity* parent : std::exchange(merged.parents, {}).value_or(EntityList{})) {
    kept.insertParent(parent);
    neighbours.push_back(parent);
  }
  return kept.structDim <= 0 || collapseChildren(kept, merged);
}

int Collapser::collapseChildren(GeomEntity& kept, GeomEntity& merged) {
  if (!merged.children) return fail("P1 children list is null - GeomEntity::collapse");
  const EntityList orphans = takeChildren(merged);
  for (GeomEntity* orphan : orphans) {
    GeomEntity* child = orphan->survivor();
    if (!child->parents) {
      printLine("asking to remove a parent from a null parent list - GeomEntity::removeParent");
      return fail("removing parent failed - GeomEntity::collapse");
    }
    neighbours.push_back(child);
  }

  std::size_t position = 0;
  for (GeomEntity* child : orphans) {
    GeomEntity* match = counterpart(kept, *child, position++);
    if (!match) return fail("this child is null - GeomEntity::collapse");
    if (!collapse(*match, child)) return fail("collapsing children failed - GeomEntity::collapse");
  }
  return 1;
}

int GeomEntity::collapse(GeomEntity* other) { return Collapser().collapse(*this, other); }

int GeomEntity::collapseL(GeomEntity* other) {
  if (!other) return fail("trying to collapse a null geom entity - GeomEntity::collapseL");
  if (copyId == other->copyId) return 1;
  if (geId != other->geId) {
    return fail("trying to collapse copies from different geom entities - GeomEntity::collapseL");
  }
  return takeParents(*this, *other, "collapseL");
}

int GeomEntity::collapseLayer(GeomEntity* other) {
  if (!other) return fail("trying to collapse a null geom entity - GeomEntity::collapseLayer");
  if (geId != other->geId) {
    return fail("trying to collapse copies from different geom ents - GeomEntity::collapseLayer");
  }
  if (copyId == other->copyId) return 1;
  if (!takeParents(*this, *other, "collapseLayer")) return 0;
  if (structDim < 1) return 1;

  const auto layers = collectLayers(*this, *other);
  if (!layers || !detachChildren(*other)) return 0;
  for (int dim = 1; dim < structDim; ++dim) {
    for (const auto& [id, entity] : (*layers)[dim].other) {
      const GeomEntity* kept = lookUp((*layers)[dim].kept, id);
      if (!kept) return fail("geom ent not found A - GeomEntity::collapseLayer");
      if (kept->copyId == entity->copyId) continue;
      if (!entity->children) return fail("children vector is null - GeomEntity::collapseLayer");
      if (!detachChildren(*entity)) return 0;
    }
  }
  for (const Layer& layer : *layers) {
    for (const auto& [id, entity] : layer.other) {
      GeomEntity* kept = lookUp(layer.kept, id);
      if (!kept) return fail("geom ent not found B - GeomEntity::collapseLayer");
      if (!kept->collapseL(entity)) return fail("collapsing failed - GeomEntity::collapseLayer");
    }
  }
  return 1;
}

}  // namespace trv
