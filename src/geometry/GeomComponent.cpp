/*
 * Holds a graph's top-level entities as children, takes its dimensions from the one inserted last,
 * and prints and compares them in list order.
 */
#include "geometry/GeomComponent.h"

#include "support/Print.h"

namespace trv {

GeomEntity* GeomComponent::insertComponent(GeomEntity* entity) {
  if (entity) {
    // Shapes use 0 to 3, so the sum is 4 to 7: a volume gives 7.
    structDim = entity->structDim + 4;
    spaceDim = entity->spaceDim;
  }
  return insertChild(entity);
}

int GeomComponent::removeComponent(GeomEntity* entity) {
  if (!removeChild(entity)) return 0;
  entity->removeParent(this);
  return 1;
}

void GeomComponent::print() const {
  int number = 0;
  // An absent list counts as an empty one, so only the final line is printed.
  for (const GeomEntity* child : children.value_or(EntityList{})) {
    std::cout << "Component " << ++number << " = ";
    child->print();
  }
  printLine("");
}

bool GeomComponent::equals(const GeomEntity& other) const {
  // Not `==`, which for curves and surfaces is no negation of `!=`.
  return childrenMatch(other, [](const GeomEntity* a, const GeomEntity* b) { return !(*a != *b); });
}

}  // namespace trv
