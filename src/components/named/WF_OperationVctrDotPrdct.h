// The dot product of two vector fields, summed over all processes, into the first value of a scalar field.
#pragma once

#include "components/named/NamedDataForm.h"

namespace trv {

class WF_OperationVctrDotPrdct final : public NamedDataForm {
 public:
  WF_OperationVctrDotPrdct();
  int computeWF() override;

 private:
  /// Where the product goes; null after the line of what is wrong. Finds `first` and `second`.
  double* checkOperands();

  int vector1 = -1;
  int vector2 = -1;
  int dotPrd = -1;
  // The vectors' values, found anew each time the form computes.
  const GslVector* first = nullptr;
  const GslVector* second = nullptr;
};

}  // namespace trv
