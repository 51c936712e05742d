// A placeholder for printing a matrix field: it checks its own data and prints nothing.
#pragma once

#include "components/named/NamedDataForm.h"

namespace trv {

class WF_PrintMtrx final : public NamedDataForm {
 public:
  WF_PrintMtrx();
  int computeWF() override;

 private:
  int matrix = -1;
};

}  // namespace trv
