// The entry of the model building: from the two descriptions to a kernel that is ready to run. The builders
// of the lower levels work under it, each calling the next.
#pragma once

#include <memory>
#include <string>

#include "model/Kernel.h"
#include "support/Singleton.h"

struct XMLKernelAlgorithm;

namespace trv {

/// In all builders an operation gives 1, or 0 after a line, and text that is no number throws. Either way,
/// what was built until then stays with its owner.
class KernelBuilder : public Singleton<KernelBuilder> {
 public:
  /// Reads the simulator description and builds the whole model. Pointers into an earlier model end here.
  int buildKernel(const std::string& fileName);

  /// Gives the kernel its algorithm, which has no blocks yet.
  int instantiateKernelAlgth(const XMLKernelAlgorithm& record);

  /// Reads the simulation description into the model.
  int buildSimulationData(const std::string& fileName);

  /// Null until a simulator description has been read.
  Kernel_Pp* getKernel() const { return kernel.get(); }

 private:
  std::unique_ptr<Kernel_Pp> kernel;
};

}  // namespace trv
