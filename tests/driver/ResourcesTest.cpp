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

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::StartsWith;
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

/// A run of a process by itself, without the launcher, that preloads the library with these options.
RunOptions byItselfFailing(const std::string& options) {
  return {.launcher = false, .beforeRun = "export " + failingEnvironment(options)};
}

// Those of the program's objects that are built before `main` allocate nothing, where memory that ran out would end
// the process with no word of ours.
TEST(OutOfMemory, BeforeMainChangesNothing) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer brings an allocator of its own";
#endif
  const Case sound = Case::example();
  const ProgramRun reference = runCase(sound, {.launcher = false});
  ASSERT_EQ(reference.status, 0) << reference.errors;
  // All of them fail, and so do those of the C library that they call (to register destructors, say).
  const ProgramRun run = runCase(sound, byItselfFailing("FAIL_BEFORE_MAIN=1"));
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(untimed(run.out[0]), untimed(reference.out[0]));
}

// Where no process tree is built yet, or an MPI call fails for want of memory, the run ends at once with status 2,
// and the reason is a whole line.
TEST(OutOfMemory, BeforeMpiOrInAnMpiCallEndsTheRunWithItsWholeReason) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer brings an allocator of its own";
#endif
  const std::string outOfMemory = "out of memory: std::bad_alloc";
  struct Row {
    std::string what;
    Case input;
    RunOptions options;
    testing::Matcher<const Lines&> errors;
  };
  // Those made through `runProgram` fail, from the first, which it makes before MPI starts. In an MPI call, the
  // call's first allocation fails, and every one of the program's after it.
  const std::string program = "FAIL_WITHIN=_ZN3trv10runProgram";
  const Row table[] = {
      {"before MPI, by itself", Case::example(), byItselfFailing(program), testing::ElementsAre(outOfMemory)},
      // The others would wait for it as MPI starts.
      {"before MPI, one of four",
       Case::example({1, 1, 2, 2}),
       {.wrapped = {{2, "env " + failingEnvironment(program)}}},
       Contains(outOfMemory)},
      {"as a communicator is made", Case::example(), byItselfFailing("FAIL_IN_MPI=PMPI_Comm_create"),
       AllOf(Contains("MPI error: Other MPI error, error stack:"), Contains(StartsWith("Abort(2) on node 0 ")))},
  };
  for (const auto& [what, input, options, errors] : table) {
    const ProgramRun run = runCase(input, options);
    EXPECT_EQ(run.status, 2) << what << '\n' << run.errors;
    EXPECT_THAT(splitLines(run.errors), errors) << what;
    EXPECT_THAT(run.out, Each(IsEmpty())) << what;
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
