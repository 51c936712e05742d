/*
 * Starts the whole simulation by running the kernel algorithm, inside a command on the kernel's
 * level node when parallel. A failure is reported with the world rank and returned.
 */
#include "model/Kernel.h"

#include "parallel/Command.h"
#include "parallel/World.h"
#include "support/Print.h"

namespace trv {

int Kernel::execKernel(int) {
  // `flag` starts at 0, so a kernel refuses to run until `setFlag` gives it another value, even if
  // its algorithm is already set.
  if (flag == 0) return fail("There is no simulation data (flag = 0) - Kernel::execKernel()");
  if (!krnlAlgthm) return fail("krnlAlgthm is null - Kernel::execKernel");
  return krnlAlgthm->executeAlgth();
}

int Kernel_Pp::execKernel(int code) {
  if (!krnlNode) return fail("KernelNode is NULL - Kernel_Pp :: execKernel");
  const int result = runCommand(*krnlNode, {Id, code}, stdt->getSysData(), [&] { return Kernel::execKernel(code); });
  if (result == 0) printLine("Execution of Kernel failed - rank = ", worldRank(), " - Kernel_Pp::execKernel");
  return result;
}

}  // namespace trv
