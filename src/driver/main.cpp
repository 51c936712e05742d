// The entry of simcase. It takes no arguments: the case is the working directory.
#include "driver/Nodes.h"
#include "driver/Program.h"
#include "driver/Simulator.h"

int main() {
  const auto setKernelFlag = [](trv::Simulator& simulator) {
    if (auto* node = dynamic_cast<trv::KernelNode*>(simulator.getNode())) node->setFlag(1);
  };
  return trv::runProgram(setKernelFlag, /*timedRuns=*/1);
}
