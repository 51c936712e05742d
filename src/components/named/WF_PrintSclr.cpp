/*
 * Passes the accepted id to the phenomenon's `printSclrF`, but only once `beginCompute` has
 * succeeded.
 */
#include "components/named/WF_PrintSclr.h"

#include "model/gPhenomenon.h"

namespace trv {

WF_PrintSclr::WF_PrintSclr() : NamedDataForm("WF_PrintSclr", SimulationData::leftToBase) { acceptId("scalar", scalar); }

int WF_PrintSclr::computeWF() { return beginCompute() && gPhen->printSclrF(scalar); }

}  // namespace trv
