// The set-up objects: they split the processes into the tree of groups and start the two builds.
#pragma once

#include <string>

#include "parallel/InspectableNode.h"
#include "parallel/Setup.h"
#include "support/Singleton.h"

namespace trv {

/// `getInstance` gives the top of this process's chain. Every operation that the program entry calls on it
/// is collective: all processes call it at the same point.
class Torvane : public InspectableNode, public Singleton<Torvane> {
 public:
  /// Reads the level sizes and sets the whole chain up. Negative, on every process, when the file is bad.
  int buildHierInfra(const std::string& fileName) override;
  /// Gives the groups and communicators back to MPI, before it is finalised. No node may be used afterwards.
  void releaseHierInfra();
  /// Fills in the tree and its groups, and gives their number; 0 when the file is bad.
  int buildGroups(ProcessGroups& groups, const std::string& fileName) override;
  int _buildGroups(ProcessGroups& groups, int level, std::span<const int> subtree) override;
  /// Finds this process's place in the tree and tells the groups that it heads theirs.
  int buildHierLevels(const ProcessGroups& groups) override;
  int _buildHierLevels(const ProcessGroups& groups, std::span<const int> subtree, int groupIndex) override;
  int ComputeProduct(std::span<const int> values, int first, int end) const override;
  void printGroups() const override;

  void setSimulatorFileName(const std::string& fileName) override { simulatorFile = fileName; }
  void setSimulationFileName(const std::string& fileName) override { simulationFile = fileName; }

  /// Makes a node for each object of the chain, hands them to `Simulator` and has them build the model.
  int buildSimulator() override;
  int _buildSimulator(H_Node& nodeAbove) override;
  /// Builds the simulation once and exchanges the outcome with each of this process's groups. An exception
  /// of the build leaves only when all those messages have been exchanged.
  int buildSimulation() override;
  virtual int _buildSimulation();
  virtual int buildPreProcessor() { return 0; }

  /// The number of levels of the tree that `buildHierInfra` set up.
  int levelCount() const { return allGroups.tree.levels(); }
  /// Of the file of level sizes, on which the number of levels stands; known on world rank 0, which reads it.
  long levelsLine() const { return allGroups.tree.levelsLine; }
  /// The world rank of the group's head; -1 in the head itself.
  int getParentRank() const { return ParentRank; }

 private:
  void join(const ProcessGroups& groups, int level, int groupIndex, std::vector<int> worldRanks);
  void lead(const ProcessGroups& groups, int level, std::span<const int> subtree, int groupIndex);
  void descend(const ProcessGroups& groups, std::span<const int> subtree, int groupIndex);
  std::unique_ptr<H_Node> makeNode() const;
  int exchangeBuildFlags(int ownFlag) const;

  ProcessGroups allGroups;  ///< In the top object. The nodes hold copies of these handles.
  int ParentRank = -1;
  std::string simulatorFile;
  std::string simulationFile;
};

}  // namespace trv
