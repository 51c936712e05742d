/*
 * Checks and traces the data of two forms that inherit their computeWF from GroupForm.
 */
#include "components/group/TimeSteps.h"

#include "support/Print.h"

namespace trv {

int WF_gPhenComputeDeltat::buildWeakFormObject(const DataTriple& triple) {
  beginBuild(triple);
  if (!checkCount(triple, 2)) return 1;
  for (const DataEntry& entry : triple) {
    if (!integerOf(entry, buildLine("Syst data is null A"))) return 0;
    printLine("gs_n = ", entry.data);
  }
  return keep(triple);
}

int WF_gPhenComputeNewDeltat::buildWeakFormObject(const DataTriple& triple) {
  beginBuild(triple);
  // A wrong count makes the left side true, so the result is 1 and keep is skipped.
  return !checkCount(triple, 2) || keep(triple);
}

}  // namespace trv
