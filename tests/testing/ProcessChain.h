// This process's place in a process tree, for tests that need the tree without its set-up messages.
#pragma once

#include <functional>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "parallel/H_Node.h"
#include "parallel/World.h"

/// One plain node for each level that this process takes part in, linked from its top level down to the last.
/// All processes must make and destroy their chains together.
class ProcessChain {
 public:
  /// The product of `levelSizes` must be the number of processes.
  explicit ProcessChain(const std::vector<int>& levelSizes) {
    int subtree = std::accumulate(levelSizes.begin(), levelSizes.end(), 1, std::multiplies{});
    if (levelSizes.empty() || subtree != trv::worldSize()) {
      throw std::invalid_argument("the level sizes do not give the number of processes");
    }
    const int rank = trv::worldRank();
    for (int level = 0; const int size : levelSizes) {
      const int head = rank - rank % subtree;
      subtree /= size;  // now that of one member, and so the distance between members
      const bool takesPart = rank % subtree == 0;
      const MPI::Intracomm communicator = MPI::COMM_WORLD.Split(takesPart ? head : MPI::UNDEFINED, rank);
      if (takesPart) append(level, communicator, head, subtree);
      ++level;
    }
  }

  ~ProcessChain() {
    for (const trv::H_Node* node = first.get(); node; node = node->getNodeChild()) {
      MPI::Intracomm(node->getGrpComm()).Free();
    }
  }

  trv::H_Node& top() const { return *first; }
  trv::H_Node& bottom() const { return *last; }

  /// Null for a level above this process's top.
  trv::H_Node* at(int level) const {
    trv::H_Node* node = first.get();
    while (node && node->getLevel() != level) node = node->getNodeChild();
    return node;
  }

 private:
  void append(int level, const MPI::Intracomm& communicator, int head, int stride) {
    const auto ranksFrom = [size = communicator.Get_size()](int start, int step) {
      auto ranks = std::make_shared<std::vector<int>>();
      for (int member = 0; member < size; ++member) ranks->push_back(start + member * step);
      return ranks;
    };
    auto node = std::make_unique<trv::H_Node>();
    node->setLevel(level);
    node->setMasterRank(trv::worldRank() == head ? -1 : 0);
    node->setCommGrp(communicator);
    node->setLevelRnks(ranksFrom(0, 1));
    node->setVecLevel(ranksFrom(head, stride));
    if (last) {
      last->setNodeChild(std::move(node));
      last = last->getNodeChild();
    } else {
      first = std::move(node);
      last = first.get();
    }
  }

  std::unique_ptr<trv::H_Node> first;
  trv::H_Node* last = nullptr;
};
