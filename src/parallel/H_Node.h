// One process at one level of the process tree.
#pragma once

#include <mpi.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace trv {

struct ProcessGroups;

/// The base of the set-up objects (`Torvane`) and of the nodes that carry the model's levels. A process has
/// a chain of each kind, one object a level from its top level down to the last. At its top level it is a
/// member of its group (world rank 0 heads it), and below that it heads a group at every level.
class H_Node {
 public:
  /// Shared between a set-up object and the node that is filled from it.
  using Ranks = std::shared_ptr<std::vector<int>>;

  H_Node() = default;
  H_Node(const H_Node&) = delete;
  H_Node& operator=(const H_Node&) = delete;
  virtual ~H_Node() = default;

  void setLevel(int level) { Level = level; }
  int getLevel() const { return Level; }
  void setMasterRank(int rank) { MasterRank = rank; }
  int getMasterRank() const { return MasterRank; }
  void setCommGrp(const MPI::Intracomm& communicator) { grpComm = communicator; }
  const MPI::Intracomm& getGrpComm() const { return grpComm; }
  void setGrp(const MPI::Group& group) { Grp = group; }
  const MPI::Group& getGrp() const { return Grp; }
  void setLevelRnks(Ranks ranks) { LevelRnks = std::move(ranks); }
  const Ranks& getLevelRanks() const { return LevelRnks; }
  void setVecLevel(Ranks ranks) { VecLevel = std::move(ranks); }
  const Ranks& getVecLevel() const { return VecLevel; }
  void setNodeParent(H_Node* parent) { NodeParent = parent; }
  H_Node* getNodeParent() const { return NodeParent; }
  /// Takes `child` as the level below, and becomes its parent.
  void setNodeChild(std::unique_ptr<H_Node> child);
  H_Node* getNodeChild() const { return NodeChild.get(); }

  bool isHead() const { return MasterRank < 0; }
  /// The number of processes in this level's group; 0 before the set-up.
  int groupSize() const { return LevelRnks ? static_cast<int>(LevelRnks->size()) : 0; }

  /// Takes the level, the role, the communicator and the rank lists of `source`; 0 if it was never set up.
  int copyData(const H_Node& source);

  /// Sends the stop command `code`, which must be negative, to every group that this process heads from
  /// this level down.
  int finalize(int code);

  // What the set-up objects override.
  virtual int buildHierInfra(const std::string& /*fileName*/) { return 0; }
  virtual int buildGroups(ProcessGroups& /*groups*/, const std::string& /*fileName*/) { return 0; }
  virtual int _buildGroups(ProcessGroups& /*groups*/, int /*level*/, std::span<const int> /*subtree*/) { return 0; }
  virtual int buildHierLevels(const ProcessGroups& /*groups*/) { return 0; }
  virtual int _buildHierLevels(const ProcessGroups& /*groups*/, std::span<const int> /*subtree*/, int /*groupIndex*/) {
    return 0;
  }
  virtual int ComputeProduct(std::span<const int> /*values*/, int /*first*/, int /*end*/) const { return 0; }
  virtual void printGroups() const;
  virtual void setSimulatorFileName(const std::string& fileName);
  virtual void setSimulationFileName(const std::string& fileName);
  virtual int buildSimulator();
  virtual int _buildSimulator(H_Node& /*nodeAbove*/) { return 0; }
  virtual int buildSimulation();

  // What the nodes override.
  virtual void whatAreYou() const;
  virtual int linkSimulator(const std::string& /*fileName*/) { return 0; }
  virtual int linkSimulation(const std::string& /*fileName*/) { return 0; }
  virtual int executeHNode(int /*code*/) { return 0; }

  // What both override.
  virtual int showHier() { return 0; }
  virtual int _showHier(int /*process*/, int /*print*/) { return 0; }

  // What nothing overrides yet.
  virtual int wakeSimulatorUp(int code);
  virtual int wakePreProcUp(int code);
  virtual int standBy(int code);

 private:
  int Level = -1;
  int MasterRank = -1;  ///< -1: this process heads the group; 0: it is a member, and 0 is its head's local rank.
  MPI::Intracomm grpComm;
  MPI::Group Grp;
  Ranks LevelRnks;  ///< The group's local ranks.
  Ranks VecLevel;   ///< The group's world ranks, by local rank.
  H_Node* NodeParent = nullptr;
  std::unique_ptr<H_Node> NodeChild;
};

}  // namespace trv
