/*
 * Accepts one id, `matrix`, and gives the outcome of `checkData` as its result.
 */
#include "components/named/WF_PrintMtrx.h"

namespace trv {

WF_PrintMtrx::WF_PrintMtrx() : NamedDataForm("WF_PrintMtrx", SimulationData::leftToBase) { acceptId("matrix", matrix); }

int WF_PrintMtrx::computeWF() { return checkData(); }

}  // namespace trv
