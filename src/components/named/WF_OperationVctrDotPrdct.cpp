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
  gVectorField_Scalar* target = nullptr;
  const gVectorField_Vector* a = nullptr;
  const gVectorField_Vector* b = nullptr;
  const bool checked = [&]() -> bool {
    if (!checkData()) return false;
    if (!gPhen->gVectorFields) return fail("Attempt to use an empty storage - WF_OperationVctrDotPrdct::computeQtty");
    a = vectorField(vector1);
    b = a ? vectorField(vector2) : nullptr;
    target = b ? scalarField(dotPrd) : nullptr;
    if (!target) return false;
    if (target->sclr().empty()) return fail("scalar is not allocated - WF_OperationVctrDotPrdct::computeQtty");
    return true;
  }();
  // Every process comes to the sum, whatever it found here, or the others would wait for it for ever.
  if (!checked) return gPhen->blasOp.refusedSum();

  double product = 0.0;
  if (!gPhen->blasOp.vctrDotProd(a->vctr, b->vctr, product)) return 0;
  target->sclr()[0] = product;
  return 1;
}

}  // namespace trv
