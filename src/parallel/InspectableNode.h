// The interactive dump of the process tree. World rank 0 asks the operator for a world rank, the number
// travels down the tree, and that process prints its groups. No run starts it.
#pragma once

#include "parallel/H_Node.h"

namespace trv {

class InspectableNode : public H_Node {
 public:
  /// Every process calls this on the top of its chain. A negative number, or the end of the input, ends it.
  int showHier() override;
  /// Prints this level and those below if `print` is set; otherwise passes `process` to the groups below.
  int _showHier(int process, int print) override;

 protected:
  /// On world rank 0, before the number of another process is sent.
  virtual void announceQuery() const {}
  /// What `showHier` gives when the operator ends it.
  virtual int dumpResult() const { return 0; }

 private:
  void askOperator();
  void listen();
  int broadcast(int process) const;
  int passDown(int process, int print) const;
};

}  // namespace trv
