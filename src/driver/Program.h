// Start-up, run and shutdown, as every process of a program goes through them.
#pragma once

namespace trv {

class Simulator;

/// The launcher reports the bitwise or of its processes' statuses, so all processes end with the same one,
/// or with success.
enum ExitStatus { succeeded = 0, runFailed = 1, buildFailed = 2 };

/// Builds the case in the working directory, has `setKernelFlag` declare it built, runs it `timedRuns` times
/// and prints the mean time. No exception leaves it.
ExitStatus runProgram(void (*setKernelFlag)(Simulator&), int timedRuns);

}  // namespace trv
