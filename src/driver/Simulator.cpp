/*
 * Runs the top node of this process's chain, after which world rank 0 releases the other
 * processes.
 */
#include "driver/Simulator.h"

#include "driver/Nodes.h"
#include "parallel/World.h"
#include "support/Print.h"

namespace trv {

int Simulator::Execute(int code) {
  if (!hNode) return fail("there is no simulator to run - Simulator::Execute");
  const int result = hNode->executeHNode(code);
  // Kept because world rank 0 returns the shutdown's result below, which can be nonzero after a
  // failed simulation.
  simulated = result != 0;
  if (worldRank() != 0) return result;

  printLine(result ? " Simulation successful - Exiting !!! " : " Simulation failed - Exiting !!! rank = 0");
  const int stopped = hNode->finalize(-1);
  if (!stopped) return fail(" Educated exit failed - forcing out !!! rank = 0");
  printLine(" Educated exit successful - Good bye !!! ");
  return stopped;
}

void Simulator::setFlag(int value) {
  if (auto* node = dynamic_cast<KernelNode*>(hNode.get())) node->setFlag(value);
}

}  // namespace trv
