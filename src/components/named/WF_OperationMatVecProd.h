// The product of a matrix field and a vector field, into another vector field.
#pragma once

#include "components/named/NamedDataForm.h"

namespace trv {

class WF_OperationMatVecProd final : public NamedDataForm {
 public:
  WF_OperationMatVecProd();
  int computeWF() override;

 private:
  int matrix = -1;
  int vector = -1;
  int vectorRes = -1;
  int typMult = -1;  ///< 0: the vector holds one factor for each stored entry, not for each column.
};

}  // namespace trv
