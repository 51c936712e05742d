// Asking for memory before taking it. Linux grants more than it has and kills the process that comes to use
// it, so a size that the input decides is checked here first.
#pragma once

namespace trv {

/// In bytes. Up to this much is taken to be there.
inline constexpr double smallRequest = 16 * 1024 * 1024;

/// Whether this process can take `bytes` more and write to all of them, given that the run's other processes
/// on this machine, which have the same model, hold and take as much. Small requests pass without a system call.
/// The size is a double so that the product that gives it cannot wrap round. `root` holds proc/ and sys/.
bool fitsInMemory(double bytes, const char* root = "/");

}  // namespace trv
