/*
 * Carries commands, system data and result flags between the head of a level group and its
 * members. A command is a broadcast of words followed by one of the system data, and both sides
 * must make the same broadcasts in the same order. Flags return one by one.
 */
#include "parallel/Command.h"

#include <array>

namespace trv {
namespace {

constexpr int head = 0;  // its local rank

int flagTag(const H_Node& node) { return 100 + node.getLevel(); }

bool isKernel(const H_Node& node) { return node.getLevel() == kernelLevel; }

/// The head's `words`, on every process of the group.
std::array<int, 2> broadcastWords(const H_Node& node, std::array<int, 2> words) {
  // The count depends on the level, so sender and receiver agree on it.
  node.getGrpComm().Bcast(words.data(), isKernel(node) ? 1 : 2, MPI::INT, head);
  return words;
}

void broadcastValues(const H_Node& node, std::span<double> values) {
  if (!values.empty()) node.getGrpComm().Bcast(values.data(), static_cast<int>(values.size()), MPI::DOUBLE, head);
}

}  // namespace

void sendCommand(const H_Node& node, Command command, std::span<double> systemData) {
  // At kernel level only the first word travels, so the argument takes that place.
  broadcastWords(node, {isKernel(node) ? command.argument : command.objectId, command.argument});
  broadcastValues(node, systemData);
}

void sendStop(const H_Node& node, int code) { broadcastWords(node, {code, -1}); }

std::optional<Command> receiveCommand(const H_Node& node, std::span<double> systemData) {
  const auto [first, second] = broadcastWords(node, {});
  // No system data follows a stop, so waiting for it here would hang.
  if (first < 0) return std::nullopt;
  broadcastValues(node, systemData);
  return isKernel(node) ? Command{.argument = first} : Command{first, second};
}

void sendFlag(const H_Node& node, int flag) { node.getGrpComm().Send(&flag, 1, MPI::INT, head, flagTag(node)); }

int receiveFlag(const H_Node& node, int member) {
  int flag = 0;
  node.getGrpComm().Recv(&flag, 1, MPI::INT, member, flagTag(node));
  return flag;
}

}  // namespace trv
