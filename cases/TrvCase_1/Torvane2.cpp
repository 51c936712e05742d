// This case's own program entry. It is built as an object module, with debug information.
#include "driver/Program.h"
#include "driver/Simulator.h"

int main() {
  constexpr int timedRuns = 1;
  return trv::runProgram([](trv::Simulator& simulator) { simulator.setFlag(1); }, timedRuns);
}
