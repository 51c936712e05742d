// The chain of calls from the kernel to the weak forms, on one process.
#include <gmock/gmock.h>

#include "model/Scripted.h"
#include "testing/Output.h"

namespace trv {
namespace {

using testing::ElementsAre;

// With neither flag nor algorithm set, the first call reports just the flag, so the flag is tested
// before the algorithm. Setting the flag then exposes the null algorithm. Once both are present,
// execKernel passes on the script's 7 and prints nothing, which is why two lines are expected from
// three calls.
TEST(Kernel, RunsItsAlgorithmOnlyWithSimulationData) {
  Kernel kernel;
  CapturedOutput output;
  EXPECT_EQ(kernel.execKernel(0), 0);
  kernel.setFlag(1);
  EXPECT_EQ(kernel.execKernel(0), 0);
  kernel.setKrnlAlgthm(std::make_unique<ScriptedAlgorithm<kernelAlgth>>([] { return 7; }));
  EXPECT_EQ(kernel.execKernel(0), 7);
  EXPECT_THAT(output.takeLines(), ElementsAre("There is no simulation data (flag = 0) - Kernel::execKernel()",
                                              "krnlAlgthm is null - Kernel::execKernel"));
}

// Both classes get the same forms, so their results must agree while their messages carry their
// own class names. Code 0 runs forms returning 1 and 2 and yields the last value, 2.
TEST(Phenomenon, GivesTheLastFormsResultOrSaysWhyNot) {
  Phenomenon phenomenon;
  gPhenomenon groupLevel;
  CapturedOutput output;
  for (Phenomenon* each : std::array<Phenomenon*, 2>{&phenomenon, &groupLevel}) {
    each->Id = 3;
    addForm(*each, 0, 10, [] { return 1; });
    addForm(*each, 0, 11, [] { return 2; });
    addForm(*each, 1, 12, [] { return 0; });
    // Form 12 returns 0, which must end the run, so this form fails the test if it is reached. The
    // comma operator still gives the lambda an int to return.
    addForm(*each, 1, 13, [] { return ADD_FAILURE() << "ran after a failure", 1; });
    // An execution code that exists without forms differs from one that was never added, such as
    // 9. Both return 0, but Phenomenon reports them in different words, and gPhenomenon prints
    // nothing for the empty one.
    each->execCodeSets[2] = {};
    EXPECT_EQ(each->computeExecCode(0), 2);
    for (const int failing : {1, 2, 9}) EXPECT_EQ(each->computeExecCode(failing), 0);
  }
  EXPECT_THAT(output.takeLines(),
              ElementsAre("Error computing WeakForm (code = 12) - Phenomenon::computeExecCode",
                          "size of execCode vector is zero - Phenomenon::computeExecCode - phenId = 3 - execCd = 2",
                          "execCode not found - Phenomenon::computeExecCode",
                          "Error computing WeakForm (code = 12 - gPhenomenon::computeExecCode",
                          "execCode not found - gPhenomenon::computeExecCode"));
}

TEST(Group, RunsATaskUpToItsFirstFailure) {
  Phenomenon phenomenon;
  std::vector<int> ran;
  // Each form logs its code and then returns false, that is 0, for code 1 alone.
  for (const int code : {0, 1, 2})
    addForm(phenomenon, code, code, [&ran, code] { return ran.push_back(code), code != 1; });
  Group group;
  group.grpTasks[4] = {4, "empty", {}};
  group.grpTasks[5] = {5, "three", {{phenomenon, 0, ""}, {phenomenon, 1, ""}, {phenomenon, 2, ""}}};

  CapturedOutput output;
  // Task 4 exists, yet without a gPhen it is refused before its begin line is printed.
  EXPECT_EQ(group.computeGroupTask(4), 0);
  group.gPhen = std::make_unique<gPhenomenon_P>();
  EXPECT_EQ(group.computeGroupTask(4), 1);
  // Code 0 succeeds, code 1 fails and code 2 is not run, so the log holds 0 and 1. The begin line
  // for this task has no matching end line.
  EXPECT_EQ(group.computeGroupTask(5), 0);
  EXPECT_EQ(group.computeGroupTask(6), 0);
  EXPECT_THAT(ran, ElementsAre(0, 1));
  EXPECT_THAT(output.takeLines(),
              ElementsAre("There is no gPhen in this Group - Group::computeGroupTask",
                          "                begin groupTask = empty", "                end groupTask = empty",
                          "                begin groupTask = three",
                          "Error computing WeakForm (code = 1) - Phenomenon::computeExecCode",
                          "Execution of execCode failed - GroupTask::computeGrpTsk - execCode = 1",
                          "Execution of GroupTask failed - Group::computeGroupTask - code = 5",
                          "GroupTask not found - Group::computeGroupTask"));
}

TEST(ParallelVariants, RefuseToRunWithoutANode) {
  CapturedOutput output;
  EXPECT_EQ(Kernel_Pp().execKernel(0), 0);
  EXPECT_EQ(Block_P().executeBlockAlgth(0), 0);
  EXPECT_EQ(Group_Pp().computeGroupTask(0), 0);
  EXPECT_EQ(Phenomenon_Pp().computeExecCode(0), 0);
  // This call is refused without a line of its own, so five calls leave four lines.
  EXPECT_EQ(gPhenomenon_P().computeExecCode(0), 0);
  EXPECT_THAT(output.takeLines(), ElementsAre("KernelNode is NULL - Kernel_Pp :: execKernel", "BlockNode is NULL",
                                              "grpNode is NULL - Group_Pp::computeGroupTask",
                                              "PhenNode is NULL - Phenomenon_Pp::computeExecCode"));
}

}  // namespace
}  // namespace trv
