// The sum of all processes' Euclidean norms of a vector field, into the first value of a scalar field.
#pragma once

#include "components/named/NamedDataForm.h"

namespace trv {

class WF_OperationVctr2Norm final : public NamedDataForm {
 public:
  WF_OperationVctr2Norm();
  int computeWF() override;

 private:
  /// Where the norm goes; null after the line of what is wrong. Finds `source`.
  double* checkOperands();

  int vector = -1;
  int norm = -1;
  const GslVector* source = nullptr;  ///< The vector's values, found anew each time the form computes.
};

}  // namespace trv
