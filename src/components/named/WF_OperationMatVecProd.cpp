/*
 * Multiplies a matrix field by a vector field into a third field, after checking the three in that
 * order and stopping at the first that fails.
 */
#include "components/named/WF_OperationMatVecProd.h"

#include "model/gPhenomenon.h"
#include "support/Print.h"

namespace trv {

WF_OperationMatVecProd::WF_OperationMatVecProd() : NamedDataForm("WF_OperationMatVecProd") {
  acceptId("matrix", matrix);
  acceptId("vector", vector);
  acceptId("vectorRes", vectorRes);
  accept("typMult", typMult);
}

int WF_OperationMatVecProd::computeWF() {
  if (!beginCompute()) return 0;
  const auto missing = [](const char* what) {
    return fail("designated ", what, " does not exist - WF_OperationMatVecProd::computeWF");
  };

  // Asked before the typed lookup so that an absent id gets the line of missing; a field of
  // another kind gets the line of matrixField.
  if (!gPhen->findField(matrix)) return missing("gvectorfield (0)");
  const auto* a = matrixField(matrix);
  if (!a) return 0;
  if (!a->smtrx) return missing("matrix");

  if (!gPhen->findField(vector)) return missing("gvectorfield (1)");
  const auto* x = vectorField(vector);
  if (!x) return 0;
  if (!x->vctr) return missing("vector (0)");

  if (!gPhen->findField(vectorRes)) return missing("gvectorfield (2)");
  auto* y = vectorField(vectorRes);
  if (!y) return 0;
  // The product goes into the vector that the result field already has, so it must be allocated
  // beforehand.
  if (!y->vctr) return missing("vector (1)");

  return BlasOperator<GSL>::sMtrxVctrMult(a->smtrx.get(), x->vctr, y->vctr, typMult);
}

}  // namespace trv
