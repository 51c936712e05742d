/*
 * Turns a case into files, runs the program on them with one shell command, and reads back what
 * the processes left. runCase writes the files into a temporary directory, builds the command from
 * the launcher, wrapper and last-process options, and collects each rank's output and status from
 * files named after the rank. It has to read them before it returns, since the directories go with
 * it. endingFault then judges the resulting ProgramRun.
 */
#include "testing/ProgramRun.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "support/Print.h"
#include "testing/ScratchDirectory.h"

using trv::concat;

namespace {

#ifdef __SANITIZE_ADDRESS__
// The sanitizer reserves terabytes of addresses, so it has to set the limit itself. Its own failures must not
// look like the program's status 1.
constexpr char limits[] =
    "export ASAN_OPTIONS=exitcode=99:allocator_may_return_null=1:max_allocation_size_mb=2000 UBSAN_OPTIONS=exitcode=99";
#else
// ulimit counts in KiB, so this is about 2 GB of addresses for each process that the shell starts
// from here on.
constexpr char limits[] = "ulimit -v 2000000";
#endif

void writeAll(const Case& input, const TemporaryDirectory& directory) {
  for (const auto& [name, content] : input.files) directory.write(name, content);
}

}  // namespace

Case Case::example(const std::vector<int>& levelSizes) {
  Case example;
  for (const auto& file : std::filesystem::directory_iterator(EXAMPLE_CASE)) {
    if (file.path().extension() == ".xml") example.files[file.path().filename()] = readFile(file);
  }
  // The sizes {2, 3} give the text "2 2 3", with the number of levels first, and 1 * 2 * 3 = 6
  // processes.
  std::string& levels = example.files["LevelSize.dat"] = concat(levelSizes.size());
  for (const int size : levelSizes) {
    levels += concat(' ', size);
    example.processes *= size;
  }
  return example;
}

Case Case::with(const std::string& fileName, const std::string& from, const std::string& to) const {
  Case changed = *this;
  // A file name that the case does not have throws from at(), instead of adding an empty file.
  changed.files[fileName] = replaced(files.at(fileName), from, to);
  return changed;
}

std::string endingFault(const ProgramRun& run) {
  if (run.status < 0 || run.status > 2) return concat("crashed or hung with status ", run.status, '\n', run.errors);
  if (std::ranges::count(run.statuses, run.status) != std::ssize(run.statuses)) {
    return concat("the processes exited with different statuses, the launcher with ", run.status);
  }
  return "";
}

ProgramRun runCase(const Case& input, const RunOptions& options) {
  const TemporaryDirectory directory;
  const TemporaryDirectory lastDirectory;
  writeAll(input, directory);
  directory.write("input", options.input);

  // Each process leaves its own status in a file named after its rank.
  const std::string program =
      concat("sh -c '", options.program.empty() ? SIMCASE : options.program, "; status=$?; echo $status >",
             directory.path, "/status-${PMI_RANK:-0}; exit $status'");
  std::string command = concat(program, " >rank-0.out");
  if (options.launcher && options.wrapped) {
    const auto& [rank, wrapper] = *options.wrapped;
    // Rank 1 of 4 leaves 2 after it, and so three parts: one plain process, the wrapped one, two
    // plain ones. Ranks follow the order of the parts, and a part of zero processes is left out.
    const int after = input.processes - rank - 1;
    command = concat(MPIEXEC " -outfile-pattern rank-%r.out ", rank > 0 ? concat("-n ", rank, ' ', program, " : ") : "",
                     "-n 1 ", wrapper, ' ', program, after > 0 ? concat(" : -n ", after, ' ', program) : "");
  } else if (options.launcher) {
    command =
        concat(MPIEXEC " -outfile-pattern rank-%r.out -n ", input.processes - !!options.onLastProcess, ' ', program);
  }
  if (options.onLastProcess) {
    writeAll(*options.onLastProcess, lastDirectory);
    // The status file is named by an absolute path, so that of the last process still lands in the
    // first directory.
    command += concat(" : -n 1 -wdir ", lastDirectory.path, ' ', program);
  }
  // The colon stands in for an empty beforeRun, as a shell rejects two semicolons with nothing
  // between them. The limits come after beforeRun, which therefore runs without them.
  const int status =
      std::system(concat("cd ", directory.path, "; ", options.beforeRun.empty() ? ":" : options.beforeRun, "; ", limits,
                         "; timeout -k 5 120 ", command, " <input 2>errors")
                      .c_str());

  ProgramRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, {}, readFile(directory.path / "errors")};
  for (int rank = 0; rank < input.processes; ++rank) {
    run.out.push_back(splitLines(readFile(directory.path / concat("rank-", rank, ".out"))));
    // A process stopped before its shell could write the status leaves no file, which reads as
    // empty and gives -1.
    const std::string status = readFile(directory.path / concat("status-", rank));
    run.statuses.push_back(status.empty() ? -1 : std::stoi(status));
  }
  return run;
}
