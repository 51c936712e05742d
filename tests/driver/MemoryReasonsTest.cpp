// A process that runs out of memory says so, in the words that the program uses for each step, and never blames
// the input for it.
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

#include "testing/FailingAllocations.h"
#include "testing/ProgramRun.h"
#include "testing/ScratchDirectory.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Runs `check` on a one-process run of the example for each point, with the allocation at that point failing
/// alone, several runs at a time; with a symbol prefix `within`, of the allocations made through those functions.
template <class Check>
void forEachFailingAllocation(const std::vector<long>& points, const Check& check, const std::string& within = "") {
  const Case sound = Case::example();
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = 0; (i = next++) < points.size();) {
      const ProgramRun run = runCase(sound, {.wrapped = {{0, failingAllocations(points[i], true, "", within)}}});
      check(points[i], run);
    }
  };
  std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::jthread(work);
}

// The toolkit starts with the first description read, and allocates thousands of times as it does.
TEST(OutOfMemory, AsTheXmlToolkitStartsIsTheReasonGiven) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer brings an allocator of its own";
#endif
  std::vector<long> points;
  for (long at = 3; at < 6000; at += 97) points.push_back(at);
  std::atomic<int> startsFailed = 0;
  forEachFailingAllocation(points, [&](long at, const ProgramRun& run) {
    const Lines errors = splitLines(run.errors);
    const bool started =
        std::ranges::none_of(errors, [](auto& line) { return line.find("toolkit") != std::string::npos; });
    if (started) return;
    ++startsFailed;
    EXPECT_EQ(run.status, 2) << "allocation " << at;
    EXPECT_THAT(errors,
                ElementsAre("XML toolkit initialization error: out of memory", "empty XML document (Simulator.xml)"))
        << "allocation " << at;
  });
  EXPECT_GT(startsFailed, 0) << "no allocation of the toolkit's start failed";
}

// A conversion that runs out of memory must not take a sound number for text that is no number.
TEST(OutOfMemory, AsANumberIsReadIsTheReasonGiven) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer brings an allocator of its own";
#endif
  const std::string conversions = "_ZN4Util";
  const TemporaryDirectory scratch;
  const std::string report = scratch.path / "allocations";
  const ProgramRun reference =
      runCase(Case::example(), {.wrapped = {{0, failingAllocations(-1, false, report, conversions)}}});
  ASSERT_EQ(reference.status, 0) << reference.errors;
  const long allocations = std::stol(readFile(report));
  ASSERT_GT(allocations, 10) << "the conversions' allocations are not counted";

  std::vector<long> points(allocations);
  std::iota(points.begin(), points.end(), 1);
  forEachFailingAllocation(
      points,
      [&](long at, const ProgramRun& run) {
        EXPECT_EQ(endingFault(run), "") << "allocation " << at;
        if (run.status == 0) return;
        EXPECT_EQ(run.errors, "out of memory: std::bad_alloc\n") << "allocation " << at;
        EXPECT_THAT(run.out.at(0), Not(Contains(HasSubstr("Invalid format")))) << "allocation " << at;
      },
      conversions);
}

}  // namespace
