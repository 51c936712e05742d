// Sizes all of a group's global fields. It reads none of its data.
#pragma once

#include "components/named/NamedDataForm.h"

namespace trv {

class WF_ComputeVFSizes final : public NamedDataForm {
 public:
  WF_ComputeVFSizes() : NamedDataForm("WF_ComputeVFSizes") {}
  int buildWeakFormObject(const DataTriple& triple) override { return keep(triple); }
  int computeWF() override;
};

}  // namespace trv
