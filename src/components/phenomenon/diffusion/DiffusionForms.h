// The diffusion's forms. They bind their positions and print their parameters; none computes a number. The
// constructors list each form's positions.
#pragma once

#include "components/phenomenon/PositionalForm.h"

namespace trv {

struct WF_PhenComputeB1 final : PhenForm {
  WF_PhenComputeB1() : PhenForm("WF_PhenComputeB1", PhenKind::diffusion) {}
};

struct WF_PhenComputeB2 final : PositionalForm {
  WF_PhenComputeB2();
};

struct WF_PhenComputeB3 final : PositionalForm {
  WF_PhenComputeB3();
};

struct WF_PhenComputeB4 final : PositionalForm {
  WF_PhenComputeB4();
};

struct WF_PhenComputeG final : PositionalForm {
  WF_PhenComputeG();
};

struct WF_PhenComputeGradientUn final : PositionalForm {
  WF_PhenComputeGradientUn();
};

struct WF_PhenComputeM final : PositionalForm {
  WF_PhenComputeM();
};

struct WF_PhenIBC_MG final : PositionalForm {
  WF_PhenIBC_MG();
};

struct WF_PhenIBC_MG1 final : PositionalForm {
  WF_PhenIBC_MG1();
};

}  // namespace trv
