// The root of a geometry graph: an entity without a shape, whose children are the graph's top-level entities.
#pragma once

#include "geometry/GeomEntity.h"

namespace trv {

class GeomComponent final : public GeomEntity {
 public:
  GeomComponent() : GeomEntity(-1, -1) {}

  int isComponent() const override { return 1; }
  const EntityList* getComponents() const { return children ? &*children : nullptr; }
  /// Adds a child, without becoming its parent, and takes a `structDim` that no shape has.
  GeomEntity* insertComponent(GeomEntity* entity);
  int removeComponent(GeomEntity* entity);
  void print() const override;

 private:
  bool equals(const GeomEntity& other) const override;
};

}  // namespace trv
