/*
 * Tests the block and kernel algorithms without real groups or blocks below them. Fakes pass each
 * call to one shared runner, which prints the id, calls a hook and returns the id, or 0 for a
 * failure. The algorithms read and write numbers through pointers into one array of the fixture,
 * so a hook can play the part of a task that leaves a result, and a test can see what was written
 * and when. Order of calls, printed text and refusals are all compared as text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>

#include "components/algorithms/BlockAlgorithms.h"
#include "components/algorithms/KernelAlgorithms.h"
#include "model/Block.h"
#include "support/Print.h"
#include "testing/Output.h"

namespace trv {
namespace {

using testing::ElementsAre;

/// Stands for the level below: prints "<id>" for whatever it is asked to run, and gives the id as the result.
struct Runner {
  // The id is printed and the hook called before a failure is returned, so a failing task still
  // shows in the trace. Ids in these tests start at 30, which keeps a success apart from 0.
  int run(int id) const {
    printLine("<", id, ">");
    onRun(id);
    return id == failing ? 0 : id;
  }

  // -1 matches none of the ids, so nothing fails until a test sets it.
  int failing = -1;
  std::function<void(int)> onRun = [](int) {};
};

struct FakeGroup : Group {
  FakeGroup(int id, const Runner& runner) : runner(runner) { Id = id; }
  // Tasks 50 to 59 belong to group 5. One sent to the wrong group gives 0 and prints nothing. The
  // runner is held by reference, so a change that a test makes to it later counts here as well.
  int computeGroupTask(int taskId) override { return taskId / 10 == Id ? runner.run(taskId) : 0; }
  const Runner& runner;
};

struct FakeBlock : Block {
  FakeBlock(int id, const Runner& runner) : runner(runner) { Id = id; }
  int executeBlockAlgth(int algorithmId) override { return algorithmId / 10 == Id ? runner.run(algorithmId) : 0; }
  const Runner& runner;
};

/// The ids that the block or group `owner` knows: 10 times its own, and up.
std::vector<int> idsOf(int owner, int count) {
  // idsOf(5, 3) gives 50, 51, 52. More than ten would run into the ids of the next owner, and the
  // fakes would refuse them.
  std::vector<int> ids(count);
  std::iota(ids.begin(), ids.end(), 10 * owner);
  return ids;
}

ParameterList parametersOf(const std::vector<int>& values) {
  NameValuePairs pairs;
  // The parameters have the same name, so an algorithm has to tell them apart by position.
  for (const int value : values) pairs.emplace_back("p", concat(value, "e0"));
  return ParameterList(pairs);
}

class Algorithms : public testing::Test {
 protected:
  /// Lets the algorithm fail, and gives its last line; nothing must have been run or written by then.
  template <class Algorithm>
  std::string refusalOf(Algorithm& algorithm) {
    // The hook stays set after the return, so a later run in the same test needs a new one.
    runner.onRun = [](int id) { ADD_FAILURE() << "ran " << id; };
    const auto before = values;
    EXPECT_EQ(algorithm.executeAlgth(), 0);
    EXPECT_EQ(values, before);
    const Lines lines = output.takeLines();
    return lines.empty() ? "" : lines.back();
  }

  BoundValues bound(int first, int count) {
    BoundValues addresses;
    // at throws if a test asks for more than the seven values.
    for (int i = first; i < first + count; ++i) addresses.push_back(&values.at(i));
    return addresses;
  }

  /// The printed lines, with a bar after each.
  std::string trace() {
    std::string text = output.take();
    std::ranges::replace(text, '\n', '|');
    return text;
  }

  Runner runner;
  // Algorithms keep addresses of these elements. Assigning to the array as a whole changes the
  // numbers and leaves the addresses good.
  std::array<double, 7> values{};
  CapturedOutput output;
};

template <class Algorithm>
std::unique_ptr<blockAlgth> make() {
  return std::make_unique<Algorithm>();
}

/// An algorithm, and the least that it needs.
struct BlockCase {
  // A function and not an object, so that a case can be used many times, with a fresh algorithm
  // for each run.
  std::unique_ptr<blockAlgth> (*make)();
  std::vector<int> parameters;
  // Its length is also the number of groups: {3, 3} means two groups with three tasks each.
  std::vector<int> tasks;  ///< For each group.
  int exposed;
  int required;
  // The second group starts at the last value, so a case with two groups can have at most 1 here.
  int fromEachGroup;
  // The id of the task that runs last, which the algorithm passes on.
  int result;
  std::string trace;
};

// clang-format off
const BlockCase blockCases[] = {
    {make<blockAlgth_0>, {-1, -2}, {2}, 2, 2, 2, 51, "<50>|<51>|"},
    {make<blockAlgth_1>, {-3}, {1}, 2, 2, 1, 50, "<50>|"},
    {make<blockAlgth_2>, {-1}, {1}, 2, 1, 1, 50, "<50>|"},
    {make<blockAlgth_0_F1_Initialize>, {}, {3, 3}, 0, 0, 0, 32,
     "  BLK0 ALGTH-0|grpVec size = 2|      Group 0|<50>|<51>|<52>|      END-Group 0|"
     "      Group 1|<30>|<31>|<32>|      END-Group 1|  END____BLK0 ALGTH-0|"},
    {make<blockAlgth_1_F1_ComputeDeltat>, {1, 2, 3, 4, 5}, {2, 2}, 1, 0, 1, 30,
     "  BLK0 ALGTH-1|algthPars->size() = 5|Intervalo = 1, - npt0 = 2, - Nnpt0 = 3|npt1 = 4, - Nnpt1 = 5|"
     "      Group 0|<51>|<50>|      END-Group 0|      Group 1|<31>|<30>|      END-Group 1|"
     "      dtg0 = 0|      dtg1 = 0|      dtB0 = 0|  END____BLK0 ALGTH-1|"},
    {make<blockAlgth_2_F1_ComputeCdot>, {}, {5}, 0, 0, 0, 54,
     "  BLK0 ALGTH-2|      Group 1|<50>|<51>|<52>|<53>|<54>|      END-Group 1|  END____BLK0 ALGTH-2|"},
    {make<blockAlgth_3_F1_setKstate>, {}, {2, 2}, 0, 0, 0, 31,
     "  BLK0 ALGTH-3|      Group 0|<50>|<51>|      END-Group 0|      Group 1|<30>|<31>|      END-Group 1|"
     "  END____BLK0 ALGTH-3|"},
    {make<blockAlgth_4_F1_ComputeMechanicalDiffusion>, {1, 2, 3, 4, 5, 6, 7}, {8, 8}, 0, 0, 0, 57,
     "algthPars->size() = 7|err = 1, - tol = 2, - nIters = 3, - nItersMax = 4|"
     "toldp = 5, - nItersdp = 6, - nItersMaxdp = 7|  BLK0 ALGTH-4|   WHILE ((err > tol) && (nIters <= nItersMax))|"
     "      Group 0|<50>|<51>|<52>|<53>|<54>|      END-Group 0|"
     "      Group 1|<30>|<31>|<32>|<33>|<34>|      END-Group 1|"
     "      Group 0|<55>|      END-Group0|      CALCULAR errMAX|      Group 0|<56>|      END-Group0|"
     "      Group 1|<35>|      END-Group1|      nIters++|   END of WHILE|   IF (nIters < nItersMax)|"
     "       Group 1|<36>|<37>|       END-Group 1|       Group 0|<57>|       END-Group 0|"
     "   ELSE|     Break Simulation|   END|  END____BLK0 ALGTH-4|"},
    {make<blockAlgth_5_F1_ComputeNewDeltat>, {}, {2, 2}, 1, 0, 1, 30,
     "  BLK0    ALGTH-5|      Group 0|<51>|<50>|      END-Group 0|      Group 1|<31>|<30>|      END-Group 1|"
     "      Ndtg0 = 0|      Ndtg1 = 0|      NdtB0 = 0|  END____BLK0 ALGTH-5|"},
    {make<blockAlgth_0_F2_RecordDatas>, {}, {1}, 0, 0, 0, 50,
     "  BLK1 ALGTH-0|      Group 2|<50>|      END-Group 2|  END____BLK1 ALGTH-0|"},
};
// clang-format on

/// The values lie as: two exposed, two required, two from the first group, one from the second.
class BlockAlgorithms : public Algorithms {
 protected:
  // The code is the index into blockCases. The result points into the fixture's values and groups
  // and must not outlive them.
  std::unique_ptr<blockAlgth> filled(int code) {
    const BlockCase& c = blockCases[code];
    auto algorithm = c.make();
    // Without parameters the list stays unset, which is not the same as an empty one.
    if (!c.parameters.empty()) algorithm->algthPars = parametersOf(c.parameters);
    algorithm->expDt = bound(0, c.exposed);
    algorithm->reqDtNotGrps = bound(2, c.required);
    for (std::size_t i = 0; i < c.tasks.size(); ++i) {
      algorithm->grpVec.push_back(&groups[i]);
      algorithm->grpTskVec[groups[i].Id] = idsOf(groups[i].Id, c.tasks[i]);
      // Group 0 gets the values from index 4 and group 1 those from index 6. The entry is made
      // even for a count of 0, because a missing one is refused.
      algorithm->reqDtFromGrps[groups[i].Id] = bound(4 + 2 * i, c.fromEachGroup);
    }
    return algorithm;
  }

  // The ids fall while the positions rise, so going by id instead of position would change the
  // traces.
  FakeGroup groups[2] = {{5, runner}, {3, runner}};
};

TEST_F(BlockAlgorithms, RunTheirTasksInOrderAndGiveTheLastResult) {
  for (int code = 0; code < 10; ++code) {
    // Clears what the last algorithm wrote, since some traces print values, such as "dtg0 = 0".
    values = {};
    EXPECT_EQ(filled(code)->executeAlgth(), blockCases[code].result) << code;
    EXPECT_EQ(trace(), blockCases[code].trace);
  }
}

TEST_F(BlockAlgorithms, StopAtTheFirstTaskThatFails) {
  // Algorithm 8 runs 51 before 50, so this is its first task; neither 50 nor the second group may
  // follow.
  runner.failing = 51;
  EXPECT_EQ(filled(8)->executeAlgth(), 0);
  EXPECT_THAT(output.takeLines(),
              ElementsAre("  BLK0    ALGTH-5", "      Group 0", "<51>",
                          "Computation of a GroupTask failed, code = 51 - blockAlgth_5_F1::executeAlgth"));
}

TEST_F(BlockAlgorithms, TestAlgorithmsSeedTheirValuesBeforeTheFirstTask) {
  // Exposed values get 1e4 and required ones 5e3; of those from the group, the first gets 1e4 and
  // the second 5e3. The zeros are places that the algorithm was not given: case 2 has one required
  // value, so index 3 stays 0.
  const std::array<double, 7> seeds[] = {
      {1e4, 1e4, 5e3, 5e3, 1e4, 5e3, 0}, {1e4, 1e4, 5e3, 5e3, 1e4, 0, 0}, {1e4, 1e4, 5e3, 0, 1e4, 0, 0}};
  for (int code = 0; code < 3; ++code) {
    values = {};
    runner.onRun = [&](int) { EXPECT_EQ(values, seeds[code]) << code; };
    // A result other than 0 shows that the run got to its task, so the check in the hook was
    // really made.
    EXPECT_NE(filled(code)->executeAlgth(), 0);
  }
}

TEST_F(BlockAlgorithms, TheStepIsTheSmallerOfThoseThatTheTasksLeave) {
  // The columns are the steps of group 5 and group 3 and the expected one. Comparisons with NaN
  // are false, so the value of the first group stands: 0.2 against NaN stays 0.2, and NaN against
  // 0.2 stays NaN.
  const double cases[][3] = {{0.1, 0.05, 0.05}, {0.05, 0.1, 0.05}, {0.2, NAN, 0.2}, {NAN, 0.2, NAN}};
  for (const int code : {4, 8}) {
    for (const auto& steps : cases) {
      values = {};
      runner.onRun = [&](int id) {
        // Tasks 50 and 30 run last in their groups, after 51 and 31. Index 4 is the first group's
        // value and index 6 the second's.
        if (id == 50) values[4] = steps[0];
        if (id == 30) values[6] = steps[1];
      };
      filled(code)->executeAlgth();
      // NaN is not equal to itself, so a plain comparison would fail in the last case.
      EXPECT_THAT(values[0], testing::NanSensitiveDoubleEq(steps[2]));
    }
  }
}

TEST_F(BlockAlgorithms, RefuseEveryListThatIsOneShort) {
  // Tells whether there was something to cut. An empty list stays as it is.
  const auto shorten = [](auto& list) { return !list.empty() && (list.pop_back(), true); };
  // A single group is not cut, as having none is reported in other words. Looking up group 3 where
  // there is just group 5 makes an empty list, which shorten then turns down.
  const std::function<bool(blockAlgth&)> cuts[] = {
      [&](blockAlgth& a) { return a.grpVec.size() > 1 && shorten(a.grpVec); },
      [&](blockAlgth& a) { return shorten(a.expDt); },
      [&](blockAlgth& a) { return shorten(a.reqDtNotGrps); },
      [&](blockAlgth& a) { return shorten(a.grpTskVec[5]); },
      [&](blockAlgth& a) { return shorten(a.grpTskVec[3]); },
      [&](blockAlgth& a) { return shorten(a.reqDtFromGrps[5]); },
      [&](blockAlgth& a) { return shorten(a.reqDtFromGrps[3]); },
  };
  for (int code = 0; code < 10; ++code) {
    for (const auto& cut : cuts) {
      const auto algorithm = filled(code);
      // The algorithm does not use this list, so it would run as usual.
      if (!cut(*algorithm)) continue;
      EXPECT_THAT(refusalOf(*algorithm), testing::StartsWith("Too few ")) << code;
    }
  }
}

TEST_F(BlockAlgorithms, SayWhatIsWrong) {
  // The inner function keeps its own copy of the numbers, because the argument is gone by the time
  // a case is run.
  const auto withParameters = [](std::vector<int> v) { return [v](blockAlgth& a) { a.algthPars = parametersOf(v); }; };
  const auto noParameters = [](blockAlgth& a) { a.algthPars.reset(); };
  // These three act on the last group, which is 3 where there are two groups and 5 where there is
  // one.
  const auto nullGroup = [](blockAlgth& a) { a.grpVec.back() = nullptr; };
  const auto noTasks = [](blockAlgth& a) { a.grpTskVec.erase(a.grpVec.back()->Id); };
  const auto noValues = [](blockAlgth& a) { a.reqDtFromGrps.erase(a.grpVec.back()->Id); };
  const std::tuple<int, std::function<void(blockAlgth&)>, const char*> cases[] = {
      {0, withParameters({-1, 2}), "Par1 is wrong - blockAlgth_0::executeAlgth - par1 = 2"},
      {0, withParameters({-1}), "Too few parameters - blockAlgth_0::executeAlgth - needed = 2 - given = 1"},
      {1, withParameters({3}), "Par2 is wrong - blockAlgth_1::executeAlgth - par2 = 3"},
      {2, withParameters({3}), "Par3 is wrong - blockAlgth_2::executeAlgth - par3 = 3"},
      {4, withParameters({1, 2, 3, 4}),
       "Size of alghPars is different from 5 - blockAlgth_1_F1_ComputeDeltat::executeAlgth"},
      {7, withParameters({1, 2, 3, 4, 5, 6, 7, 8}),
       "Size of alghPars is different from 7 - blockAlgth_4_F1_ComputeMechanicalDiffusion::executeAlgth"},
      {1, noParameters, "There is no parameters in vector - blockAlgth_1::executeAlgth"},
      {4, noParameters, "There is no parameters in vector - blockAlgth_1_F1::executeAlgth"},
      {7, noParameters, "There is no parameters in vector - blockAlgth_4_F1_ComputeMechanicalDiffusion::executeAlgth"},
      {3, [](blockAlgth& a) { a.grpVec.clear(); }, "There is no Group in vector - blockAlgth_0_F1::executeAlgth"},
      {5, nullGroup, "Group 1 is null - blockAlgth_2_F1::executeAlgth"},
      {6, nullGroup, "Group 1 is null - blockAlgth_1_F1::executeAlgth"},
      {9, nullGroup, "Group is null - blockAlgth_0_F2::executeAlgth"},
      {6, noTasks, "GroupTask vector was not found - blockAlgth_1_F1::executeAlgth"},
      {7, noTasks, "GroupTask vector was not found - blockAlgth_4_F1::executeAlgth"},
      {0, noValues, "vector systDt not found - blockAlgth_0::executeAlgth - grpCode0 = 5"},
      {5, noValues, "vector systDt not found - blockAlgth_2_F1::executeAlgth - grpCode1 = 5"},
      {6, noValues, "vector systDt not found - blockAlgth_3_F1::executeAlgth - grpCode1 = 3"},
      {9, noValues, "vector systDt not found - blockAlgth_0_F1::executeAlgth - grpCode2 = 5"},
      {7, [](blockAlgth& a) { a.grpTskVec[3].resize(2); },
       "Too few tasks of group 3 - blockAlgth_4_F1::executeAlgth - needed = 8 - given = 2"},
  };
  for (const auto& [code, spoil, line] : cases) {
    const auto algorithm = filled(code);
    spoil(*algorithm);
    EXPECT_EQ(refusalOf(*algorithm), line);
  }
}

/// The values lie as: two exposed, two from the first block, one from the second.
class KernelAlgorithms : public Algorithms {
 protected:
  KernelAlgorithms() {
    // The first two values are exposed, so block 5 gets indices 2 and 3, and block 3 index 4.
    fill(test, 2, {{5, bound(2, 2)}, {3, bound(4, 1)}});
    test.setAlgthPars(parametersOf({0, 1}));
    // The time step has six algorithms from block 5, one from block 3, and a single required
    // value, the proposed step at index 2.
    fill(step, 6, {{5, bound(2, 1)}});
  }

  void fill(kernelAlgth& algorithm, int algorithmsOfFirst, std::map<int, BoundValues> required) {
    algorithm.setBlockVec({&blocks[0], &blocks[1]});
    algorithm.setBlkAlgth({{5, idsOf(5, algorithmsOfFirst)}, {3, idsOf(3, 1)}});
    algorithm.setExpDt(bound(0, 2));
    algorithm.setReqDtFromBlks(std::move(required));
  }

  FakeBlock blocks[2] = {{5, runner}, {3, runner}};
  kernelAlgth_0 test;
  kernelAlgth_F1 step;
};

TEST_F(KernelAlgorithms, TheTestAlgorithmSeedsAndRunsThreeAlgorithms) {
  // Five values are bound and seeded; the last two belong to nobody and have to stay 0.
  runner.onRun = [&](int) { EXPECT_THAT(values, ElementsAre(1e5, 1e5, 1e5, 1e5, 1e5, 0, 0)); };
  EXPECT_EQ(test.executeAlgth(), 30);
  EXPECT_EQ(trace(), "<50>|<51>|<30>|");

  runner.failing = 50;
  EXPECT_EQ(test.executeAlgth(), 0);
  EXPECT_EQ(trace(), "<50>|Block algth failed - kernelAlgth_0::executeAlgth - blkAlgthId = 50|");
}

TEST_F(KernelAlgorithms, TheTimeStepTakesTheProposedStepAndRecordsAtBothEnds) {
  // A time of 9 left from before has to be overwritten: the first record is made at 0.
  values = {9.0};
  std::vector<double> recordedTimes;
  runner.onRun = [&](int id) {
    // Algorithm 51 proposes the step that is taken now, 0 + 0.25 = 0.25, and 55 the next one,
    // which ends up as the exposed step 0.5.
    if (id == 51) values[2] = 0.25;
    if (id == 55) values[2] = 0.5;
    // Algorithm 30 runs twice, before and after the time moves on, and the exposed time is read at
    // both calls.
    if (id == 30) recordedTimes.push_back(values[0]);
  };
  EXPECT_EQ(step.executeAlgth(), 55);
  EXPECT_THAT(recordedTimes, ElementsAre(0.0, 0.25));
  EXPECT_EQ(values[1], 0.5);
  EXPECT_EQ(trace(), "Executing kernelAlgth_F1 - executeAltgh|||" + std::string(50, '=') +
                         "|| A L G O R I T M O em E X E C U C A O ||<50>|<51>|  dt = dtb0 = 0.25 e 0.25|<52>|  t1 = 0|"
                         "<30>|  t1 = t0 + dt = 0 + 0.25 = 0.25|<53>|<54>|<30>|<55>|  dt = 0.5|  t0 = 0.25|||"
                         " F I N A L|" +
                         std::string(25, '=') + "|");
}

TEST_F(KernelAlgorithms, TheTimeStepStopsAtAnyFailure) {
  // In the order in which they first run. For 30 the first of its two calls fails, so the second
  // is not reached.
  for (const int id : {50, 51, 52, 30, 53, 54, 55}) {
    runner.failing = id;
    EXPECT_EQ(step.executeAlgth(), 0);
    EXPECT_THAT(trace(), testing::EndsWith(concat(
                             "<", id, ">|Block algth failed - kernelAlgth_F1::executeAlgth - blkAlgthId = ", id, "|")));
  }
}

TEST_F(KernelAlgorithms, SayWhatIsWrong) {
  using K = kernelAlgth&;
  // The flag picks the time step if true and the test algorithm if false.
  const std::tuple<bool, std::function<void(K)>, const char*> cases[] = {
      {false,
       [](K k) {
         k.setAlgthPars(parametersOf({2, 1}));
       },
       "Wrong nStops - kernelAlgth_0::executeAlgth - nStops = 2"},
      {false,
       [](K k) {
         k.setAlgthPars(parametersOf({0, 2}));
       },
       "Wrong nCalls - kernelAlgth_0::executeAlgth - nCalls = 2"},
      {false, [](K k) { k.setAlgthPars(parametersOf({0})); },
       "Too few parameters - kernelAlgth_0::executeAlgth - needed = 2 - given = 1"},
      {false, [&](K k) { k.setExpDt(bound(0, 1)); },
       "Too few exposed values - kernelAlgth_0::executeAlgth - needed = 2 - given = 1"},
      {false,
       [&](K k) {
         // A block without an entry counts as having given 0 values, not as an error of its own.
         k.setReqDtFromBlks({{5, bound(2, 2)}});
       },
       "Too few values required from block 3 - kernelAlgth_0::executeAlgth - needed = 1 - given = 0"},
      {true, [&](K k) { k.setBlockVec({&blocks[0]}); },
       "Too few blocks - kernelAlgth_F1::executeAlgth - needed = 2 - given = 1"},
      {true,
       [&](K k) {
         k.setBlockVec({&blocks[0], nullptr});
       },
       "Block is null, simulation failed - kernelAlgth_0::executeAlgth"},
      {true,
       [](K k) {
         // A missing list of algorithms is reported as not found, unlike one that is too short.
         k.setBlkAlgth({{5, idsOf(5, 6)}});
       },
       "vector of Block algth codes not found, simulation failed  - kernelAlgth_0::executeAlgth - blkId = 3"},
      {true,
       [](K k) {
         // Block 3 has no list here either, but the short list of block 5 is met first.
         k.setBlkAlgth({{5, idsOf(5, 5)}});
       },
       "Too few algorithms of block 5 - kernelAlgth_F1::executeAlgth - needed = 6 - given = 5"},
      {true, [](K k) { k.setReqDtFromBlks({}); },
       "Too few values required from block 5 - kernelAlgth_F1::executeAlgth - needed = 1 - given = 0"},
      {true, [](K k) { k.setExpDt({}); },
       "Too few exposed values - kernelAlgth_F1::executeAlgth - needed = 2 - given = 0"},
  };
  for (const auto& [isTimeStep, spoil, line] : cases) {
    // Copies, so that what one case spoils does not reach the next. They still point to the same
    // values and blocks.
    kernelAlgth_0 testCopy = test;
    kernelAlgth_F1 stepCopy = step;
    // The cast brings both sides to the common base as a reference, so the chosen copy itself is
    // spoiled and run.
    K algorithm = isTimeStep ? static_cast<K>(stepCopy) : testCopy;
    spoil(algorithm);
    EXPECT_EQ(refusalOf(algorithm), line);
  }
}

}  // namespace
}  // namespace trv
