// Whole runs, from the launcher to the exit status.
#include <gmock/gmock.h>

#include "support/Print.h"
#include "testing/ProgramRun.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

const std::string simulator = "Simulator.xml";
const std::string simulation = "Simulation.xml";
const std::string successful = " Simulation successful - Exiting !!! ";
const std::string failed = " Simulation failed - Exiting !!! rank = 0";
const std::string goodBye = " Educated exit successful - Good bye !!! ";
const std::string rule = "=======================";

// With fewer than `count` lines the result is all of them, as the iterator must not go back past
// the beginning.
Lines lastLines(const Lines& lines, std::size_t count) {
  return {lines.end() - static_cast<long>(std::min(count, lines.size())), lines.end()};
}

/// The launcher's status, and that of each process.
void expectStatus(const ProgramRun& run, int status) {
  // A process that ends with another status than the launcher reports is a failure too.
  EXPECT_EQ(run.status, status);
  EXPECT_THAT(run.statuses, Each(status));
}

void expectSuccess(const ProgramRun& run) {
  expectStatus(run, 0);
  EXPECT_EQ(run.errors, "");
  // The time differs from run to run, so only the start of its line is compared.
  EXPECT_THAT(lastLines(run.out[0], 5), ElementsAre(successful, goodBye, rule, StartsWith("==== Time = "), rule));
  for (std::size_t rank = 0; rank < run.out.size(); ++rank) {
    // World rank 0 alone announces the simulator, while the other two lines must come from each
    // process. The form's line comes exactly once, as the example makes one step.
    EXPECT_THAT(run.out[rank], Contains("Simulator ready to fly ! It needs simulation data").Times(rank == 0 ? 1 : 0));
    EXPECT_THAT(run.out[rank], Contains("simulation building is finished - Main "));
    EXPECT_THAT(run.out[rank], Contains("                     --WF_PhenPlast3::computeWF ").Times(1));
  }
}

/// The shutdown succeeded, so the line of a failed shutdown does not come.
void expectFailedRun(const ProgramRun& run) {
  // Status 1 stands for a run that failed after a sound build, and 2 for a failed build.
  expectStatus(run, 1);
  EXPECT_THAT(lastLines(run.out[0], 5), ElementsAre(failed, goodBye, rule, StartsWith("==== Time = "), rule));
  EXPECT_THAT(run.out, Each(Not(Contains("simulation failed - main() "))));
}

void expectFailedBuild(const ProgramRun& run, const std::string& lastLine) {
  expectStatus(run, 2);
  // The line must be the last one on each process, so none may go on after the others have given
  // up.
  for (const Lines& lines : run.out) EXPECT_EQ(lastLines(lines, 1), Lines{lastLine});
}

/// The diffusion's group first runs `forms` and then a dot product, in which every process waits for all others.
Case withDotProductAfter(const std::string& forms, const std::vector<int>& levelSizes) {
  // The new forms go in front of those already in the list. Form 20 multiplies field 1 by itself
  // and puts the result in scalar 3, which form 21 then prints. `forms` comes before both, so a
  // process that leaves the list there does not reach the product.
  const std::string list = R"(<WFexec execCode="2" def="reset C_K">)";
  return Case::example(levelSizes).with(simulator, list, list + forms + R"(
      <WeakForm id="20" code="2" ready="yes">
        <wfData def="vector1" data="1" flag="0"/> <wfData def="vector2" data="1" flag="0"/>
        <wfData def="target" data="3" flag="0"/>
      </WeakForm>
      <WeakForm id="21" code="3" ready="yes"> <wfData data="3" flag="0"/> </WeakForm>)");
}

TEST(Program, RunsOnAnyTreeWithItsInputClosedOrAnswered) {
  // The empty text closes the input at once; the other one leaves two answers to be read.
  for (const std::string input : {"", "1\n2\n"}) {
    // The number of processes is the product of the sizes, here 1, 3, 4 and 16.
    for (const std::vector<int>& sizes : {std::vector{1, 1, 1, 1}, {1, 3, 1, 1}, {1, 1, 2, 2}, {2, 2, 2, 2}}) {
      SCOPED_TRACE(testing::PrintToString(sizes) + input);
      expectSuccess(runCase(Case::example(sizes), {.input = input}));
    }
    // The same case on one process, started directly and not through the launcher.
    expectSuccess(runCase(Case::example(), {.launcher = false, .input = input}));
  }
}

// The sizes {2, 1, 1, 2} make four processes. A product that stayed on its own process would print
// 56.25.
TEST(Program, SumsCountEveryProcess) {
  // Nine entries of 2.5 make 56.25 on each of the four.
  EXPECT_THAT(runCase(withDotProductAfter("", {2, 1, 1, 2})).out[0], Contains("rank = 0 - sclr[0] = 225"));
}

// The first text asks for 1 * 1 * 2 * 4 = 8 processes, the second gives three sizes for four
// levels, and the third has no number at all.
TEST(Program, ABadLevelFileEndsEveryProcess) {
  for (const auto& [content, line] : {std::pair{"4 1 1 2 4", "the sizes call for 8 processes, but the run has 4"},
                                      {"4 1 1 2", "4 levels need 4 sizes, found 3"},
                                      {"", "Number of levels is less than or equal to zero"}}) {
    Case input = Case::example({1, 1, 2, 2});
    // Only the file changes. The run keeps the four processes of the sizes {1, 1, 2, 2}.
    input.files["LevelSize.dat"] = content;
    const ProgramRun run = runCase(input);
    expectFailedBuild(run, "Houve algum erro na construcao dos niveis");
    // World rank 0 prints the reason and the closing line, and nothing else.
    EXPECT_THAT(run.out[0], ElementsAre(HasSubstr(line), testing::_));
  }
}

TEST(Program, NeedsFourLevelsToRun) {
  const std::vector<int> thousandLevels(1000, 1);
  // The sizes of each tree match its number of processes, which is 2, 2, 2 and 1, so the number of
  // levels is the one thing to refuse. The thousand levels of size 1 need a single process.
  for (const auto& sizes : {std::vector{2}, {1, 2, 1}, {1, 1, 1, 1, 2}, thousandLevels}) {
    SCOPED_TRACE(sizes.size());
    const ProgramRun run = runCase(Case::example(sizes));
    expectFailedBuild(run, "Houve algum erro na construcao dos niveis");
    EXPECT_THAT(run.out[0], Contains(trv::concat("LevelSize.dat: a run needs 4 levels (kernel, blocks, groups, "
                                                 "phenomena), and this file gives ",
                                                 sizes.size())));
  }
}

// A file that is there and is no regular file is never opened: opening a pipe would wait for a writer for ever.
// Only world rank 0 reads the file, and says where it is at fault.
TEST(Program, ALevelFileThatCannotBeOpenedOrIsNoRegularFileIsRefused) {
  const std::string null = "InitializerRoot->GetNumberOfLevels(): Input file is NULL";
  const std::string notRegular = "LevelSize.dat: not a regular file";
  const struct {
    std::string make, line, where;
  } cases[] = {
      {":", null, "cannot be opened (No such file or directory)"},
      {"mkdir LevelSize.dat", null, "cannot be opened (Is a directory)"},
      {"ln -s absent LevelSize.dat", null, "cannot be opened (No such file or directory)"},
      {"ln -s LevelSize.dat LevelSize.dat", null, "cannot be opened (Too many levels of symbolic links)"},
      {"mkfifo LevelSize.dat", notRegular, "is a pipe, not a regular file"},
      {"ln -s /dev/null LevelSize.dat", notRegular, "is a character device, not a regular file"},
  };
  // The sound file is taken out so that the shell command can put something else under its name.
  // The command ":" does nothing, which leaves the file missing.
  Case input = Case::example({1, 1, 2, 2});
  input.files.erase("LevelSize.dat");
  for (const auto& [make, line, where] : cases) {
    SCOPED_TRACE(make);
    const ProgramRun run = runCase(input, {.beforeRun = make});
    expectFailedBuild(run, "Houve algum erro na construcao dos niveis");
    EXPECT_THAT(run.out[0], ElementsAre(line, testing::_));
    // The whole error output is compared, so a second process that reported the file would fail
    // the test.
    EXPECT_EQ(run.errors, "LevelSize.dat: " + where + '\n');
  }
}

TEST(Program, ABuildThatFailsOnAllProcessesOrOnOneEndsAll) {
  const Case sound = Case::example({1, 1, 2, 2});
  const std::string noSimulator = "Building of Simulator failed - main";
  const std::string noSimulation = "building of simulation failed - Main";
  // Each case has the damaged input, the last line expected of every process, and a part of the
  // error. The first two fail as the simulator is built, the others as the simulation is. In the
  // last, 350.0 is the same number as 3.5e2, yet the field refuses it in this form.
  const std::tuple<Case, std::string, std::string> cases[] = {
      {sound.with(simulator, "</Simulator>", ""), noSimulator, "Error parsing file: "},
      {sound.with(simulator, "<Kernel id=\"0\"", "<Kernel id=\"first\""), noSimulator,
       "element Kernel, attribute id: found \"first\", expected an integer"},
      {sound.with(simulation, "QuarterDisc.xml", "absent.xml"), noSimulation, "ENOENT"},
      {sound.with(simulation, "3.5e2", "350.0"), noSimulation, "sig: found \"350.0\""},
  };
  for (const auto& [damaged, lastLine, error] : cases) {
    SCOPED_TRACE(error);
    // The damage is tried on all processes, then on the last one alone. In the second run the
    // other three have sound input and must still end with the same line and status.
    for (const ProgramRun& run : {runCase(damaged), runCase(sound, {.onLastProcess = damaged})}) {
      expectFailedBuild(run, lastLine);
      EXPECT_THAT(run.errors, HasSubstr(error));
    }
  }
}

TEST(Program, AFormThatFailsOnAllProcessesFailsTheRun) {
  // p_K is copied from a field with six values a node in place of one.
  const Case damaged =
      Case::example({1, 2, 1, 2}).with(simulator, R"(<wfData def="p_n" data="8")", R"(<wfData def="p_n" data="2")");
  const ProgramRun all = runCase(damaged);
  // The build accepts the wrong field, so the status is 1 and not 2: the sizes are compared only
  // when the form runs.
  expectFailedRun(all);
  EXPECT_THAT(all.out, Each(Contains("Size of gVectorField is different - WF_gPhenAtribp_Kn::computeWF")));
}

TEST(Program, FilesThatDifferBetweenProcessesFailTheBuildEverywhere) {
  const Case sound = Case::example({1, 1, 2, 2});
  const std::string noSimulator = "Building of Simulator failed - main";
  const std::string noSimulation = "building of simulation failed - Main";
  // Works on a copy, so `sound` stays whole for the other processes and the later cases.
  const auto without = [&](const std::string& file) {
    Case missing = sound;
    missing.files.erase(file);
    return missing;
  };
  // The run has four processes, so the last one, which gets the other input, is world rank 3.
  const std::string differs = ": the copy that world rank 3 read differs from that of world rank 0";
  const std::string unread = ": world rank 3 could not read it";
  // Each case has the file at fault, the last process's input, the last line of every process, and
  // the problem. The copies count as different even where they mean the same: the one of
  // QuarterDisc.xml has just a line break more.
  const std::tuple<std::string, Case, std::string, std::string> cases[] = {
      // Here the last process would stop its list at the first form and leave the others in the dot product.
      {simulator,
       withDotProductAfter(R"(<WeakForm id="22" code="3" ready="no"> <wfData data="3" flag="0"/> </WeakForm>)",
                           {1, 1, 2, 2}),
       noSimulator, differs},
      // Here the last process would receive one system value less than its head sends.
      {simulator, sound.with(simulator, "<krnlSystData>", R"(<krnlSystData> <exposedDt def="x" krnlIndex="9"/>)"),
       noSimulator, differs},
      {simulation, sound.with(simulation, "3.5e2", "3.6e2"), noSimulation, differs},
      {"QuarterDisc.xml", sound.with("QuarterDisc.xml", "</GeomSim>", "</GeomSim>\n"), noSimulation, differs},
      // A cluster node without the file.
      {simulator, without(simulator), noSimulator, unread},
      {simulation, without(simulation), noSimulation, unread},
      {"QuarterDisc.xml", without("QuarterDisc.xml"), noSimulation, unread},
  };
  for (const auto& [file, other, lastLine, problem] : cases) {
    SCOPED_TRACE(file + problem);
    const ProgramRun run = runCase(sound, {.onLastProcess = other});
    expectFailedBuild(run, lastLine);
    // The message names the file and the rank, so that the bad copy can be found.
    EXPECT_THAT(run.errors, HasSubstr(file + problem + "; every process must read the same files\n"));
  }
}

TEST(Program, AFieldThatCannotBePrintedLeavesNoProcessWaitingInASum) {
  // The text before which the new global state is inserted. It is put back after the addition, so
  // the existing states remain.
  const std::string lastField = R"(<glbSts id="3" def="step">)";
  const std::string allocateAll = R"(<Phenomenon id="2"/>)";
  // Form 22 is to print global state 0, which rests on a field that was not allocated. The dot
  // product comes next in the list: if one process stopped at the print and another went on, the
  // latter would wait there for good.
  const ProgramRun run =
      runCase(withDotProductAfter(R"(<WeakForm id="22" code="3" ready="yes"> <wfData data="0" flag="0"/> </WeakForm>)",
                                  {1, 1, 2, 2})
                  .with(simulator, lastField,
                        R"(
              <glbSts id="0"> <glbData type="1" subType="0"/> <phnShring phnId="2" vectorFieldId="1"/> </glbSts>)" +
                            lastField)
                  // The first list of a code stands, and this one leaves field 0 out.
                  .with(simulator, allocateAll, allocateAll + R"(
              <WFexec execCode="1"> <WeakForm id="23" code="1" ready="yes">
                <wfData def="allocType" data="0" flag="0"/>
                <wfData data="1" flag="0"/> <wfData data="2" flag="0"/> <wfData data="3" flag="0"/>
              </WeakForm> </WFexec>)"));
  // The missing field passes the build, so the run ends with status 1. That it ends at all shows
  // that no process is left waiting.
  expectFailedRun(run);
  EXPECT_THAT(run.out[0], Contains("Global state vector is null - WF_gPhenPrtGlbSt::computeWF_"));
}

TEST(Program, RefusesAnIdThatACommandCannotCarryOnlyWhereCommandsTravel) {
  // One id is already that of a Phenomenon, the other is negative. Either would be misread by a
  // process that receives it in a command.
  for (const auto& [id, reason] : {std::pair{1, "a Phenomenon and a gPhen have the same id"},
                                   {-5, "a negative id would be taken for the stop command"}}) {
    const auto withId = [id = id](const std::vector<int>& sizes) {
      return Case::example(sizes).with(simulator, "gPhen id=\"300\"", trv::concat("gPhen id=\"", id, '"'));
    };
    // Both runs have two processes. In the first the groups of the last level have one member, so
    // no command is sent there and the id does no harm. In the second the last level has a group
    // of two.
    expectSuccess(runCase(withId({1, 1, 2, 1})));
    const ProgramRun run = runCase(withId({1, 1, 1, 2}));
    expectFailedBuild(run, "Building of Simulator failed - main");
    // Every process finds the fault by itself and gives the reason, not only the head that would
    // send the command.
    EXPECT_THAT(run.out, Each(Contains(trv::concat(reason, " - PhenomenonNode::linkSimulator - Id = ", id))));
  }
}

// The second program must keep the statuses 0, 1 and 2 for the same three outcomes: a sound case,
// a form that is not ready, which shows only in the run, and a file without its closing tag, which
// stops the build.
TEST(Torvane2, RunsAndFailsLikeSimcase) {
  const Case sound = Case::example({2, 1, 1, 2});
  const RunOptions options{.program = TORVANE2};
  expectSuccess(runCase(sound, options));
  expectFailedRun(runCase(sound.with(simulator, "ready=\"yes\"", "ready=\"no\""), options));
  expectFailedBuild(runCase(sound.with(simulation, "</Simulation>", ""), options),
                    "building of simulation failed - Main");
}

}  // namespace
