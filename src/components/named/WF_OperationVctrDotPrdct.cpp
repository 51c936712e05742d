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
  if (!beginCompute()) return 0;
  if (!gPhen->gVectorFields) return fail("Attempt to use an empty storage - WF_OperationVctrDotPrdct::computeQtty");
  const auto* a = vectorField(vector1);
  if (!a) return 0;
  const auto* b = vectorField(vector2);
  if (!b) return 0;
  const auto* target = scalarField(dotPrd);
  if (!target) return 0;
  if (target->sclr().empty()) return fail("scalar is not allocated - WF_OperationVctrDotPrdct::computeQtty");

  double product = 0.0;
  if (!gPhen->blasOp.vctrDotProd(a->vctr, b->vctr, product)) return 0;
  target->sclr()[0] = product;
  return 1;
}

}  // namespace trv
