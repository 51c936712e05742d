// Prints the values of a scalar field.
#pragma once

#include "components/named/NamedDataForm.h"

namespace trv {

class WF_PrintSclr final : public NamedDataForm {
 public:
  WF_PrintSclr();
  int computeWF() override;

 private:
  int scalar = -1;
};

}  // namespace trv
