// The set-up of the process tree on real processes.
#include <gmock/gmock.h>

#include <fstream>

#include "driver/Nodes.h"
#include "driver/Simulator.h"
#include "driver/Torvane.h"
#include "parallel/Setup.h"
#include "parallel/World.h"
#include "support/Print.h"
#include "testing/Output.h"

namespace trv {
namespace {

/// The file's name. World rank 0 alone writes it, as it alone reads it.
std::string levelFile(const std::string& content) {
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the name goes to a reader.
  if (worldRank() == 0) std::ofstream("LevelSize.dat") << content;
  return "LevelSize.dat";
}

/// A top set-up object for one test.
struct Top : Torvane {
  // Being a destructor, this also runs when a failed ASSERT leaves the test early.
  ~Top() override { releaseHierInfra(); }
};

/// Runs `use` on a group that is freed afterwards.
template <class Use>
auto withGroup(MPI::Group group, Use use) {
  // The result is taken by value before the group is freed, so `use` must return nothing that
  // still refers to the group. The caller gives up its group: a handle is copied here, and freeing
  // the copy frees what the caller's own handle names.
  const auto result = use(group);
  group.Free();
  return result;
}

// Entry i is the world rank of the member with local rank i: for a group of world ranks 4 and 6
// the result is {4, 6}. The calls are local to the process, so one outside the group may ask too.
// The group itself stays the caller's; only the world's group, fetched here, is freed.
std::vector<int> worldRanksOf(const MPI::Group& group) {
  return withGroup(MPI::COMM_WORLD.Get_group(), [&](const MPI::Group& world) {
    std::vector<int> ranks(group.Get_size());
    for (int local = 0; local < group.Get_size(); ++local) {
      MPI::Group::Translate_ranks(group, 1, &local, world, &ranks[local]);
    }
    return ranks;
  });
}

/// `groups` holds each group's level and world ranks, in the order of their numbers.
void expectTree(const std::string& levels, const std::vector<std::pair<int, std::vector<int>>>& groups) {
  SCOPED_TRACE(levels);
  ProcessGroups built;
  // The tree is built twice from one file: first as a plain list of groups, then as the chain of
  // nodes that belongs to this process. The second build reads the file that this line has
  // written.
  EXPECT_EQ(Torvane().buildGroups(built, levelFile(levels)), groups.size());
  Top top;
  EXPECT_EQ(top.buildHierInfra("LevelSize.dat"), 1);

  // A process's groups come in the order of its chain.
  const H_Node* link = &top;
  // Every process checks the ranks of every group, but moves along its own chain only at groups
  // that contain it. With "3 2 2 2", process 2 skips {0, 4}, meets {0, 2} at `top` and {2, 3} at
  // its child.
  for (std::size_t index = 0; const auto& [level, ranks] : groups) {
    EXPECT_EQ(withGroup(built.groups.at(index++), worldRanksOf), ranks);
    if (std::ranges::count(ranks, worldRank()) == 0) continue;
    ASSERT_TRUE(link);
    const bool heads = ranks[0] == worldRank();
    EXPECT_EQ(link->getLevel(), level);
    // The master is given as a rank within the group, the parent as a world rank. In {4, 6},
    // process 6 has master 0 and parent 4, and process 4 has -1 for both.
    EXPECT_EQ(link->getMasterRank(), heads ? -1 : 0);
    EXPECT_EQ(dynamic_cast<const Torvane&>(*link).getParentRank(), heads ? -1 : ranks[0]);
    EXPECT_EQ(*link->getVecLevel(), ranks);
    EXPECT_EQ(link->getLevelRanks()->back(), ranks.size() - 1);
    EXPECT_EQ(worldRanksOf(link->getGrp()), ranks);
    EXPECT_EQ(withGroup(link->getGrpComm().Get_group(), worldRanksOf), ranks);
    link = link->getNodeChild();
  }
  // The chain must end with the last group that holds this process.
  EXPECT_FALSE(link);
}

// The first number counts the levels, and the sizes follow from the top. In "3 2 2 2" the members
// of a group stand 4, 2 and 1 ranks apart at levels 0, 1 and 2. Groups are numbered depth first,
// so all those below process 0 come before those below process 4.
TEST(EightProcesses, FormTheirGroups) {
  expectTree("3 2 2 2", {{0, {0, 4}}, {1, {0, 2}}, {2, {0, 1}}, {2, {2, 3}}, {1, {4, 6}}, {2, {4, 5}}, {2, {6, 7}}});
  expectTree("1 8", {{0, {0, 1, 2, 3, 4, 5, 6, 7}}});
  expectTree("4 1 2 1 4", {{0, {0}}, {1, {0, 4}}, {2, {0}}, {3, {0, 1, 2, 3}}, {2, {4}}, {3, {4, 5, 6, 7}}});
  expectTree("2 4 2", {{0, {0, 2, 4, 6}}, {1, {0, 1}}, {1, {2, 3}}, {1, {4, 5}}, {1, {6, 7}}});
}

Lines dumpOf(int level, const std::vector<int>& ranks) {
  Lines lines{concat("This is Process number -> ", worldRank()), concat("       Level -> ", level),
              "       My brotherhood is: "};
  for (int i = 0; const int rank : ranks) lines.push_back(concat("          Proc", i++, "-> ", rank));
  lines.push_back("End of hierarchy ************ ");
  return lines;
}

Lines joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

/// What this process prints when the operator types `answers`.
Lines showHier(H_Node& top, const std::string& answers, int expectedResult) {
  // `typed` must outlive its use by std::cin, so the old buffer goes back before this function
  // returns. The check in between is an EXPECT, because an ASSERT would leave with std::cin still
  // reading from here.
  std::stringbuf typed(answers);
  std::streambuf* const keyboard = std::cin.rdbuf(&typed);
  CapturedOutput output;
  EXPECT_EQ(top.showHier(), expectedResult);
  std::cin.rdbuf(keyboard);
  return output.takeLines();
}

const std::string asked = "Entre com o # do processo (< 0 para sair) => ...";

TEST(FourProcesses, TheChosenOneShowsItsGroups) {
  Top top;
  top.buildHierInfra(levelFile("2 2 2"));
  const Lines expected[] = {
      joined({{asked, "Proc nao existente. Deve ser menor do que 4", "Tente novamente ou tecle -1 => ...", asked},
              dumpOf(0, {0, 2}),
              dumpOf(1, {0, 1}),
              {asked}}),
      {},
      {},
      dumpOf(1, {2, 3})};
  // The answer 4 is refused, 3 makes process 3 show its single group, 0 makes process 0 show both
  // of its groups, and -1 ends the questions.
  EXPECT_EQ(showHier(top, "4 3 0 -1", 0), expected[worldRank()]);
}

TEST(FourProcesses, TheDumpOfOneLevelEndsWithItsInput) {
  Top top;
  top.buildHierInfra(levelFile("1 4"));
  const Lines expected[] = {{asked, asked}, {}, dumpOf(0, {0, 1, 2, 3}), {}};
  // After the dump by process 2 the question comes once more, finds no input left, and ends as it
  // would on a negative answer.
  EXPECT_EQ(showHier(top, "2", 0), expected[worldRank()]);
}

TEST(FourProcesses, GetTheNodesOfTheirLevelsEvenWithoutAModel) {
  Top top;
  top.setSimulatorFileName("absent.xml");
  top.buildHierInfra(levelFile("3 2 1 2"));
  CapturedOutput output;
  const CapturedOutput errors(std::cerr);
  EXPECT_EQ(top.buildSimulator(), 0);
  // The groups are {0, 2}, then {0} and {2}, then {0, 1} and {2, 3}. So the even ranks hold a
  // chain of three nodes, and the odd ones hold the last alone.
  const bool atKernel = worldRank() % 2 == 0;
  EXPECT_EQ(output.takeLines().back(),
            concat("Building of Kernel failed - ", atKernel ? "KernelNode" : "GroupNode", "::linkSimulator "));

  H_Node& node = *Simulator::getInstance().getNode();
  for (const H_Node* link = &node; link; link = link->getNodeChild()) link->whatAreYou();
  const auto is = [](const char* name) { return concat("I am ", name, " with rank ", worldRank()); };
  EXPECT_EQ(output.takeLines(),
            (atKernel ? Lines{is("KernelNode"), is("BlockNode"), is("GroupNode")} : Lines{is("GroupNode")}));

  const Lines expected[] = {{asked, "Veja o numero de participantes nums = 2", asked}, dumpOf(2, {0, 1}), {}, {}};
  EXPECT_EQ(showHier(node, "1 -1", atKernel ? 0 : 1), expected[worldRank()]);
}

TEST(FourProcesses, ExchangeTheirBuildFlagsWhenAllFail) {
  Top top;
  top.buildHierInfra(levelFile("2 2 2"));
  CapturedOutput output;
  EXPECT_EQ(top.buildSimulation(), 0);
  const auto failed = [](const char* how) {
    return concat("building simulation ", how, " - Torvane::buildSimulation");
  };
  const std::string noFile = "there is no simulationFile.xml yet - Torvane::_buildSimulation";
  const std::string heard = failed("failed in brotherhood");
  const std::string below = failed("in child node failed A");
  // One row for each world rank. Process 0 heads {0, 2} and {0, 1} and hears of a failure in both;
  // process 2 heads {2, 3} alone and hears of one. These two also have a child node that failed.
  const Lines expected[] = {{noFile, failed("failed A"), heard, heard, below},
                            {noFile, failed("failed B")},
                            {noFile, failed("failed B"), heard, below},
                            {noFile, failed("failed B")}};
  EXPECT_EQ(output.takeLines(), expected[worldRank()]);
}

TEST(FourProcesses, AMemberAnswersACommandForAnUnknownObjectAndGoesOn) {
  Top top;
  top.buildHierInfra(levelFile("2 1 4"));
  BlockNode node;
  // Process 0 stands alone at level 0, and its child is its link to the group of four. The other
  // processes have that group at the top of their chain.
  node.copyData(worldRank() == 0 ? *top.getNodeChild() : top);
  CapturedOutput output;
  if (worldRank() == 0) {
    EXPECT_EQ(node.executeHNode(0), 0);
    EXPECT_EQ(output.take(), "something went wrong in BlockNode - BlockNode::executeHNode - rank => 0\n");
    // The second id shows that a member still listens after the first unknown one. The result is 0
    // although the head's own part returns 1.
    for (const int id : {7, 8}) {
      EXPECT_EQ(runCommand(node, {id, 0}, SystData::getInstance().getSysData(), [] { return 1; }), 0);
    }
    // This ends the members' executeHNode, which then returns 1. It must follow both commands.
    node.finalize(-1);
  } else {
    EXPECT_EQ(node.executeHNode(0), 1);
    const std::string line = concat(
        "No Block was found with the given code - BlockNode::executeHNode - rank = ", worldRank(), "  -  code = ");
    EXPECT_EQ(output.takeLines(), (Lines{line + "7", line + "8"}));
  }
}

}  // namespace
}  // namespace trv
