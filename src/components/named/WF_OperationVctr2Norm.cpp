#include "components/named/WF_OperationVctr2Norm.h"

#include "model/gPhenomenon.h"
#include "support/Print.h"

namespace trv {

WF_OperationVctr2Norm::WF_OperationVctr2Norm() : NamedDataForm("WF_OperationVctr2Norm") {
  acceptId("vector", vector);
  acceptId("norm", norm, Notation::real);
}

int WF_OperationVctr2Norm::computeWF() {
  if (!checkGroup()) return 0;
  const gVectorField_Vector* source = nullptr;
  gVectorField_Scalar* target = nullptr;
  const bool checked = [&]() -> bool {
    if (!checkData()) return false;
    if (!gPhen->gVectorFields) return fail(computeLine("Attempt to use an empty storage"));
    source = vectorField(vector);
    if (!source) return false;
    if (!gPhen->findField(norm)) return fail(computeLine("designated vector field does not exist"));
    target = scalarField(norm);
    if (!target) return false;
    if (target->sclr().empty()) return fail(computeLine("designated scalar field has incorrect size"));
    return true;
  }();
  // Every process comes to the sum, whatever it found here, or the others would wait for it for ever.
  if (!checked) return gPhen->blasOp.refusedSum();

  double sum = 0.0;
  if (!gPhen->blasOp.vctr2Norm(source->vctr, sum)) return 0;
  target->sclr()[0] = sum;
  return 1;
}

}  // namespace trv
