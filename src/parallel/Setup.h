// What travels on the world communicator while the process tree is set up: first its shape, to everyone,
// then each member's place, from the head of its group.
#pragma once

#include <mpi.h>

#include <optional>
#include <span>
#include <vector>

#include "parallel/ProcessTree.h"

namespace trv {

/// Every group of the tree by its number, alike on all processes.
struct ProcessGroups {
  ProcessTree tree;
  std::vector<MPI::Group> groups;
  std::vector<MPI::Intracomm> communicators;  ///< Null for a group that this process is not in.
};

/// Gives every process the `tree` of world rank 0, or nothing when that has none.
std::optional<ProcessTree> broadcastTree(const std::optional<ProcessTree>& tree);

struct SetupMessage {
  int tag;
  int receiver;
  std::vector<int> payload;
  bool operator==(const SetupMessage&) const = default;
};

/// What the head of the group `groupIndex` sends, in order. Its members get their places; the processes
/// below them, which listen to the head so far, are told to listen to their member next.
std::vector<SetupMessage> setupMessages(const ProcessTree& tree, int level, std::span<const int> subtree,
                                        int groupIndex);

void send(const SetupMessage& message);

/// Where a process is a member.
struct Place {
  int head = -1;  ///< A world rank.
  int level = -1;
  std::vector<int> group;  ///< World ranks, by local rank.
  int groupIndex = -1;
  std::vector<int> subtree;  ///< The processes that the member stands for.
  int nextGroupIndex = -1;   ///< The group that it heads one level down.
};

/// For every process but world rank 0.
Place receivePlace();

}  // namespace trv
