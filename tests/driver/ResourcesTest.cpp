// A process that runs out of memory, or whose output cannot be written, ends the run with a true status on every
// process, and says why.
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "support/Print.h"
#include "testing/FailingAllocations.h"
#include "testing/ProgramRun.h"
#include "testing/ScratchDirectory.h"

namespace {

using testing::Each;
using trv::concat;

/// Without the line of the time, which differs from run to run.
Lines untimed(Lines lines) {
  std::erase_if(lines, [](const std::string& line) { return line.starts_with("==== Time = "); });
  return lines;
}

/// What is wrong with the way a run ended; empty when nothing is. A run may absorb the failure and succeed as the
/// sound one did, or fail on every process with a reason: a line on standard error, or one that the sound run did
/// not print.
std::string faultOf(const ProgramRun& run, const ProgramRun& sound) {
  if (std::string fault = endingFault(run); !fault.empty()) return fault;
  for (std::size_t rank = 0; rank < run.out.size(); ++rank) {
    if (run.status == 0 && untimed(run.out[rank]) != untimed(sound.out[rank])) {
      return concat("succeeded, but world rank ", rank, " printed other lines than a sound run");
    }
    const std::set<std::string> usual(sound.out[rank].begin(), sound.out[rank].end());
    const bool saysWhy = std::ranges::any_of(untimed(run.out[rank]), [&](auto& line) { return !usual.contains(line); });
    if (run.status != 0 && (saysWhy || !run.errors.empty())) return "";
  }
  return run.status == 0 ? "" : concat("failed with status ", run.status, " and no reason");
}

TEST(OutOfMemory, OnOneProcessOfFourEndsTheRunWithATrueStatus) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer brings an allocator of its own";
#endif
  const Case sound = Case::example({1, 1, 2, 2});
  const TemporaryDirectory scratch;
  const std::string report = scratch.path / "allocations";
  // The head of the kernel, which prints the outcome and reads standard input, and a member of a phenomenon group.
  for (const int rank : {0, 3}) {
    const ProgramRun reference = runCase(sound, {.wrapped = {{rank, failingAllocations(-1, false, report)}}});
    ASSERT_EQ(reference.status, 0) << reference.errors;
    const long allocations = std::stol(readFile(report));
    ASSERT_GT(allocations, 1000) << "the allocations are not counted";

    // Points over the whole count, which ends with the shutdown, and the shutdown's allocations each.
    constexpr long spread = 60;
    constexpr long last = 24;
    std::vector<long> points;
    for (long i = 0; i < spread; ++i) points.push_back(1 + i * (allocations - last) / spread);
    for (long i = allocations - last; i <= allocations; ++i) points.push_back(i);

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
      for (std::size_t i = 0; (i = next++) < 2 * points.size();) {
        const bool once = i % 2 == 1;
        const long at = points[i / 2];
        const ProgramRun run = runCase(sound, {.wrapped = {{rank, failingAllocations(at, once)}}});
        EXPECT_EQ(faultOf(run, reference), "") << "world rank " << rank << ", allocation " << at << " of "
                                               << allocations << (once ? " alone" : " and all after it");
      }
    };
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency() / sound.processes));
    for (auto& worker : workers) worker = std::jthread(work);
  }
}

TEST(UnwritableOutput, FailsTheRunAndSaysWhy) {
  const Case sound = Case::example({1, 1, 2, 2});
  const std::pair<std::string, std::string> table[] = {
      {R"(sh -c 'exec "$0" "$@" >/dev/full')", "No space left on device"},
      // A pipe whose reader has gone before the program starts.
      {R"(perl -e 'pipe(my $reader, my $writer); close $reader; open(STDOUT, ">&", $writer); exec @ARGV')",
       "Broken pipe"},
  };
  for (const auto& [wrapper, reason] : table) {
    for (const int rank : {0, 2}) {
      const ProgramRun run = runCase(sound, {.wrapped = {{rank, wrapper}}});
      EXPECT_THAT(run.statuses, Each(1)) << wrapper << " on world rank " << rank;
      EXPECT_EQ(run.errors, "standard output could not be written: " + reason + '\n')
          << wrapper << " on world rank " << rank;
    }
  }
}

}  // namespace
