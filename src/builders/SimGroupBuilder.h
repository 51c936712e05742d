// The builder of a group's simulation data.
#pragma once

#include "builders/SimPhenomenonBuilder.h"

namespace trv {

class SimGroupBuilder : public SimBuilder<SimGroupBuilder> {
 public:
  SimGroupBuilder();

  SimPhenomenonBuilder& setSimPhenBuilder();
  /// Builds nothing, and gives 0.
  int setSimGroupData(int id);

 private:
  std::unique_ptr<SimPhenomenonBuilder> phenBuilder;
};

}  // namespace trv
