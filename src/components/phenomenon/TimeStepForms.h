// The forms that print the time step that a parameter set holds. They change nothing.
#pragma once

#include "components/phenomenon/PositionalForm.h"

namespace trv {

/// Position 0 is a number that is only printed; position 1 names the step and its set.
class TimeStepForm : public PositionalForm {
 protected:
  TimeStepForm(std::string_view name, PhenKind kind, std::string_view tag, std::string_view heading,
               std::string_view label, std::string_view nameInSizeLine = {});
};

struct WF_PhenComputeDeltatp1 final : TimeStepForm {
  WF_PhenComputeDeltatp1()
      : TimeStepForm("WF_PhenComputeDeltatp1", PhenKind::solid, "Par_T0 --", "TimeStep0:", " pnp0 = ") {}
};

struct WF_PhenComputeNewDeltatp1 final : TimeStepForm {
  WF_PhenComputeNewDeltatp1()
      : TimeStepForm("WF_PhenComputeNewDeltatp1", PhenKind::solid, "Par_T0 --", "NewTimeStep0:", " pNnp0 = ") {}
};

struct WF_PhenComputeDeltatp3 final : TimeStepForm {
  WF_PhenComputeDeltatp3()
      : TimeStepForm("WF_PhenComputeDeltatp3", PhenKind::diffusion, "Par_T1 --", "TimeStep1:", " pnp1 = ") {}
};

struct WF_PhenComputeNewDeltatp3 final : TimeStepForm {
  WF_PhenComputeNewDeltatp3()
      : TimeStepForm("WF_PhenComputeNewDeltatp3", PhenKind::diffusion, "Par_NT1 --",
                     "NewTimeStep1:", " pNnp1 = ", "WF_PhenComputeNewDeltatp1") {}
};

}  // namespace trv
