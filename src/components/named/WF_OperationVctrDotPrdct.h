// The dot product of two vector fields, summed over all processes, into the first value of a scalar field.
#pragma once

#include "components/named/NamedDataForm.h"

namespace trv {

class WF_OperationVctrDotPrdct final : public NamedDataForm {
 public:
  WF_OperationVctrDotPrdct();
  int computeWF() override;

 private:
  int vector1 = -1;
  int vector2 = -1;
  int dotPrd = -1;
};

}  // namespace trv
