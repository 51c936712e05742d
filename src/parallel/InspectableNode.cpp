/*
 * Runs a query loop in which world rank 0 reads a rank from the operator while every other process
 * waits in the group at the top of its chain. The number goes down by one broadcast a level, and a
 * process that finds its own rank prints its chain instead of passing the number on. Each
 * broadcast has to be met by every member of that group.
 */
#include "parallel/InspectableNode.h"

#include <iostream>

#include "parallel/World.h"
#include "support/Print.h"

namespace trv {
namespace {

int askForProcess() {
  std::cout << "Entre com o # do processo (< 0 para sair) => " << std::flush;
  while (true) {
    int process = 0;
    // Input that is not a number ends the dialogue just as the end of the input does, since the
    // stream would go on failing.
    if (!(std::cin >> process)) process = -1;
    printLine("...");
    if (process < worldSize()) return process;
    printLine("Proc nao existente. Deve ser menor do que ", worldSize());
    std::cout << "Tente novamente ou tecle -1 => " << std::flush;
  }
}

}  // namespace

int InspectableNode::showHier() {
  if (getNodeParent()) return fail("This is only to be executed by the Head Node");
  if (groupSize() == 0) return fail("There is no hierarchy to show yet - H_Node::showHier");
  worldRank() == 0 ? askOperator() : listen();
  return dumpResult();
}

void InspectableNode::askOperator() {
  for (int process = 0; process >= 0;) {
    process = askForProcess();
    // Rank 0 prints its own chain without a broadcast, so the listeners go on waiting for the next
    // number.
    if (process == 0) {
      _showHier(0, 1);
      continue;
    }
    if (process > 0) announceQuery();
    // A negative number is sent as well, since it is what ends the loop in every listener.
    passDown(broadcast(process), 0);
  }
}

void InspectableNode::listen() {
  for (int process = 0; process >= 0;) {
    process = broadcast(0);
    // The groups below a process that prints get no number this time and stay in their broadcast
    // until a later one.
    process == worldRank() ? _showHier(process, 1) : passDown(process, 0);
  }
}

int InspectableNode::_showHier(int process, int print) {
  if (process < 0 && !getNodeParent()) return fail("There should be a NodeParent");
  if (groupSize() == 0) return fail("There is no hierarchy to show yet - H_Node::_showHier");
  if (process < 0 || print <= 0) return passDown(broadcast(process), 0);

  printLine("This is Process number -> ", worldRank());
  printLine("       Level -> ", getLevel());
  printLine("       My brotherhood is: ");
  for (int i = 0; i < groupSize(); ++i) printLine("          Proc", i, "-> ", getVecLevel()->at(i));
  printLine("End of hierarchy ************ ");
  return passDown(process, print);
}

/// The head's `process`, on every process of this group.
int InspectableNode::broadcast(int process) const {
  getGrpComm().Bcast(&process, 1, MPI::INT, 0);
  return process;
}

int InspectableNode::passDown(int process, int print) const {
  return getNodeChild() ? getNodeChild()->_showHier(process, print) : 1;
}

}  // namespace trv
