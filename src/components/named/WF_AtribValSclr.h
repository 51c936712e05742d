// Sets every value of a scalar field.
#pragma once

#include "components/named/NamedDataForm.h"

namespace trv {

class WF_AtribValSclr final : public NamedDataForm {
 public:
  WF_AtribValSclr();
  int computeWF() override;

 private:
  int scalar = -1;
  double value = 0.0;
};

}  // namespace trv
