// Holds this process's chain of hierarchy nodes, and runs it.
#pragma once

#include <memory>

#include "parallel/H_Node.h"
#include "support/Singleton.h"

namespace trv {

class Simulator : public Singleton<Simulator> {
 public:
  virtual ~Simulator() = default;

  /// World rank 0 runs the simulation and then stops the others, which serve commands until then. Gives 0
  /// there when the shutdown failed; `simulationSucceeded` tells how the simulation went.
  virtual int Execute(int code);
  /// Whether the last `Execute` ran its top node to the end without a failure.
  bool simulationSucceeded() const { return simulated; }

  /// Sets the kernel's simulation-data flag. A process that enters the tree below the kernel has none to set.
  void setFlag(int value);

  void setHNode(std::unique_ptr<H_Node> top) { hNode = std::move(top); }
  H_Node* getNode() const { return hNode.get(); }

 private:
  std::unique_ptr<H_Node> hNode;
  bool simulated = false;
};

}  // namespace trv
