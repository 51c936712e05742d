/*
 * Hands the named value and field id to the group's assignVctrF, once beginCompute has found the
 * form ready.
 */
#include "components/named/WF_AtribValVctr.h"

#include "model/gPhenomenon.h"

namespace trv {

WF_AtribValVctr::WF_AtribValVctr() : NamedDataForm("WF_AtribValVctr", SimulationData::leftToBase) {
  acceptId("vector", vector);
  accept("value", value);
}

int WF_AtribValVctr::computeWF() { return beginCompute() && gPhen->assignVctrF(vector, value); }

}  // namespace trv
