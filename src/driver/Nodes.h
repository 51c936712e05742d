// The hierarchy nodes. Each ties the model's objects of one level to this process's group at that level,
// and serves the commands of the group's head.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "model/Kernel.h"
#include "parallel/Command.h"
#include "parallel/InspectableNode.h"
#include "xml/Origin.h"

namespace trv {

/// What the four nodes share.
class LevelNode : public InspectableNode {
 public:
  void whatAreYou() const override;
  /// On the top node: builds the whole model and binds every node of the chain to it.
  int linkSimulator(const std::string& fileName) override;
  int linkSimulation(const std::string& fileName) override;
  /// In a member: serves commands up to the stop command.
  int executeHNode(int code) override;

 protected:
  LevelNode(std::string_view className, std::string_view headMark) : className(className), headMark(headMark) {}

  /// Ties this node and the objects of its level to each other.
  virtual int bind() = 0;
  /// Runs the operation that a command names.
  virtual int serve(Command command) = 0;

  int dumpResult() const override { return 1; }
  /// Whether a command can name the object `id`, described at `origin`, to the other processes of this group.
  bool canName(int id, const xml::Origin& origin) const;

 private:
  std::string_view className;
  std::string_view headMark;  ///< Follows the name in the line about a head that was asked to serve.
};

class KernelNode final : public LevelNode {
 public:
  KernelNode() : LevelNode("KernelNode", " (A)") {}

  int linkSimulation(const std::string& fileName) override;
  /// In the head, which is world rank 0: runs the whole simulation.
  int executeHNode(int code) override;

  void setKernel(Kernel& kernel) { krnl = &kernel; }
  void setFlag(int value) { krnl->setFlag(value); }

 private:
  int bind() override;
  int serve(Command command) override { return krnl->execKernel(command.argument); }
  void announceQuery() const override;
  int dumpResult() const override { return 0; }

  Kernel_Pp placeholder;
  Kernel* krnl = &placeholder;
};

class BlockNode final : public LevelNode {
 public:
  BlockNode() : LevelNode("BlockNode", "") {}

  void setBlocks(const Blocks& blocks) { blkMap = &blocks; }

 private:
  int bind() override;
  int serve(Command command) override;

  const Blocks* blkMap = nullptr;
};

class GroupNode final : public LevelNode {
 public:
  GroupNode() : LevelNode("GroupNode", " (A)") {}

 private:
  int bind() override;
  int serve(Command command) override;

  std::map<int, Group_Pp*> grpMap;
};

class PhenomenonNode final : public LevelNode {
 public:
  PhenomenonNode() : LevelNode("PhenomenonNode", " (A)") {}

 private:
  int bind() override;
  int serve(Command command) override;

  std::map<int, Phenomenon*> phenMap;  ///< With the group-level phenomena.
};

/// A new node of the class that serves `level`; null for a level that the model does not have.
std::unique_ptr<LevelNode> makeLevelNode(int level);

}  // namespace trv
