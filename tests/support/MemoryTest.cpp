#include "support/Memory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>

#include "testing/ScratchDirectory.h"

namespace {

constexpr double megabyte = 1024.0 * 1024.0;

/// A machine of 1000 MB, of which 600 are available.
class Memory : public testing::Test {
 protected:
  Memory() { write("proc/meminfo", "MemTotal: 1024000 kB\nMemFree: 1024 kB\nMemAvailable: 614400 kB\n"); }

  void write(const std::filesystem::path& file, const std::string& content) const {
    std::filesystem::create_directories(file.parent_path());
    root.write(file, content);
  }

  static std::string bytes(long megabytes) { return std::to_string(megabytes << 20) + '\n'; }

  static void expectRoomFor(double megabytes) {
    EXPECT_TRUE(trv::fitsInMemory(megabytes * megabyte, "."));
    EXPECT_FALSE(trv::fitsInMemory((megabytes + 1) * megabyte, "."));
  }

  ScratchDirectory root;
};

TEST_F(Memory, IsWhatTheMachineHasAvailable) { expectRoomFor(600); }

TEST_F(Memory, IsSharedWithTheOtherProcessesOfTheRun) {
  setenv("MPI_LOCALNRANKS", "4", 1);
  expectRoomFor(250);
  write("proc/self/status", "Name: test\nRssAnon: 102400 kB\n");  // each holds 100 MB already
  expectRoomFor(150);
  unsetenv("MPI_LOCALNRANKS");
}

TEST_F(Memory, IsWithinTheLimitsOfTheControlGroupsAbove) {
  write("proc/self/cgroup", "0::/job/step\n");
  write("sys/fs/cgroup/job/step/memory.max", "max\n");
  write("sys/fs/cgroup/job/memory.max", bytes(300));
  write("sys/fs/cgroup/job/memory.stat", "file " + bytes(150) + "anon " + bytes(100));
  expectRoomFor(200);

  // Version 1, seen from a container: the group's own files stand at the top of the mount.
  write("proc/self/cgroup", "5:cpu:/\n4:memory:/elsewhere\n");
  write("sys/fs/cgroup/memory/memory.limit_in_bytes", bytes(400));
  write("sys/fs/cgroup/memory/memory.stat", "rss 0\ntotal_rss " + bytes(50));
  expectRoomFor(350);
}

TEST_F(Memory, IsWithinTheAddressSpaceThatIsLeft) {
  rlimit original{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &original), 0);
  // Too high to hinder this program, whose size the check reads from the file.
  const rlimit lowered{std::min(original.rlim_cur, rlim_t{1} << 50), original.rlim_max};
  write("proc/self/status", "Name: test\nVmSize: " + std::to_string(lowered.rlim_cur / 1024 - 102400) + " kB\n");
  ASSERT_EQ(setrlimit(RLIMIT_AS, &lowered), 0);
  expectRoomFor(100);
  setrlimit(RLIMIT_AS, &original);
}

}  // namespace
