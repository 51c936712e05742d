/*
 * Turns a real number into a count and has the group allocate a scalar field with it.
 */
#include "components/named/WF_CreateInitializeSclr.h"

#include "model/gPhenomenon.h"
#include "support/Print.h"

namespace trv {

WF_CreateInitializeSclr::WF_CreateInitializeSclr() : NamedDataForm("WF_CreateInitializeSclr") {
  acceptId("scalar", scalar);
  accept("initValue", initValue);
}

int WF_CreateInitializeSclr::computeWF() {
  if (!beginCompute()) return 0;
  // 3.9 asks for three values; a number outside the range of int is refused before the group is
  // called.
  const auto count = truncateToInt(initValue);
  if (!count) return fail(computeLine("value does not fit an integer"), " - initValue = ", initValue);
  return gPhen->allocScalar(*count, scalar);
}

}  // namespace trv
