/*
 * Sets up the processes as a tree of groups, then builds the simulator and its data over it. A
 * process holds a chain of these objects: world rank 0 heads a group at each level, and another
 * process is a member in its top object and a head in those below. `buildHierInfra` makes the
 * chain, `buildSimulator` mirrors it with a chain of model nodes that `Simulator` owns, and
 * `buildSimulation` then fills in the data. `releaseHierInfra` gives the MPI handles back and must
 * run before MPI ends.
 */
#include "driver/Torvane.h"

#include <exception>
#include <numeric>

#include "builders/preProcessor.h"
#include "driver/Nodes.h"
#include "driver/Simulator.h"
#include "parallel/Command.h"
#include "parallel/Setup.h"
#include "parallel/World.h"
#include "support/Print.h"

namespace trv {
namespace {

constexpr int buildFlagTag = 1002;

}  // namespace

// The process tree.

int Torvane::buildHierInfra(const std::string& fileName) {
  if (buildGroups(allGroups, fileName) == 0) return -1;
  for (const MPI::Group& group : allGroups.groups) {
    // Creation is collective over the world, so all processes go through the groups in the same
    // order. A process outside the group gets `COMM_NULL`, which is stored too, to keep the
    // indexes of `communicators` and `groups` in step.
    MPI::Intracomm& communicator = allGroups.communicators.emplace_back(MPI::COMM_WORLD.Create(group));
    // In MPICH it does not inherit the world's handler.
    if (communicator != MPI::COMM_NULL) communicator.Set_errhandler(MPI::ERRORS_THROW_EXCEPTIONS);
  }
  return buildHierLevels(allGroups);
}

void Torvane::releaseHierInfra() {
  for (MPI::Intracomm& communicator : allGroups.communicators) {
    if (communicator != MPI::COMM_NULL) communicator.Free();
  }
  for (MPI::Group& group : allGroups.groups) group.Free();
  // Empties the lists, so that a second call has nothing to free.
  allGroups = {};
}

int Torvane::buildGroups(ProcessGroups& groups, const std::string& fileName) {
  // Only world rank 0 reads the file; the others pass in nothing and take the tree from the
  // broadcast.
  const auto tree = broadcastTree(worldRank() == 0 ? readProcessTree(fileName, worldSize()) : std::nullopt);
  if (!tree) return 0;
  groups = {*tree, {}, {}};
  _buildGroups(groups, 0, tree->allRanks());
  return tree->groupCount(0);
}

int Torvane::_buildGroups(ProcessGroups& groups, int level, std::span<const int> subtree) {
  const ProcessTree& tree = groups.tree;
  if (level >= tree.levels()) return 1;
  const std::vector<int> ranks = tree.groupRanks(level, subtree);
  MPI::Group world = MPI::COMM_WORLD.Get_group();
  // A group is stored before those below it, which numbers them depth first. With sizes 2, 2 and 2
  // the top group is 0, its first member heads 1, whose members head 2 and 3, and its second
  // member heads 4. `join` relies on these numbers.
  groups.groups.push_back(world.Incl(tree.sizes[level], ranks.data()));
  world.Free();
  for (int member = 0; member < tree.sizes[level]; ++member) {
    _buildGroups(groups, level + 1, tree.memberSubtree(level, subtree, member));
  }
  return 1;
}

int Torvane::buildHierLevels(const ProcessGroups& groups) {
  if (getNodeParent()) return fail("This Torvane node should not have a parent node");
  if (worldRank() == 0) {
    lead(groups, 0, groups.tree.allRanks(), 0);
    return 1;
  }
  // Blocks until the head of this process's group has sent the place from `lead`.
  const Place place = receivePlace();
  ParentRank = place.head;
  setMasterRank(0);
  join(groups, place.level, place.groupIndex, place.group);
  descend(groups, place.subtree, place.nextGroupIndex);
  return 1;
}

int Torvane::_buildHierLevels(const ProcessGroups& groups, std::span<const int> subtree, int groupIndex) {
  if (!getNodeParent()) return fail("There should always be a parent node in _buildHierLevels");
  lead(groups, getNodeParent()->getLevel() + 1, subtree, groupIndex);
  return 1;
}

/// Makes this object stand for the group `groupIndex`.
void Torvane::join(const ProcessGroups& groups, int level, int groupIndex, std::vector<int> worldRanks) {
  setLevel(level);
  setGrp(groups.groups[groupIndex]);
  setCommGrp(groups.communicators[groupIndex]);
  // Ranks within the group, as against the world ranks stored below: {0, 4, 8} there gives {0, 1,
  // 2} here.
  auto localRanks = std::make_shared<std::vector<int>>(worldRanks.size());
  std::iota(localRanks->begin(), localRanks->end(), 0);
  setLevelRnks(std::move(localRanks));
  setVecLevel(std::make_shared<std::vector<int>>(std::move(worldRanks)));
}

/// Joins a group as its head, and sets up everything below.
void Torvane::lead(const ProcessGroups& groups, int level, std::span<const int> subtree, int groupIndex) {
  const ProcessTree& tree = groups.tree;
  join(groups, level, groupIndex, tree.groupRanks(level, subtree));
  // Sent before going down, so that the members can set up their own subtrees meanwhile.
  for (const SetupMessage& message : setupMessages(tree, level, subtree, groupIndex)) send(message);
  descend(groups, tree.memberSubtree(level, subtree, 0), tree.groupHeadedBy(level, groupIndex, 0));
}

/// Adds the object of the next level, if there is one.
void Torvane::descend(const ProcessGroups& groups, std::span<const int> subtree, int groupIndex) {
  if (getLevel() + 1 == groups.tree.levels()) return;
  setNodeChild(std::make_unique<Torvane>());
  H_Node& lower = *getNodeChild();
  lower.setSimulatorFileName(simulatorFile);
  lower._buildHierLevels(groups, subtree, groupIndex);
}

int Torvane::ComputeProduct(std::span<const int> values, int first, int end) const {
  // An empty range gives 1, the neutral factor.
  return first < end ? product(values.subspan(first, end - first)) : 1;
}

void Torvane::printGroups() const {
  printLine("Rank = ", worldRank(), "   Level = ", getLevel());
  if (getNodeChild()) getNodeChild()->printGroups();
}

// The simulator.

int Torvane::buildSimulator() {
  if (simulatorFile.empty()) return fail("there is no simulatorFile.xml yet - Torvane::buildSimulator");
  auto node = makeNode();
  if (!node) return 0;
  H_Node& top = *node;
  Simulator::getInstance().setHNode(std::move(node));
  // The chain must be complete before `linkSimulator`, which walks it to the end. `top` still
  // refers to the node, as only its ownership has moved.
  if (getNodeChild() && !getNodeChild()->_buildSimulator(top)) return 0;
  return top.linkSimulator(simulatorFile);
}

int Torvane::_buildSimulator(H_Node& nodeAbove) {
  auto node = makeNode();
  if (!node) return 0;
  nodeAbove.setNodeChild(std::move(node));
  return getNodeChild() ? getNodeChild()->_buildSimulator(*nodeAbove.getNodeChild()) : 1;
}

std::unique_ptr<H_Node> Torvane::makeNode() const {
  std::unique_ptr<H_Node> node = makeLevelNode(getLevel());
  if (!node) return fail("There was a problem in building simulator - Level = ", getLevel());
  node->copyData(*this);
  return node;
}

// The simulation.

int Torvane::buildSimulation() {
  if (groupSize() == 0) return fail("there is no hierarchy yet - Torvane::buildSimulation");
  int start = 1;
  // Members cannot pass this before their head has reached it.
  if (groupSize() > 1) getGrpComm().Bcast(&start, 1, MPI::INT, 0);

  int result = 1;
  std::exception_ptr thrown;
  // A process builds the data once, in its top object. Its objects further down are heads below
  // the kernel level, and only collect the flags of their members.
  if (getLevel() == kernelLevel || !isHead()) {
    try {
      result = _buildSimulation();
    } catch (const std::exception&) {
      result = 0;
      // Held back until the flags and the lower levels are done: the head waits for this process's
      // flag, and the groups below wait for its broadcast.
      thrown = std::current_exception();
    }
    const char role = !isHead() ? 'B' : groupSize() > 1 ? 'A' : 'C';
    if (result == 0) printLine("building simulation failed ", role, " - Torvane::buildSimulation");
  }
  result = exchangeBuildFlags(result);

  if (getNodeChild() && !getNodeChild()->buildSimulation()) {
    result = fail("building simulation in child node failed A - Torvane::buildSimulation");
  }
  if (thrown) std::rethrow_exception(thrown);
  return result;
}

/// A member sends its flag to the head. Gives `ownFlag`, or 0 in a head that heard of a failure.
int Torvane::exchangeBuildFlags(int ownFlag) const {
  if (!isHead()) {
    getGrpComm().Send(&ownFlag, 1, MPI::INT, 0, buildFlagTag);
    return ownFlag;
  }
  int result = ownFlag;
  // Goes on after a failure, so that the flag of each member is received.
  for (int member = 1; member < groupSize(); ++member) {
    int flag = 0;
    getGrpComm().Recv(&flag, 1, MPI::INT, member, buildFlagTag);
    if (flag == 0) result = fail("building simulation failed in brotherhood - Torvane::buildSimulation");
  }
  return result;
}

int Torvane::_buildSimulation() {
  if (simulationFile.empty()) return fail("there is no simulationFile.xml yet - Torvane::_buildSimulation");
  H_Node* top = Simulator::getInstance().getNode();
  if (!top || !top->linkSimulation(simulationFile)) {
    return fail("simulation linking failed - Torvane::_buildSimulation");
  }

  preProcessor& steps = preProcessor::getInstance();
  if (!steps.buildGmanager()) return fail("building geom manager failed - Torvane::_buildSimulation");
  if (!steps.generateGeomMeshes()) return fail("geomMeshes generation failed - Torvane::_buildSimulation");
  if (!steps.generatePhenMeshes()) return fail("phenMeshes generation failed - Torvane::_buildSimulation");
  return 1;
}

}  // namespace trv
