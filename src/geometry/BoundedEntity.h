// What curves, surfaces and volumes have in common: each is known by the children that bound it.
#pragma once

#include <string_view>

#include "geometry/GeomEntity.h"

namespace trv {

class BoundedEntity : public GeomEntity {
 public:
  EntityPtr protoType() const override { return nullptr; }
  EntityPtr copy() const override { return nullptr; }
  EntityPtr Copy() const override;

 protected:
  using GeomEntity::GeomEntity;

  /// Whether each child has the `geId` of the child of `other` in its position.
  bool equals(const GeomEntity& other) const override;

  bool hasChildren() const { return children && !children->empty(); }
  void printChildren() const;
  /// A heading and the children; if there are none, the class's name and `lacking`.
  void printAs(std::string_view className, std::string_view lacking) const;

 private:
  std::vector<EntityPtr> ownedChildren;  ///< Only the result of `Copy` has any.
};

}  // namespace trv
