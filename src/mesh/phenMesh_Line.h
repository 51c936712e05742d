// A phenomenon mesh over a line mesh. So far it only holds its data: nothing fills it.
#pragma once

#include <optional>
#include <vector>

#include "mesh/PhenMesh.h"

namespace trv {

struct phenMesh_Line final : PhenMesh {
  phenMesh_Line();

  std::optional<std::vector<int>> edgeOrders;
  long nodeCount = -1;
  int order = -1;
};

}  // namespace trv
