// A command on its way down a tree of real processes, and the flags on their way back.
#include "parallel/Command.h"

#include <gmock/gmock.h>

#include "model/Scripted.h"
#include "parallel/TreeSum.h"
#include "testing/Output.h"
#include "testing/ProcessChain.h"

namespace trv {
namespace {

// All different, and different from the kernel's argument 9, so a command that reaches the wrong
// level or carries the wrong number is noticed.
constexpr int blockId = 7, algorithmId = 5, groupId = 6, taskId = 4, phenomenonId = 3, execCode = 2;

/// One object a level. The kernel runs `calls` times a chain that ends in one weak form.
struct Model {
  // Keeps a reference to the chain, which must outlive the model.
  Model(const ProcessChain& chain, int calls, const Script& form) : chain(chain) {
    table.allocate(2);
    kernel.setFlag(1);
    // All four objects share one table, so what the kernel's algorithm writes is what the form at
    // the end of the chain reads.
    kernel.setSystData(block.stdt = group.stdt = phenomenon.stdt = &table);
    kernel.setKrnlAlgthm(std::make_unique<ScriptedAlgorithm<kernelAlgth>>([this, calls] {
      int result = 1;
      for (int call = 1; call <= calls && result; ++call) {
        // Numbers the calls, so that a form can tell whether it got the values of the current
        // call. Only a 0 ends the loop early; a negative flag lets it go on.
        table.getSysData()[1] = call;
        result = block.executeBlockAlgth(algorithmId);
      }
      return result;
    }));
    block.Id = blockId;
    block.algthMap[algorithmId] =
        std::make_unique<ScriptedAlgorithm<blockAlgth>>([this] { return group.computeGroupTask(taskId); });
    group.Id = groupId;
    group.gPhen = std::make_unique<gPhenomenon_P>();
    group.grpTasks[taskId] = {taskId, "task", {{phenomenon, execCode, ""}}};
    phenomenon.Id = phenomenonId;
    addForm(phenomenon, execCode, 0, form);

    kernel.krnlNode = chain.at(kernelLevel);
    block.blkNode = chain.at(blockLevel);
    group.setGroupNode(chain.at(groupLevel));
    phenomenon.phenNode = chain.at(phenomenonLevel);
  }

  /// The kernel's result on world rank 0; nothing elsewhere.
  std::optional<int> run() {
    // The head of the top level starts the chain itself, and its commands reach the others, which
    // wait in serveCommands. The finalize afterwards lets them leave; without it they would go on
    // waiting.
    if (chain.top().isHead()) {
      const int result = kernel.execKernel(9);
      chain.top().finalize(-1);
      return result;
    }
    serveCommands(chain.top(), table.getSysData(), [this](Command command) {
      const int level = chain.top().getLevel();
      // A process serves at the level it reports, and the object and the argument must be the ones
      // belonging there. The kernel is addressed as 0.
      EXPECT_EQ(command.objectId, (std::array{0, blockId, groupId, phenomenonId}[level]));
      EXPECT_EQ(command.argument, (std::array{9, algorithmId, taskId, execCode}[level]));
      if (level == kernelLevel) return kernel.execKernel(command.argument);
      if (level == blockLevel) return block.executeBlockAlgth(command.argument);
      if (level == groupLevel) return group.computeGroupTask(command.argument);
      return phenomenon.computeExecCode(command.argument);
    });
    return std::nullopt;
  }

  const ProcessChain& chain;
  SystData table;
  Kernel_Pp kernel;
  Block_P block;
  Group_Pp group;
  Phenomenon_Pp phenomenon;
};

// Processes at each level, from kernel to phenomenon. Each product is 4, the number of processes
// these tests run on.
const std::vector<int> shapes[] = {{4, 1, 1, 1}, {1, 2, 1, 2}, {2, 1, 2, 1}, {1, 1, 2, 2}};

TEST(FourProcesses, EachRunsEveryCommandWithItsHeadsValues) {
  const CapturedOutput output;
  for (const auto& shape : shapes) {
    const ProcessChain chain(shape);
    std::vector<std::vector<double>> seen;
    Model model(chain, 2, [&] { return seen.push_back(model.table.getSystDataD()), 1; });
    // Every process starts with another value, from 0.5 to 3.5. Seeing 0.5 everywhere proves that
    // the values of rank 0 replaced the local ones before each call.
    model.table.getSysData()[0] = 0.5 + worldRank();
    // Only rank 0 has a result; the others count as successful here and are judged by what their
    // form saw.
    EXPECT_EQ(model.run().value_or(1), 1);
    EXPECT_EQ(seen, (std::vector<std::vector<double>>{{0.5, 1}, {0.5, 2}}));
  }
}

TEST(FourProcesses, AFailureOnAnyOneReachesWorldRank0) {
  CapturedOutput output;
  for (const auto& shape : shapes) {
    for (int failing = 0; failing < 4; ++failing) {
      const ProcessChain chain(shape);
      // The others return -1, which is smaller than 0, so this also checks that a failure is not
      // hidden behind a lower flag.
      const auto result = Model(chain, 1, [&] { return worldRank() == failing ? 0 : -1; }).run();
      const Lines lines = output.takeLines();
      if (!result) continue;
      EXPECT_EQ(*result, 0);
      EXPECT_EQ(lines.back(), "Execution of Kernel failed - rank = 0 - Kernel_Pp::execKernel");
    }
  }
}

TEST(FourProcesses, AFormThatFailsOnSomeFailsOnAllAndTheyNameTheFirst) {
  CapturedOutput output;
  const ProcessChain chain({1, 1, 4, 1});
  // Fails on ranks 2 and 3, and the message must name 2, the lower one.
  if (Model(chain, 1, [] { return worldRank() < 2; }).run()) {
    EXPECT_THAT(output.takeLines(),
                testing::ElementsAre(testing::_, "WeakForm (id = 0) failed on the process of world rank 2",
                                     "Error computing WeakForm (code = 0) - Phenomenon::computeExecCode", testing::_,
                                     testing::_, testing::_, testing::_, testing::_));
  }
}

TEST(FourProcesses, TheSmallestFlagStandsUnlessOneIsZero) {
  // Flags by world rank. Positive flags count for no more than 1, so 2, 2, 3, 2 gives 1. A
  // negative one stands, as in the second case, but a 0 wins even over -2.
  const std::pair<std::array<int, 4>, int> cases[] = {{{2, 2, 3, 2}, 1}, {{1, -1, 2, 1}, -1}, {{-1, 0, -2, 1}, 0}};
  const ProcessChain chain({1, 1, 1, 4});
  for (const auto& [flags, expected] : cases) {
    // Copies its flag by an initialiser, taking the entry of the process it runs on.
    const auto ownFlag = [flag = flags[worldRank()]](auto...) { return flag; };
    if (worldRank() == 0) {
      EXPECT_EQ(runCommand(chain.bottom(), {}, {}, ownFlag), expected);
      // Needed after each case, as the others must leave serveCommands to begin the next one.
      chain.top().finalize(-1);
    } else {
      serveCommands(chain.top(), {}, ownFlag);
    }
  }
}

/// The shapes of a tree of this many processes: each level in turn holds them all.
std::vector<std::vector<int>> shapesOf(int processes) {
  std::vector<std::vector<int>> all;
  for (int level = 0; level < 4; ++level) {
    all.emplace_back(4, 1);
    all.back()[level] = processes;
  }
  if (processes == 4) all.insert(all.end(), std::begin(shapes), std::end(shapes));
  return all;
}

// Were the others to go on, they would wait in the sum for ever for the process that stopped.
TEST(AnyProcesses, AFormThatFailsOnOneStopsTheListOnAllBeforeTheNextSum) {
  CapturedOutput output;
  for (const auto& shape : shapesOf(worldSize())) {
    for (int failing = 0; failing < worldSize(); ++failing) {
      SCOPED_TRACE(testing::Message() << "shape " << testing::PrintToString(shape) << ", failing " << failing);
      const ProcessChain chain(shape);
      bool summed = false;
      Model model(chain, 1, [&] { return worldRank() == failing ? 0 : 1; });
      // Second in the list, after the form that fails on one process. It must not start anywhere,
      // not even where the first form succeeded, and each process checks its own flag.
      addForm(model.phenomenon, execCode, 1, [&] {
        summed = true;
        return broadcastDownTheTree(chain.bottom(), sumUpTheTree(chain.bottom(), 1.0)) == worldSize();
      });
      const auto result = model.run();
      EXPECT_FALSE(summed);
      if (result) {
        EXPECT_EQ(*result, 0);
      }
      output.takeLines();
    }
  }
}

TEST(AnyProcesses, AListThatSucceedsEverywhereRunsToItsEnd) {
  CapturedOutput output;
  for (const auto& shape : shapesOf(worldSize())) {
    const ProcessChain chain(shape);
    double sum = 0.0;
    Model model(chain, 1, [] { return 1; });
    addForm(model.phenomenon, execCode, 1, [&] {
      // Each process adds 1, so the total is the number of processes, and the broadcast brings it
      // back to all of them.
      sum = broadcastDownTheTree(chain.bottom(), sumUpTheTree(chain.bottom(), 1.0));
      return 1;
    });
    EXPECT_EQ(model.run().value_or(1), 1);
    EXPECT_EQ(sum, worldSize());
    output.takeLines();
  }
}

}  // namespace
}  // namespace trv
