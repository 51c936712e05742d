/*
 * Connects the chain of hierarchy nodes to the model and answers commands through it.
 * `linkSimulator` on the top node builds the kernel, then walks down the chain, where each `bind`
 * points its level's objects back at the node and keeps a way to reach them. Later `executeHNode`
 * runs the kernel in the kernel level's head, while a member passes its commands to `serve`, which
 * below the kernel looks up the id in what `bind` kept. Binding must therefore come before any
 * command.
 */
#include "driver/Nodes.h"

#include "builders/BlockBuilder.h"
#include "builders/GroupBuilder.h"
#include "builders/KernelBuilder.h"
#include "builders/PhenomenonBuilder.h"
#include "builders/Where.h"
#include "parallel/World.h"
#include "support/Lookup.h"
#include "support/Print.h"
#include "xml/ParserXML.h"

namespace trv {

namespace {

/// Where the description gives the record `id` of `records`, for a slip that concerns it.
template <class Records>
xml::Origin originOf(const Records& records, int id) {
  const auto* const record = lookUp(records, id);
  return record ? record->origin : xml::Origin();
}

// The record of a group-level phenomenon hangs from its group, so this searches the groups,
// passing over those without one. An unknown id gives an empty origin.
xml::Origin gPhenOrigin(int id) {
  for (const auto& [groupId, group] : ParserXML::getInstance().groups) {
    if (group->gPhen && group->gPhen->id == id) return group->gPhen->origin;
  }
  return {};
}

}  // namespace

void LevelNode::whatAreYou() const { printLine("I am ", className, " with rank ", worldRank()); }

int LevelNode::linkSimulator(const std::string& fileName) {
  if (!KernelBuilder::getInstance().buildKernel(fileName)) {
    return fail("Building of Kernel failed - ", className, "::linkSimulator ");
  }
  for (H_Node* link = this; link; link = link->getNodeChild()) {
    auto* node = dynamic_cast<LevelNode*>(link);
    if (!node) return fail("Level higher than allowed - ", className, "::linkSimulator - Level = ", link->getLevel());
    // A failed `bind` ends the walk; the levels above stay bound.
    if (!node->bind()) return 0;
  }
  return 1;
}

int LevelNode::linkSimulation(const std::string& fileName) {
  if (KernelBuilder::getInstance().buildSimulationData(fileName)) return 1;
  return fail("Building of Kernel simulation data failed - ", className, "::linkSimulation ");
}

int LevelNode::executeHNode(int) {
  if (isHead()) {
    return fail("something went wrong in ", className, headMark, " - ", className, "::executeHNode - rank => ",
                worldRank());
  }
  serveCommands(*this, SystData::getInstance().getSysData(), [this](Command command) { return serve(command); });
  // This says only that serving has ended: what `serve` returned goes to `serveCommands` and does
  // not change it.
  return 1;
}

bool LevelNode::canName(int id, const xml::Origin& origin) const {
  // A group of one has no member to send a command to, so a negative id is accepted there.
  if (id >= 0 || groupSize() <= 1) return true;
  return failAt(
      Slip(origin, origin.element, " id ", id, " is negative, which a command would take for the stop command"),
      "a negative id would be taken for the stop command - ", className, "::linkSimulator - Id = ", id);
}

int KernelNode::linkSimulation(const std::string& fileName) {
  printLine("linking simulation - KernelNode::linkSimulation");
  return LevelNode::linkSimulation(fileName);
}

int KernelNode::executeHNode(int code) {
  // A head given a negative code falls through to the base class, which refuses it; a member
  // serves whatever the code.
  return isHead() && code >= 0 ? krnl->execKernel(code) : LevelNode::executeHNode(code);
}

int KernelNode::bind() {
  // The builder's kernel replaces the placeholder that `krnl` has pointed to since construction,
  // and must outlive its use here.
  Kernel_Pp& kernel = *KernelBuilder::getInstance().getKernel();
  kernel.krnlNode = this;
  setKernel(kernel);
  return 1;
}

void KernelNode::announceQuery() const { printLine("Veja o numero de participantes nums = ", groupSize()); }

int BlockNode::bind() {
  const Blocks& blocks = BlockBuilder::getInstance().blockMap;
  for (const auto& [id, block] : blocks) {
    if (!canName(id, originOf(ParserXML::getInstance().blocks, id))) return 0;
    block->blkNode = this;
  }
  // Keeps a pointer to the builder's map, not a copy as `GroupNode` does, so the map must stay in
  // place while commands are served. When an id is refused this is not reached, though earlier
  // blocks already point here.
  setBlocks(blocks);
  return 1;
}

int BlockNode::serve(Command command) {
  // Before `bind` there is no map, which ends in the same failure as an unknown id.
  if (Block* block = blkMap ? lookUp(*blkMap, command.objectId) : nullptr) {
    return block->executeBlockAlgth(command.argument);
  }
  return fail("No Block was found with the given code - BlockNode::executeHNode - rank = ", worldRank(),
              "  -  code = ", command.objectId);
}

int GroupNode::bind() {
  const auto& groups = GroupBuilder::getInstance().allGroups;
  for (const auto& [id, group] : groups) {
    if (!canName(id, originOf(ParserXML::getInstance().groups, id))) return 0;
    group->setGroupNode(this);
  }
  grpMap = groups;
  return 1;
}

int GroupNode::serve(Command command) {
  if (Group* group = lookUp(grpMap, command.objectId)) return group->computeGroupTask(command.argument);
  return fail("Group was not found - GroupNode::executeHNode - rank = ", worldRank(), "  -  Id = ", command.objectId);
}

int PhenomenonNode::bind() {
  const PhenomenonBuilder& builder = PhenomenonBuilder::getInstance();
  // Filled aside, so that `phenMap` stays as it was when an id is refused.
  std::map<int, Phenomenon*> byId;
  const auto& records = ParserXML::getInstance().phenomena;
  // These go in first, and `emplace` keeps an existing entry. In a group of one, with id 7 in both
  // maps, 7 therefore finds the plain phenomenon.
  for (const auto& [id, phenomenon] : builder.allPhens) {
    if (!canName(id, originOf(records, id))) return 0;
    byId.emplace(id, phenomenon);
    phenomenon->phenNode = this;
  }
  for (const auto& [id, phenomenon] : builder.allGPhens) {
    const xml::Origin origin = gPhenOrigin(id);
    if (!canName(id, origin)) return 0;
    // A command carries only the id, so the members would run another object than their head.
    if (!byId.emplace(id, phenomenon).second && groupSize() > 1) {
      return failAt(Slip(origin, "gPhen id ", id, " is also the id of the Phenomenon", at(originOf(records, id)),
                         "; no two phenomena, group-level ones included, may share an id"),
                    "a Phenomenon and a gPhen have the same id - PhenomenonNode::linkSimulator - Id = ", id);
    }
    phenomenon->phenNode = this;
    phenomenon->blasOp.node = this;
  }
  phenMap = std::move(byId);
  return 1;
}

int PhenomenonNode::serve(Command command) {
  if (Phenomenon* phenomenon = lookUp(phenMap, command.objectId)) return phenomenon->computeExecCode(command.argument);
  return fail("No Phenomenon was found with the given code - PhenomenonNode::executeHNode - rank = ", worldRank(),
              "  -  Id = ", command.objectId);
}

std::unique_ptr<LevelNode> makeLevelNode(int level) {
  if (level == kernelLevel) return std::make_unique<KernelNode>();
  if (level == blockLevel) return std::make_unique<BlockNode>();
  if (level == groupLevel) return std::make_unique<GroupNode>();
  if (level == phenomenonLevel) return std::make_unique<PhenomenonNode>();
  return nullptr;
}

}  // namespace trv
