/*
 * Checks how a run's processes are divided into nested groups, from the text of a levels file to
 * the messages that set the groups up. readProcessTree either returns a tree whose sizes multiply
 * to the number of processes, or returns nothing and explains itself on both output streams.
 * setupMessages turns such a tree, a level and the ranks of one group into a plain list, so
 * contents and order can be compared without sending anything. The last test covers the refusals
 * of a node that has not been given a level or gets an unsuitable argument.
 */
#include "parallel/ProcessTree.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "parallel/Command.h"
#include "parallel/Setup.h"
#include "testing/Output.h"
#include "testing/ScratchDirectory.h"

namespace trv {
namespace {

// The count adds the groups of each level, starting with one for the whole run, and the last size
// does not enter it. For {2, 3} that is 1 + 2 = 3, and for {1, 2, 2, 2} it is 1 + 1 + 2 + 4 = 8.
TEST(ProcessTree, CountsItsGroups) {
  const std::pair<std::vector<int>, int> cases[] = {{{4}, 1},       {{2, 3}, 3},       {{1, 4}, 2},
                                                    {{2, 2, 2}, 7}, {{1, 2, 2, 2}, 8}, {{2, 2, 2, 2}, 15}};
  for (const auto& [sizes, groups] : cases) EXPECT_EQ(ProcessTree{sizes}.groupCount(0), groups);
}

TEST(LevelFile, IgnoresLayoutAndWhatFollowsTheSizes) {
  const ScratchDirectory directory;
  // The first number, 3, says how many sizes follow, so 2, 1 and 3 are read and the remark with
  // its 9 is left alone. Their product is 6, which must equal the number of processes passed in. A
  // plus sign and a carriage return are accepted.
  directory.write("levels", "3\r\n\t+2\n 1 3 and a remark 9");
  EXPECT_THAT(readProcessTree("levels", 6).value().sizes, testing::ElementsAre(2, 1, 3));
  directory.write("levels", "\n\r\n  4 1 1 1 1");
  EXPECT_EQ(readProcessTree("levels", 1).value().levelsLine, 3);
}

// The system's line on standard output, and the author's, which says where, on standard error.
TEST(LevelFile, IsRefusedWithOneLine) {
  // The same sentence serves for a missing, zero or negative number of levels. A word that is no
  // integer gets a different one.
  const std::string noLevels = "InitializerRoot->GetNumberOfLevels(): Number of levels is less than or equal to zero";
  const std::string byteOrderMark = "\xEF\xBB\xBF";
  // Each case is read for a run of 4 processes. Two of them would pass if the arithmetic wrapped
  // at 32 bits: 4294967300 would become 4, and so would 1073741825 times 4. A line number is given
  // where one word is at fault or the product overflows, but not where sizes are missing or their
  // product differs from the run.
  const struct {
    std::string content, line, where;
  } cases[] = {
      {"", noLevels, "levels: there is no number of levels"},
      {"-1 4", noLevels, "levels, line 1: the number of levels is \"-1\", expected an integer of at least 1"},
      {"two 2 2", "levels: the number of levels is \"two\", expected an integer",
       "levels, line 1: the number of levels is \"two\", expected an integer"},
      // The mark cannot be seen, so the author's line names it; the system's line keeps the bytes as they are.
      {byteOrderMark + "4 1 1 2 2", "levels: the number of levels is \"" + byteOrderMark + "4\", expected an integer",
       "levels, line 1: the number of levels is \"4\" after a UTF-8 byte-order mark, expected an integer without the "
       "mark"},
      {"2147483647 4", "levels: 2147483647 levels are more than the limit of 1000",
       "levels, line 1: 2147483647 levels are more than the limit of 1000"},
      {"3 2 2", "levels: 3 levels need 3 sizes, found 2", "levels: 3 levels need 3 sizes, found 2"},
      {"2 4 0", "levels: the size of level 1 is \"0\", expected an integer of at least 1",
       "levels, line 1: the size of level 1 is \"0\", expected an integer of at least 1"},
      {"2 -2 -2", "levels: the size of level 0 is \"-2\", expected an integer of at least 1",
       "levels, line 1: the size of level 0 is \"-2\", expected an integer of at least 1"},
      {"2 2 2.5", "levels: the size of level 1 is \"2.5\", expected an integer of at least 1",
       "levels, line 1: the size of level 1 is \"2.5\", expected an integer of at least 1"},
      {"1 4294967300", "levels: the size of level 0 is \"4294967300\", expected an integer of at least 1",
       "levels, line 1: the size of level 0 is \"4294967300\", expected an integer of at least 1"},
      {"2 1073741825 4", "levels: the product of the sizes is too large",  // 4, in 32 bits
       "levels, line 1: the product of the sizes is too large"},
      {"2 2 3", "levels: the sizes call for 6 processes, but the run has 4",
       "levels: the sizes call for 6 processes, but the run has 4"},
      // Lines end at LF, and the word at fault stands on the last line read.
      {" \n\t\n x 1", "levels: the number of levels is \"x\", expected an integer",
       "levels, line 3: the number of levels is \"x\", expected an integer"},
      {"\r\n0", noLevels, "levels, line 2: the number of levels is \"0\", expected an integer of at least 1"},
      {"2\r\n4\r\n\n0\n", "levels: the size of level 1 is \"0\", expected an integer of at least 1",
       "levels, line 4: the size of level 1 is \"0\", expected an integer of at least 1"},
      {"2\n1073741825\n\t4", "levels: the product of the sizes is too large",
       "levels, line 3: the product of the sizes is too large"},
      {"\n3\n2\n\n", "levels: 3 levels need 3 sizes, found 1", "levels: 3 levels need 3 sizes, found 1"},
  };
  const ScratchDirectory directory;
  CapturedOutput output;
  CapturedOutput errors(std::cerr);
  // Both streams are emptied in each round, so a case must print exactly one line on each, and
  // nothing carries over to the next.
  for (const auto& [content, line, where] : cases) {
    directory.write("levels", content);
    EXPECT_FALSE(readProcessTree("levels", 4)) << content;
    EXPECT_EQ(output.takeLines(), Lines{line});
    EXPECT_EQ(errors.takeLines(), Lines{where});
  }
  // A missing file and a directory share one line on standard output. Only standard error gives
  // the system's reason, and those lines are collected over both rounds and compared after the
  // loop.
  for (const char* name : {"absent", "."}) {
    EXPECT_FALSE(readProcessTree(name, 4));
    EXPECT_EQ(output.take(), "InitializerRoot->GetNumberOfLevels(): Input file is NULL\n");
  }
  EXPECT_THAT(errors.takeLines(), testing::ElementsAre("absent: cannot be opened (No such file or directory)",
                                                       ".: cannot be opened (Is a directory)"));
  // Opening a pipe would wait for a writer for ever.
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  EXPECT_FALSE(readProcessTree("pipe", 4));
  EXPECT_EQ(output.takeLines(), Lines{"pipe: not a regular file"});
  // This device opens at once but supplies bytes without end, so a successful opening is not
  // enough and the kind of file has to be checked.
  EXPECT_FALSE(readProcessTree("/dev/zero", 4));
  EXPECT_EQ(output.takeLines(), Lines{"/dev/zero: not a regular file"});
  EXPECT_THAT(errors.takeLines(), testing::ElementsAre("pipe: is a pipe, not a regular file",
                                                       "/dev/zero: is a character device, not a regular file"));
}

// Each message holds a tag, a receiver and its numbers. The tag is a multiple of 100 for the phase
// plus the last argument, so rank 0 sends 100 to 800 and rank 4 sends 104 to 804.
TEST(SetupMessages, FollowTheTagTable) {
  using Messages = std::vector<SetupMessage>;
  // Eight ranks split into 0 to 3 and 4 to 7 at level 0. Rank 4 leads the second half and gets all
  // eight phases, while 5, 6 and 7 just receive its rank negated, -4. Ranks 1 to 3 share the
  // sender's own half and get nothing here.
  const ProcessTree tree{{2, 2, 2}};
  EXPECT_EQ(setupMessages(tree, 0, tree.allRanks(), 0), (Messages{{100, 4, {0}},
                                                                  {200, 4, {4}},
                                                                  {100, 5, {-4}},
                                                                  {100, 6, {-4}},
                                                                  {100, 7, {-4}},
                                                                  {300, 4, {4, 5, 6, 7}},
                                                                  {400, 4, {2, 0, 3}},
                                                                  {500, 4, {0, 4}},
                                                                  {600, 4, {2, 2, 2}},
                                                                  {700, 4, {0}},
                                                                  {800, 4, {4}}}));
  // One level down, the ranks 4 to 7 split again, and 6 now leads the half {6, 7}. The half's size
  // in phase 200 falls from 4 to 2, while phase 600 still carries the sizes of the whole tree.
  EXPECT_EQ(setupMessages(tree, 1, std::vector{4, 5, 6, 7}, 4), (Messages{{104, 6, {4}},
                                                                          {204, 6, {2}},
                                                                          {104, 7, {-6}},
                                                                          {304, 6, {6, 7}},
                                                                          {404, 6, {2, 1, 3}},
                                                                          {504, 6, {4, 6}},
                                                                          {604, 6, {2, 2, 2}},
                                                                          {704, 6, {4}},
                                                                          {804, 6, {6}}}));
  // A size of 1 leaves both ranks in the sender's own group, so there is no one to send to.
  EXPECT_EQ(setupMessages({{1, 2}}, 0, std::vector{0, 1}, 0), Messages{});
}

// With three groups of one rank, 1 and 2 both lead, which makes the order between receivers
// visible. Phases 1 and 2 go to one receiver after the other, phase 3 then goes to both, phases 4
// to 7 again go receiver by receiver, and phase 8 closes for both.
TEST(SetupMessages, GoPhaseByPhaseToSeveralMembers) {
  std::string order;
  for (const auto& message : setupMessages({{3}}, 0, std::vector{0, 1, 2}, 0)) {
    // The integer division drops the sender's rank from the tag and leaves the phase.
    order += std::to_string(message.tag / 100) + ">" + std::to_string(message.receiver) + " ";
  }
  EXPECT_EQ(order, "1>1 2>1 1>2 2>2 3>1 3>2 4>1 5>1 6>1 7>1 4>2 5>2 6>2 7>2 8>1 8>2 ");
}

TEST(HNode, RefusesWhatItIsNotSetUpFor) {
  CapturedOutput output;
  H_Node node;
  // Both nodes are fresh, with level -1, and a node without a level cannot be copied from.
  EXPECT_EQ(node.copyData(H_Node{}), 0);
  EXPECT_EQ(node.finalize(-1), 0);
  // With a level set, the argument is what gets refused: finalize takes only negative values, so 0
  // is already too high.
  node.setLevel(blockLevel);
  EXPECT_EQ(node.finalize(0), 0);
  EXPECT_EQ(output.takeLines(),
            (Lines{"Problems while copying data from H_Node - Level = -1 *** rank = 0",
                   "There is a level higher than 3 ", "Finalization is being asked with parameter >= 0 - rank = "}));
}

}  // namespace
}  // namespace trv
