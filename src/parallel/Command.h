// Both sides of a command. The head of a level group broadcasts the command and the system data; every
// process of the group runs the operation; each member sends its result back as a flag.
#pragma once

#include <algorithm>
#include <optional>
#include <span>

#include "parallel/H_Node.h"

namespace trv {

inline constexpr int kernelLevel = 0;
inline constexpr int blockLevel = 1;
inline constexpr int groupLevel = 2;
inline constexpr int phenomenonLevel = 3;

/// Asks the object `objectId` of a level to run its operation with `argument`. There is one kernel, so at
/// its level only the argument travels. A negative first integer means stop.
struct Command {
  int objectId = 0;
  int argument = 0;
};

/// Two results as one: failure (0) if either failed, otherwise the smaller.
constexpr int combineFlags(int a, int b) { return a == 0 || b == 0 ? 0 : std::min(a, b); }

// The messages, each on the communicator of `node`.
void sendCommand(const H_Node& node, Command command, std::span<double> systemData);
void sendStop(const H_Node& node, int code);
/// Overwrites `systemData` with the head's. Gives nothing for the stop command.
std::optional<Command> receiveCommand(const H_Node& node, std::span<double> systemData);
void sendFlag(const H_Node& node, int flag);
int receiveFlag(const H_Node& node, int member);

/// Whether an operation at this node's level has to be sent to other processes.
inline bool leadsMembers(const H_Node& node) { return node.isHead() && node.groupSize() > 1; }

/// Runs `operation` on every process of the group that `node` heads and combines their results; a member,
/// or a head on its own, just runs it. `onWorseFlag(member)` hears of each flag that lowers the result.
template <class Operation, class Observer = void (*)(int)>
int runCommand(
    const H_Node& node, Command command, std::span<double> systemData, Operation operation,
    Observer onWorseFlag = [](int) {}) {
  if (!leadsMembers(node)) return operation();
  sendCommand(node, command, systemData);
  int result = combineFlags(1, operation());
  for (int member = 1; member < node.groupSize(); ++member) {
    const int combined = combineFlags(result, receiveFlag(node, member));
    if (combined != result) onWorseFlag(member);
    result = combined;
  }
  return result;
}

/// A member's loop: answers each command with `operation(command)`, and passes the stop command down.
template <class Operation>
void serveCommands(H_Node& node, std::span<double> systemData, Operation operation) {
  while (const auto command = receiveCommand(node, systemData)) sendFlag(node, operation(*command));
  node.finalize(-1);
}

}  // namespace trv
