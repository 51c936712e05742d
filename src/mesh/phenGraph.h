// The record of a phenomenon's graph. So far it only holds its id.
#pragma once

namespace trv {

struct phenGraph {
  phenGraph();

  int id = -1;
};

}  // namespace trv
