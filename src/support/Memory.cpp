#include "support/Memory.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

namespace trv {
namespace {

using Path = std::filesystem::path;

constexpr double kibibyte = 1024.0;
constexpr double unlimited = std::numeric_limits<double>::infinity();

/// The number that follows the word `key` in `file`; without a key, the number that opens the file.
std::optional<double> readNumber(const Path& file, const std::string& key = {}) {
  std::ifstream in(file);
  for (std::string word; word != key && in >> word;) continue;
  double number = 0.0;
  if (in >> number) return number;
  return std::nullopt;
}

/// In bytes.
struct Room {
  double total = unlimited;  ///< For all the processes together, used or not.
  double free = unlimited;
};

/// Narrows `room` to the limits of a control group and of those above it. The file cache counts as free.
void applyGroupLimits(const Path& mount, Path group, const char* limitFile, const char* usedKey, Room& room) {
  for (;; group = group.parent_path()) {
    if (const auto limit = readNumber(mount / group / limitFile)) {
      room.total = std::min(room.total, *limit);
      room.free = std::min(room.free, *limit - readNumber(mount / group / "memory.stat", usedKey).value_or(0.0));
    }
    if (group.empty()) return;
  }
}

Room physicalRoom(const Path& root) {
  Room room{.total = kibibyte * readNumber(root / "proc/meminfo", "MemTotal:").value_or(unlimited),
            .free = kibibyte * readNumber(root / "proc/meminfo", "MemAvailable:").value_or(unlimited)};
  std::ifstream groups(root / "proc/self/cgroup");
  for (std::string id, controller, name;
       std::getline(groups, id, ':') && std::getline(groups, controller, ':') && std::getline(groups, name);) {
    const Path group = Path(name).relative_path();
    if (controller.empty()) {  // version 2
      applyGroupLimits(root / "sys/fs/cgroup", group, "memory.max", "anon", room);
    } else if (controller == "memory") {
      applyGroupLimits(root / "sys/fs/cgroup/memory", group, "memory.limit_in_bytes", "total_rss", room);
    }
  }
  return room;
}

/// One of the sizes that the system reports for this process.
double ownBytes(const Path& root, const std::string& key) {
  return kibibyte * readNumber(root / "proc/self/status", key).value_or(0.0);
}

double freeAddressSpace(const Path& root) {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0) return unlimited;
  return static_cast<double>(limit.rlim_cur) - ownBytes(root, "VmSize:");
}

/// As MPICH's launcher tells each of them.
int processesOnThisMachine() {
  const char* count = std::getenv("MPI_LOCALNRANKS");
  return count ? std::max(1, std::atoi(count)) : 1;
}

}  // namespace

bool fitsInMemory(double bytes, const char* root) {
  if (bytes <= smallRequest) return true;
  // The other processes may or may not have taken their share yet, so it counts against the total only.
  const double share = ownBytes(root, "RssAnon:") + bytes;
  const Room room = physicalRoom(root);
  return bytes <= room.free && share * processesOnThisMachine() <= room.total && bytes <= freeAddressSpace(root);
}

}  // namespace trv
