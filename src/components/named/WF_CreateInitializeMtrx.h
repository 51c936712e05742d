// Gives a sized matrix field new storage with no entries.
#pragma once

#include "components/named/NamedDataForm.h"

namespace trv {

class WF_CreateInitializeMtrx final : public NamedDataForm {
 public:
  WF_CreateInitializeMtrx();
  int computeWF() override;

 private:
  int matrix = -1;
  int NumNonZero = 0;      ///< The room in each row.
  double initValue = 0.0;  ///< What every slot of the assembly form holds.
};

}  // namespace trv
