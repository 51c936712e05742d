/*
 * Carries one value along a process's chain with one collective call a level, upwards for the sum
 * and downwards for the broadcast, so that a head has its value before it passes it on.
 */
#include "parallel/TreeSum.h"

#include "parallel/H_Node.h"

namespace trv {

double sumUpTheTree(const H_Node& node, double value) {
  for (const H_Node* level = &node; level; level = level->getNodeParent()) {
    if (level->groupSize() <= 1) continue;
    double sum = 0.0;
    level->getGrpComm().Reduce(&value, &sum, 1, MPI::DOUBLE, MPI::SUM, 0);
    // With sizes 2 and 3 and a 1 from every process, ranks 0 and 3 reach 3, and then rank 0
    // reaches 6 while rank 3 keeps its 3.
    if (level->isHead()) value = sum;
  }
  return value;
}

double broadcastDownTheTree(const H_Node& node, double value) {
  const H_Node* top = &node;
  while (top->getNodeParent()) top = top->getNodeParent();
  for (const H_Node* level = top; level; level = level->getNodeChild()) {
    if (level->groupSize() > 1) level->getGrpComm().Bcast(&value, 1, MPI::DOUBLE, 0);
  }
  return value;
}

}  // namespace trv
