// Standard output that remembers why a write failed. A full device or a reader that has gone loses the lines; the
// run must then not pass for one whose results reached somebody.
#pragma once

#include <initializer_list>
#include <string_view>

namespace trv {

/// Has standard output go through a buffer of its own, which keeps the error of the first write that failed. Call
/// it once, before anything is printed. A write to a reader that has gone then fails instead of ending the process.
void checkStandardOutput();

/// Flushes standard output, and gives the `errno` of the first write that failed; 0 when all succeeded.
int standardOutputError();

/// Writes the texts as one line on standard error, in one write when the line is shorter than a kilobyte. It
/// allocates nothing, so that a process out of memory can still say why it fails.
void writeErrorLine(std::initializer_list<std::string_view> texts);

/// As `writeErrorLine`, straight to the descriptor, for a process whose streams may not be set up yet.
void writeErrorLineBeforeStreams(std::initializer_list<std::string_view> texts);

}  // namespace trv
