// A phenomenon mesh over a triangle mesh. So far it only holds its data: nothing fills it.
#pragma once

#include <optional>
#include <vector>

#include "mesh/PhenMesh.h"

namespace trv {

struct phenMesh_Tri final : PhenMesh {
  phenMesh_Tri();

  std::optional<std::vector<int>> edgeOrders;
  std::optional<std::vector<int>> faceOrders;
  long nodeCount = -1;
  int order = -1;
};

}  // namespace trv
