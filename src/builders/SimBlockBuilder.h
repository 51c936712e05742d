// The builder of a block's simulation data.
#pragma once

#include "builders/SimGroupBuilder.h"

namespace trv {

class SimBlockBuilder : public SimBuilder<SimBlockBuilder> {
 public:
  SimBlockBuilder();
  virtual ~SimBlockBuilder() = default;

  SimGroupBuilder& setSimGroupBuilder();
  /// Builds nothing, and gives 0.
  virtual int setSimBlockData(int id);

 private:
  std::unique_ptr<SimGroupBuilder> groupBuilder;
};

}  // namespace trv
