// The builder of the kernel's simulation data.
#pragma once

#include <string>

#include "builders/SimBlockBuilder.h"

namespace trv {

class SimKernelBuilder : public SimBuilder<SimKernelBuilder> {
 public:
  SimKernelBuilder();
  virtual ~SimKernelBuilder() = default;

  SimBlockBuilder& setSimBlockBuilder();
  /// Builds nothing, and gives 1.
  virtual int setSimKernelData(const std::string& fileName);

 private:
  std::unique_ptr<SimBlockBuilder> blockBuilder;
};

}  // namespace trv
