#include "components/named/WF_AtribValSclr.h"

#include <algorithm>

#include "model/gPhenomenon.h"

namespace trv {

WF_AtribValSclr::WF_AtribValSclr() : NamedDataForm("WF_AtribValSclr", SimulationData::leftToBase) {
  acceptId("scalar", scalar);
  accept("value", value);
}

int WF_AtribValSclr::computeWF() {
  if (!beginCompute()) return 0;
  const auto* field = dynamic_cast<const gVectorField_Scalar*>(gPhen->findField(scalar));
  if (!field || field->sclr().empty()) return gPhen->assignSclrF(scalar, {});  // refuses, with its line

  // New storage, because the field may have borrowed what it has.
  if (!gPhen->allocScalar(field->sclrSize(), scalar)) return 0;
  std::ranges::fill(field->sclr(), value);
  return 1;
}

}  // namespace trv
