// The shape of the process tree as plain arithmetic, and the file that gives it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace trv {

/// Every group of level L has `sizes[L]` processes, and each of them heads a group of level L + 1. A subtree
/// is the list of the world ranks in a group and in all groups below it, the group's head first. Groups are
/// numbered in pre-order.
struct ProcessTree {
  int levels() const { return static_cast<int>(sizes.size()); }
  int processCount() const;
  /// The number of processes that one member of a group of `level` stands for, itself included.
  int memberSubtreeSize(int level) const;
  /// The number of groups in the subtree of a group of `level`, that group included.
  int groupCount(int level) const;

  std::vector<int> allRanks() const;
  /// The world ranks of the group of `level` whose subtree is `subtree`, by local rank.
  std::vector<int> groupRanks(int level, std::span<const int> subtree) const;
  /// The part of `subtree` that the local rank `member` stands for.
  std::span<const int> memberSubtree(int level, std::span<const int> subtree, int member) const;
  /// The number of the group that the local rank `member` of the group `groupIndex` heads.
  int groupHeadedBy(int level, int groupIndex, int member) const;

  std::vector<int> sizes;
  long levelsLine = 0;  ///< Of the file, on which the number of levels stands; 0 for a tree that no file gave.
};

int product(std::span<const int> values);

/// Reads the number of levels and their sizes. Gives nothing, after a line, unless they make a tree of
/// exactly `processCount` processes. The one process that reads the file also prints where it is at fault, as
/// `printLevelFileSlip` does.
std::optional<ProcessTree> readProcessTree(const std::string& fileName, int processCount);

/// Prints on standard error what an author got wrong in the level file, and where: "LevelSize.dat, line 1: " and
/// `what`; the file alone when no one word is at fault, which `line` 0 says.
void printLevelFileSlip(const std::string& fileName, long line, const std::string& what);

}  // namespace trv
