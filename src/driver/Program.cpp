#include "driver/Program.h"

#include <mpi.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <thread>
#include <vector>

#include "driver/Simulator.h"
#include "driver/Torvane.h"
#include "parallel/Command.h"
#include "parallel/World.h"
#include "support/Print.h"
#include "support/Util.h"
#include "xml/FilesRead.h"
#include "xml/ParserXML.h"

namespace trv {
namespace {

void report(const std::exception& error) {
  const auto* badNumber = dynamic_cast<const Util::FormatError*>(&error);
  std::cerr << concat(error.what(), '\n', badNumber ? badNumber->explanation() + '\n' : "");
}

/// Whether this process read the same bytes as world rank 0 in each description file from the `first` on. A
/// process that read fewer has failed to read one, and said so. All processes must ask.
bool readWhatWorldRank0Read(std::size_t first) {
  const auto& files = xml::filesRead();
  std::vector<std::uint64_t> digests;
  for (std::size_t i = first; i < files.size(); ++i) digests.push_back(files[i].digest);
  int count = static_cast<int>(digests.size());
  MPI::COMM_WORLD.Bcast(&count, 1, MPI::INT, 0);
  std::vector<std::uint64_t> theirs = digests;
  theirs.resize(count);
  MPI::COMM_WORLD.Bcast(theirs.data(), count, MPI::UNSIGNED_LONG_LONG, 0);
  for (std::size_t i = 0; i < std::min(digests.size(), theirs.size()); ++i) {
    if (digests[i] == theirs[i]) continue;
    std::cerr << concat(files[first + i].path, ": the copy that world rank ", worldRank(),
                        " read differs from that of world rank 0; every process must read the same files\n");
    return false;
  }
  return true;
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
    printLine(fileName, ": a run needs ", modelLevels,
              " levels (kernel, blocks, groups, phenomena), and this file gives ", top.levelCount());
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

bool run(int timedRuns) {
  bool allRan = true;
  double seconds = 0.0;
  for (int i = 0; i < timedRuns; ++i) {
    MPI::COMM_WORLD.Barrier();
    const double start = MPI::Wtime();
    if (!Simulator::getInstance().Execute(0)) allRan = fail("simulation failed - main() ");
    seconds += MPI::Wtime() - start;
  }
  // The outcome is known on world rank 0; every process exits with it.
  allRan = allSucceeded(allRan);
  if (worldRank() == 0) {
    printLine("=======================");
    printLine("==== Time = ", seconds / timedRuns);
    printLine("=======================");
  }
  return allRan;
}

/// Ends the other processes too, which may be waiting for this one at any message.
void abortAll(ExitStatus status) {
  std::cout.flush();
  // The launcher drops the output that it has not read when it hears of the abort, and with it the reason.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  MPI::COMM_WORLD.Abort(status);
}

}  // namespace

ExitStatus runProgram(void (*setKernelFlag)(Simulator&), int timedRuns) {
  std::ios::sync_with_stdio(false);  // a line is then one write, and the processes' lines do not cut into each other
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
    MPI::Finalize();
    return status;
  } catch (MPI::Exception& error) {
    std::cerr << concat("MPI error: ", error.Get_error_string(), '\n');
  } catch (const std::exception& error) {
    report(error);
  }
  if (status == succeeded) status = runFailed;
  abortAll(status);
  return status;
}

}  // namespace trv
