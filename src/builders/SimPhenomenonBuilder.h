// The builder of a phenomenon's simulation data.
#pragma once

#include "builders/SimBuilder.h"

namespace trv {

class SimPhenomenonBuilder : public SimBuilder<SimPhenomenonBuilder> {
 public:
  SimPhenomenonBuilder();

  /// Builds nothing, and gives 0.
  int setSimPhenData(int id);
};

}  // namespace trv
