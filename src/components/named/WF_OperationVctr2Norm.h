// The sum of all processes' Euclidean norms of a vector field, into the first value of a scalar field.
#pragma once

#include "components/named/NamedDataForm.h"

namespace trv {

class WF_OperationVctr2Norm final : public NamedDataForm {
 public:
  WF_OperationVctr2Norm();
  int computeWF() override;

 private:
  int vector = -1;
  int norm = -1;
};

}  // namespace trv
