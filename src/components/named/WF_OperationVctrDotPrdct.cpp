/*
 * Computes a dot product through `sumInto`, which gets the place for the result and a callback for
 * the local part. `checkOperands` supplies that place and, as a side effect, the two vectors that
 * the callback reads.
 */
#include "components/named/WF_OperationVctrDotPrdct.h"

#include "model/gPhenomenon.h"
#include "support/Print.h"

namespace trv {

WF_OperationVctrDotPrdct::WF_OperationVctrDotPrdct() : NamedDataForm("WF_OperationVctrDotPrdct") {
  acceptId("vector1", vector1);
  acceptId("vector2", vector2);
  acceptId("dotPrd", dotPrd);
}

int WF_OperationVctrDotPrdct::computeWF() {
  if (!checkGroup()) return 0;
  const auto& blas = gPhen->blasOp;
  return blas.sumInto(checkOperands(), [&](double& product) { return blas.vctrDotProd(*first, *second, product); });
}

double* WF_OperationVctrDotPrdct::checkOperands() {
  first = second = nullptr;
  if (!checkData()) return nullptr;
  if (!gPhen->gVectorFields) return fail("Attempt to use an empty storage - WF_OperationVctrDotPrdct::computeQtty");
  const gVectorField_Vector* const a = vectorField(vector1);
  // Each lookup runs only if the one before it succeeded, so the single test of `target` covers
  // all three ids.
  const gVectorField_Vector* const b = a ? vectorField(vector2) : nullptr;
  gVectorField_Scalar* const target = b ? scalarField(dotPrd) : nullptr;
  if (!target) return nullptr;
  if (target->sclr().empty()) return fail("scalar is not allocated - WF_OperationVctrDotPrdct::computeQtty");
  first = &a->vctr;
  second = &b->vctr;
  return target->sclr().data();
}

}  // namespace trv
