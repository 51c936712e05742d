// Gives a scalar field new values, all zero.
#pragma once

#include "components/named/NamedDataForm.h"

namespace trv {

class WF_CreateInitializeSclr final : public NamedDataForm {
 public:
  WF_CreateInitializeSclr();
  int computeWF() override;

 private:
  int scalar = -1;
  double initValue = 0.0;  ///< How many values, truncated toward zero: a count, despite its name.
};

}  // namespace trv
