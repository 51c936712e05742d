/*
 * Hands the named value and field id to the group's allocVector, which is not reached when
 * beginCompute refuses.
 */
#include "components/named/WF_CreateInitializeVctr.h"

#include "model/gPhenomenon.h"

namespace trv {

WF_CreateInitializeVctr::WF_CreateInitializeVctr() : NamedDataForm("WF_CreateInitializeVctr") {
  acceptId("vector", vector);
  accept("initValue", initValue);
}

int WF_CreateInitializeVctr::computeWF() { return beginCompute() && gPhen->allocVector(initValue, vector); }

}  // namespace trv
