#include "driver/Program.h"

#include <mpi.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>
#include <thread>

#include "driver/Simulator.h"
#include "driver/Torvane.h"
#include "parallel/Command.h"
#include "parallel/ProcessTree.h"
#include "parallel/World.h"
#include "support/Output.h"
#include "support/Print.h"
#include "support/Util.h"
#include "xml/FilesRead.h"
#include "xml/ParserXML.h"

namespace trv {
namespace {

void report(const std::exception& error) {
  if (const auto* badNumber = dynamic_cast<const Util::FormatError*>(&error)) {
    writeErrorLine({error.what(), "\n", badNumber->explanation()});
  } else {
    writeErrorLine({dynamic_cast<const std::bad_alloc*>(&error) ? "out of memory: " : "", error.what()});
  }
}

/// Whether this process read the same bytes as world rank 0 in each description file from the `first` on. Where a
/// process asked for fewer files, it failed to read one and said why; where world rank 0 could not read one, it
/// said so. All processes must ask. It allocates nothing: this process may have failed for want of memory.
bool readWhatWorldRank0Read(std::size_t first) {
  const auto& files = xml::filesRead();
  int count = static_cast<int>(files.size() - first);
  MPI::COMM_WORLD.Bcast(&count, 1, MPI::INT, 0);
  bool same = true;
  for (std::size_t i = first; i < first + count; ++i) {
    // A digest, and whether there is one.
    std::array<std::uint64_t, 2> ours{};
    if (i < files.size() && files[i].digest) ours = {*files[i].digest, 1};
    std::array<std::uint64_t, 2> theirs = ours;
    MPI::COMM_WORLD.Bcast(theirs.data(), 2, MPI::UNSIGNED_LONG_LONG, 0);
    if (!same || i >= files.size() || ours == theirs) continue;
    same = false;
    if (theirs[1] == 0) continue;  // world rank 0 has said why
    std::array<char, 16> rank{};
    const std::string_view rankText(rank.data(), std::to_chars(rank.begin(), rank.end(), worldRank()).ptr);
    const std::string_view ending = "; every process must read the same files";
    if (ours[1]) {
      writeErrorLine(
          {files[i].path, ": the copy that world rank ", rankText, " read differs from that of world rank 0", ending});
    } else {
      writeErrorLine({files[i].path, ": world rank ", rankText, " could not read it", ending});
    }
  }
  return same;
}

/// Runs a build step, and gives whether it succeeded on every process, each having read the same files.
bool builtEverywhere(int (H_Node::*step)()) {
  const std::size_t firstFile = xml::filesRead().size();
  bool builtHere = false;
  try {
    builtHere = (Torvane::getInstance().*step)();
  } catch (const std::exception& error) {
    report(error);
  }
  const bool sameFiles = readWhatWorldRank0Read(firstFile);
  return allSucceeded(builtHere && sameFiles);
}

/// The launcher gives standard input to world rank 0 alone; a read elsewhere would never return.
void waitForOperator() {
  int answer = 0;
  if (worldRank() == 0) std::cin >> answer;
}

/// The tree may have any number of levels; a run needs one for each level of the model.
bool hasTheLevelsOfTheModel(const Torvane& top, const std::string& fileName) {
  constexpr int modelLevels = phenomenonLevel + 1;
  if (top.levelCount() == modelLevels) return true;
  if (worldRank() == 0) {
    const std::string what =
        concat("a run needs ", modelLevels, " levels (kernel, blocks, groups, phenomena), and this file gives ",
               top.levelCount());
    printLine(fileName, ": ", what);
    printLevelFileSlip(fileName, top.levelsLine(), what);
  }
  return false;
}

bool build() {
  Torvane& top = Torvane::getInstance();
  top.setSimulatorFileName("Simulator.xml");
  const std::string levelFile = "LevelSize.dat";
  if (top.buildHierInfra(levelFile) < 0 || !hasTheLevelsOfTheModel(top, levelFile)) {
    return fail("Houve algum erro na construcao dos niveis");
  }
  if (!builtEverywhere(&H_Node::buildSimulator)) return fail("Building of Simulator failed - main");
  if (worldRank() == 0) printLine("Simulator ready to fly ! It needs simulation data");
  waitForOperator();

  top.setSimulationFileName("Simulation.xml");
  if (!builtEverywhere(&H_Node::buildSimulation)) return fail("building of simulation failed - Main");
  printLine("simulation building is finished - Main ");
  waitForOperator();
  return true;
}

/// Whether the simulation and the shutdown succeeded here; world rank 0 runs the simulation.
bool run(int timedRuns) {
  Simulator& simulator = Simulator::getInstance();
  bool allRan = true;
  double seconds = 0.0;
  for (int i = 0; i < timedRuns; ++i) {
    MPI::COMM_WORLD.Barrier();
    const double start = MPI::Wtime();
    if (!simulator.Execute(0)) allRan = fail("simulation failed - main() ");
    if (!simulator.simulationSucceeded()) allRan = false;
    seconds += MPI::Wtime() - start;
  }
  if (worldRank() == 0) {
    printLine("=======================");
    printLine("==== Time = ", seconds / timedRuns);
    printLine("=======================");
  }
  return allRan;
}

/// Ends the other processes too, which may be waiting for this one at any message.
void abortAll(ExitStatus status) {
  // The launcher drops the output that it has not read when it hears of the abort, and with it the reason.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  MPI::COMM_WORLD.Abort(status);
}

/// Whether the launcher started other processes with this one. It tells each process how many in its environment;
/// a process started by hand is alone.
bool othersStartedWithThis() {
  const char* const size = std::getenv("PMI_SIZE");
  if (!size) return false;
  int processes = 0;
  std::from_chars(size, size + std::strlen(size), processes);
  return processes > 1;
}

/// Ends a process that ran out of memory before MPI started. The streams may be half set up, so the line goes
/// straight to the descriptor. The other processes would wait for this one as MPI starts, for ever: it starts MPI
/// to end them too, unless memory is too short for that, when MPI itself fails.
ExitStatus endBeforeMpi(const std::bad_alloc& error) {
  writeErrorLineBeforeStreams({"out of memory: ", error.what()});
  if (othersStartedWithThis()) {
    MPI::Init();
    abortAll(buildFailed);
  }
  return buildFailed;
}

/// Whether what this process printed reached its standard output; says why not on standard error.
bool outputReachedItsReader() {
  const int error = standardOutputError();
  if (error != 0) writeErrorLine({"standard output could not be written: ", std::strerror(error)});
  return error == 0;
}

/// The worst of all processes' statuses. All must ask.
ExitStatus runStatus(ExitStatus status) {
  int worst = status;
  MPI::COMM_WORLD.Allreduce(MPI::IN_PLACE, &worst, 1, MPI::INT, MPI::MAX);
  return static_cast<ExitStatus>(worst);
}

}  // namespace

ExitStatus runProgram(void (*setKernelFlag)(Simulator&), int timedRuns) {
  try {
    std::ios::sync_with_stdio(false);  // a line is then one write, and the processes' lines do not cut into each other
    checkStandardOutput();
  } catch (const std::bad_alloc& error) {
    return endBeforeMpi(error);
  }
  MPI::Init();
  MPI::COMM_WORLD.Set_errhandler(MPI::ERRORS_THROW_EXCEPTIONS);
  xml::showWarnings(worldRank() == 0);  // every process reads the same files

  ExitStatus status = buildFailed;
  try {
    if (build()) {
      status = runFailed;
      setKernelFlag(Simulator::getInstance());
      if (run(timedRuns)) status = succeeded;
    }
    Torvane::getInstance().releaseHierInfra();
    // Nothing of the toolkit may be left to run once MPI has ended, when a failure could no longer be agreed on.
    const bool closed = ParserXML::getInstance().closeFiles() != 0;
    if (!outputReachedItsReader() || !closed) status = std::max(status, runFailed);
    status = runStatus(status);
    MPI::Finalize();
    return status;
  } catch (MPI::Exception& error) {
    writeErrorLine({"MPI error: ", error.Get_error_string()});
  } catch (const std::exception& error) {
    report(error);
  }
  if (status == succeeded) status = runFailed;
  std::cout.flush();
  abortAll(status);
  return status;
}

}  // namespace trv
