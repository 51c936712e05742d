// Asking for memory before taking it. Linux grants more than it has and kills the process that comes to use
// it, so a size that the input decides is checked here first.
#pragma once

namespace trv {

/// Whether this process can take `bytes` more and write to all of them, given that the run's other processes
/// on this machine, which hold the same model, take as much. Small requests pass without a system call.
/// The size is a double so that the product that gives it cannot wrap round. `root` holds proc/ and sys/.
bool fitsInMemory(double bytes, const char* root = "/");

}  // namespace trv
