// Sets every entry of a vector field.
#pragma once

#include "components/named/NamedDataForm.h"

namespace trv {

class WF_AtribValVctr final : public NamedDataForm {
 public:
  WF_AtribValVctr();
  int computeWF() override;

 private:
  int vector = -1;
  double value = 0.0;
};

}  // namespace trv
