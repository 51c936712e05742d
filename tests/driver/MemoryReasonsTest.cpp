// A process that runs out of memory says so, in the words that the program uses for each step, and never blames
// the input for it.
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "testing/FailingAllocations.h"
#include "testing/ProgramRun.h"

namespace {

using testing::ElementsAre;

/// Runs `check` on a one-process run of the example for each point, with the allocation at that point failing
/// alone, several runs at a time.
template <class Check>
void forEachFailingAllocation(const std::vector<long>& points, const Check& check) {
  const Case sound = Case::example();
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = 0; (i = next++) < points.size();) {
      const ProgramRun run = runCase(sound, {.wrapped = {{0, failingAllocations(points[i], true)}}});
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

}  // namespace
