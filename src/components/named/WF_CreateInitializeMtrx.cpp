/*
 * Passes the three named data to the group's allocSmatrix; beginCompute stands first because gPhen
 * is followed right after it.
 */
#include "components/named/WF_CreateInitializeMtrx.h"

#include "model/gPhenomenon.h"

namespace trv {

WF_CreateInitializeMtrx::WF_CreateInitializeMtrx() : NamedDataForm("WF_CreateInitializeMtrx") {
  acceptId("matrix", matrix);
  accept("NumNonZero", NumNonZero);
  accept("initValue", initValue);
}

int WF_CreateInitializeMtrx::computeWF() {
  return beginCompute() && gPhen->allocSmatrix(NumNonZero, initValue, matrix);
}

}  // namespace trv
