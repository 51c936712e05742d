// Runs the whole program on a copy of a case, as a user would, and keeps what each process printed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "testing/Output.h"

/// The input files of a run.
struct Case {
  /// cases/TrvCase_1 on a tree of these level sizes.
  static Case example(const std::vector<int>& levelSizes = {1, 1, 1, 1});

  /// A copy in which the first `from` of a file reads `to`.
  Case with(const std::string& fileName, const std::string& from, const std::string& to) const;

  std::map<std::string, std::string> files;  ///< Name to content.
  int processes = 1;
};

struct RunOptions {
  bool launcher = true;                    ///< Otherwise the program is started by itself, as one process.
  std::string input = {};                  ///< Standard input ends after this.
  std::optional<Case> onLastProcess = {};  ///< What the last process finds in place of the others' files.
  std::string program = {};                ///< simcase, unless given.
  std::string beforeRun = {};              ///< A shell command run in the case's directory before the program.
  /// A command that starts the program of the process of this world rank, such as "env NAME=VALUE" or
  /// "sh -c 'exec \"$@\" >/dev/full' sh", with the launcher.
  std::optional<std::pair<int, std::string>> wrapped = {};
};

struct ProgramRun {
  int status = -1;            ///< The launcher's; 124 when the run was stopped at its time limit.
  std::vector<int> statuses;  ///< Each process's own, by world rank; -1 for one that did not exit by itself.
  std::vector<Lines> out;     ///< By world rank.
  std::string errors;         ///< Standard error of all processes and of the launcher.
};

/// What is wrong with the way a run ended as a whole: a crash, a hang, a status that no run gives, or processes that
/// exited with other statuses than the launcher; empty when nothing is.
std::string endingFault(const ProgramRun& run);

/// Each process can allocate about 2 GB, so that a huge size is refused on a machine of any size.
ProgramRun runCase(const Case& input, const RunOptions& options = {});
