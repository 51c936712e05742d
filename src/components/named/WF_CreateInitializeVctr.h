// Gives a sized vector field a new vector with one value throughout.
#pragma once

#include "components/named/NamedDataForm.h"

namespace trv {

class WF_CreateInitializeVctr final : public NamedDataForm {
 public:
  WF_CreateInitializeVctr();
  int computeWF() override;

 private:
  int vector = -1;
  double initValue = 0.0;
};

}  // namespace trv
