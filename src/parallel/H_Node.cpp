/*
 * Links the nodes of a process into a chain of levels and shuts that chain down. Apart from
 * linking, copying and finalizing, the methods are fallbacks that print a line, and those with a
 * result give 0, so a derived node overrides the ones it needs.
 */
#include "parallel/H_Node.h"

#include "parallel/Command.h"
#include "parallel/World.h"
#include "support/Print.h"

namespace trv {
namespace {

constexpr char baseReached[] = "Classe base do H_Node. Isto nao deveria estar acontecendo !";

}  // namespace

void H_Node::setNodeChild(std::unique_ptr<H_Node> child) {
  NodeChild = std::move(child);
  // Passing null just drops the old child.
  if (NodeChild) NodeChild->setNodeParent(this);
}

int H_Node::copyData(const H_Node& source) {
  Level = source.Level;
  MasterRank = source.MasterRank;
  grpComm = source.grpComm;
  LevelRnks = source.LevelRnks;
  VecLevel = source.VecLevel;
  // Tested after the copying, so the node has already changed when this fails. Parent and child
  // links are not copied.
  if (!LevelRnks) return fail("Problems while copying data from H_Node - Level = ", Level, " *** rank = ", worldRank());
  return 1;
}

int H_Node::finalize(int code) {
  if (Level < kernelLevel || Level > phenomenonLevel) return fail("There is a level higher than 3 ");
  if (code >= 0) return fail("Finalization is being asked with parameter >= 0 - rank = ");
  // The code must be negative because members take a negative first word as the stop. Members send
  // nothing at this level, but go on to stop the groups they head below.
  if (isHead()) sendStop(*this, code);
  if (NodeChild) NodeChild->finalize(code);
  return 1;
}

void H_Node::printGroups() const { printLine(baseReached); }

void H_Node::setSimulatorFileName(const std::string&) {
  printLine("this is a base class - H_Node::setSimulatorFileName");
}

void H_Node::setSimulationFileName(const std::string&) {
  printLine("this is a base class - H_Node::setSimulationFileName");
}

int H_Node::buildSimulator() { return fail(baseReached, " - H_Node::buildSimulator"); }

int H_Node::buildSimulation() { return fail(baseReached, " - H_Node::buildSimulation"); }

void H_Node::whatAreYou() const { printLine("I am base class .... "); }

int H_Node::wakeSimulatorUp(int) { return fail(baseReached); }

int H_Node::wakePreProcUp(int) { return fail(baseReached); }

int H_Node::standBy(int) { return fail(baseReached); }

}  // namespace trv
