/*
 * Copies a bounded entity together with everything below it, and compares and prints entities
 * through their children.
 */
#include "geometry/BoundedEntity.h"

#include "support/Print.h"

namespace trv {

EntityPtr BoundedEntity::Copy() const {
  EntityPtr result = protoType();
  if (!result) return nullptr;
  result->dataFlag = dataFlag;
  if (!children) return result;
  // The child list holds bare pointers, so the copy itself must own the new children, which live
  // as long as it does.
  auto& owned = static_cast<BoundedEntity&>(*result).ownedChildren;
  for (auto child = children->rbegin(); child != children->rend(); ++child) {
    result->insertChild(owned.emplace_back((*child)->Copy()).get());
  }
  return result;
}

bool BoundedEntity::equals(const GeomEntity& other) const {
  return childrenMatch(other, [](const GeomEntity* a, const GeomEntity* b) { return a->geId == b->geId; });
}

// Callers check `hasChildren` first, since the list is dereferenced untested.
void BoundedEntity::printChildren() const {
  for (const GeomEntity* child : *children) child->print();
}

void BoundedEntity::printAs(std::string_view className, std::string_view lacking) const {
  if (!hasChildren()) return printLine(className, lacking);
  printLine("Printing ", className, " id = ", geId);
  printChildren();
}

}  // namespace trv
