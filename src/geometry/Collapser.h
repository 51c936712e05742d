// Merges any number of copies in time linear in their size.
#pragma once

#include <vector>

#include "geometry/GeomEntity.h"

namespace trv {

/// Looking for each merged curve among the thousands of its surface would be quadratic. So the lists around the merged
/// copies are put right in one pass each, when the collapser goes out of scope; until then, read their entries through
/// `GeomEntity::survivor`.
class Collapser {
 public:
  Collapser() = default;
  Collapser(const Collapser&) = delete;
  Collapser& operator=(const Collapser&) = delete;
  ~Collapser();

  /// What `GeomEntity::collapse` does.
  int collapse(GeomEntity& entity, GeomEntity* other);

 private:
  int collapseChildren(GeomEntity& kept, GeomEntity& merged);

  std::vector<GeomEntity*> neighbours;  ///< Every entity whose lists may name a merged copy.
};

}  // namespace trv
