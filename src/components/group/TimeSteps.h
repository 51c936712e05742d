// The placeholders for a group's choice of a time step. They compute nothing, ready or not, and a wrong number
// of data costs them only a line: stored descriptions may rely on that.
#pragma once

#include "components/group/GroupForm.h"

namespace trv {

/// Reads two integers and drops them.
struct WF_gPhenComputeDeltat final : GroupForm {
  WF_gPhenComputeDeltat() : GroupForm("WF_gPhenComputeDeltat") {}
  int buildWeakFormObject(const DataTriple& triple) override;
};

/// Counts two positions and reads neither.
struct WF_gPhenComputeNewDeltat final : GroupForm {
  WF_gPhenComputeNewDeltat() : GroupForm("WF_gPhenComputeNewDeltat") {}
  int buildWeakFormObject(const DataTriple& triple) override;
};

}  // namespace trv
