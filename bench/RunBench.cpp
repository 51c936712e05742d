// The example case on four processes, from launch to exit, beside an MPI program that does nothing.
// Much of the difference is the Xerces-C library with all that it loads: a program that only links and initialises
// it already takes about 1.3 times as long, and 11 MiB more.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "Ratio.h"

namespace {

/// Runs `program` in the example's directory and gives the peak memory of its largest process in MiB.
double launch(benchmark::State& state, const char* program) {
  const pid_t launcher = fork();
  if (launcher == 0) {
    const int nowhere = open("/dev/null", O_RDWR);
    dup2(nowhere, STDIN_FILENO);
    dup2(nowhere, STDOUT_FILENO);
    if (chdir(EXAMPLE_CASE) == 0) execl(MPIEXEC, MPIEXEC, "-n", "4", program, nullptr);
    std::_Exit(EXIT_FAILURE);
  }
  int status = 0;
  rusage usage{};
  if (launcher < 0 || wait4(launcher, &status, 0, &usage) < 0 || status != 0) state.SkipWithError("a run failed");
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void runOverBareMpi(benchmark::State& state) {
  measureRatio(
      state, 1.25, [&] { launch(state, SIMCASE); }, [&] { launch(state, BARE_MPI); });
}

void memoryBeyondBareMpi(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    state.counters["MiB"] = launch(state, SIMCASE) - launch(state, BARE_MPI);
  }
  state.counters["target"] = 15;
}

BENCHMARK(runOverBareMpi)->Iterations(40);
BENCHMARK(memoryBeyondBareMpi)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
