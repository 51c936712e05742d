/*
 * Gives the processes their places in the tree through the world communicator. The shape is
 * broadcast first; then the head of a group sends what `setupMessages` lists, and each member
 * takes its part in with `receivePlace`. For one receiver the two must agree on tags, lengths and
 * order, since a blocking send may wait for its receive.
 */
#include "parallel/Setup.h"

namespace trv {
namespace {

/// A message's tag is one of these plus the sender's world rank.
enum TagBase {
  headTag = 100,
  subtreeSizeTag = 200,
  subtreeTag = 300,
  levelTag = 400,
  groupTag = 500,
  sizesTag = 600,
  groupIndexTag = 700,
  nextGroupIndexTag = 800,
};

void broadcast(int* values, int count) { MPI::COMM_WORLD.Bcast(values, count, MPI::INT, 0); }

std::vector<int> receive(int sender, TagBase base, int count = 1) {
  std::vector<int> payload(count);
  // The sender is matched as well as the tag, so equal sums of base and rank from different
  // senders are not confused.
  MPI::COMM_WORLD.Recv(payload.data(), count, MPI::INT, sender, base + sender);
  return payload;
}

}  // namespace

std::optional<ProcessTree> broadcastTree(const std::optional<ProcessTree>& tree) {
  // A count of 0 stands for no tree, as the sizes of a tree that was read are at least 1.
  int processCount = tree ? tree->processCount() : 0;
  broadcast(&processCount, 1);
  if (processCount == 0) return std::nullopt;

  ProcessTree received = tree.value_or(ProcessTree{});
  int levels = received.levels();
  broadcast(&levels, 1);
  received.sizes.resize(levels);
  broadcast(received.sizes.data(), levels);
  return received;
}

std::vector<SetupMessage> setupMessages(const ProcessTree& tree, int level, std::span<const int> subtree,
                                        int groupIndex) {
  const std::vector<int> group = tree.groupRanks(level, subtree);
  const int head = group.front();
  const int size = tree.sizes[level];

  std::vector<SetupMessage> messages;
  const auto add = [&](TagBase base, int receiver, std::vector<int> payload) {
    messages.push_back({base + head, receiver, std::move(payload)});
  };
  for (int i = 1; i < size; ++i) {
    add(headTag, group[i], {head});
    add(subtreeSizeTag, group[i], {tree.memberSubtreeSize(level)});
  }
  for (int i = 1; i < size; ++i) {
    const auto ranks = tree.memberSubtree(level, subtree, i);
    // The minus sign marks a redirection. With sizes 2 and 3, world rank 0 sends 0 to rank 3 and
    // -3 to ranks 4 and 5, which then listen to rank 3; ranks 1 and 2 get nothing yet and stay
    // with rank 0.
    for (const int below : ranks.subspan(1)) add(headTag, below, {-group[i]});
    add(subtreeTag, group[i], {ranks.begin(), ranks.end()});
  }
  for (int i = 1; i < size; ++i) {
    add(levelTag, group[i], {size, level, tree.levels()});
    add(groupTag, group[i], group);
    add(sizesTag, group[i], tree.sizes);
    add(groupIndexTag, group[i], {groupIndex});
  }
  for (int i = 1; i < size; ++i) add(nextGroupIndexTag, group[i], {tree.groupHeadedBy(level, groupIndex, i)});
  return messages;
}

void send(const SetupMessage& message) {
  MPI::COMM_WORLD.Send(message.payload.data(), static_cast<int>(message.payload.size()), MPI::INT, message.receiver,
                       message.tag);
}

Place receivePlace() {
  // A redirection never names rank 0, so an answer of 0 or more is the head itself and ends the
  // search.
  int head = receive(0, headTag).front();
  while (head < 0) head = receive(-head, headTag).front();

  Place place;
  place.head = head;
  const int subtreeSize = receive(head, subtreeSizeTag).front();
  place.subtree = receive(head, subtreeTag, subtreeSize);
  const std::vector<int> sizeLevelAndLevels = receive(head, levelTag, 3);
  place.level = sizeLevelAndLevels[1];
  place.group = receive(head, groupTag, sizeLevelAndLevels[0]);
  // The payload is dropped, but the message must still be received to match the head's send.
  receive(head, sizesTag, sizeLevelAndLevels[2]);  // known since `broadcastTree`
  place.groupIndex = receive(head, groupIndexTag).front();
  place.nextGroupIndex = receive(head, nextGroupIndexTag).front();
  return place;
}

}  // namespace trv
