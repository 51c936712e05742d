#include "components/named/WF_OperationVctr2Norm.h"

#include "model/gPhenomenon.h"
#include "support/Print.h"

namespace trv {

WF_OperationVctr2Norm::WF_OperationVctr2Norm() : NamedDataForm("WF_OperationVctr2Norm") {
  acceptId("vector", vector);
  acceptId("norm", norm, Notation::real);
}

int WF_OperationVctr2Norm::computeWF() {
  if (!beginCompute()) return 0;
  if (!gPhen->gVectorFields) return fail(computeLine("Attempt to use an empty storage"));
  const auto* source = vectorField(vector);
  if (!source) return 0;
  if (!gPhen->findField(norm)) return fail(computeLine("designated vector field does not exist"));
  const auto* target = scalarField(norm);
  if (!target) return 0;
  if (target->sclr().empty()) return fail(computeLine("designated scalar field has incorrect size"));

  double sum = 0.0;
  if (!gPhen->blasOp.vctr2Norm(source->vctr, sum)) return 0;
  target->sclr()[0] = sum;
  return 1;
}

}  // namespace trv
