/*
 * Sums a norm over the processes by handing `sumInto` the place for the result and a callback that
 * computes the local part. `checkOperands` runs before `sumInto` is entered, so `source` is
 * already set when the callback reads it.
 */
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
  const auto& blas = gPhen->blasOp;
  return blas.sumInto(checkOperands(), [&](double& sum) { return blas.vctr2Norm(*source, sum); });
}

double* WF_OperationVctr2Norm::checkOperands() {
  source = nullptr;
  if (!checkData()) return nullptr;
  if (!gPhen->gVectorFields) return fail(computeLine("Attempt to use an empty storage"));
  const gVectorField_Vector* const found = vectorField(vector);
  if (!found) return nullptr;
  if (!gPhen->findField(norm)) return fail(computeLine("designated vector field does not exist"));
  gVectorField_Scalar* const target = scalarField(norm);
  if (!target) return nullptr;
  // The norm goes to entry 0, which an empty scalar does not have.
  if (target->sclr().empty()) return fail(computeLine("designated scalar field has incorrect size"));
  source = &found->vctr;
  return target->sclr().data();
}

}  // namespace trv
