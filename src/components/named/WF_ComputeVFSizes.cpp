/*
 * Has the group run computePhensPos and reports its failure; gPhen is tested before readiness,
 * with a line of its own.
 */
#include "components/named/WF_ComputeVFSizes.h"

#include "model/gPhenomenon.h"
#include "support/Print.h"

namespace trv {

int WF_ComputeVFSizes::computeWF() {
  if (!gPhen) return fail("gPhen is null - WF_ComputeVFSizes::computeQtty");
  if (!checkReady()) return 0;
  if (!gPhen->computePhensPos()) return fail("computing sizes failed - WF_ComputeVFSizes::computeQtty");
  return 1;
}

}  // namespace trv
