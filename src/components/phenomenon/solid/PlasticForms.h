// The three forms of plasticity, which run in this order and pass their results through the global fields. They
// print their parameters without using them. The constructors list each form's positions.
#pragma once

#include "components/phenomenon/PositionalForm.h"

namespace trv {

/// The predictor. It first overwrites six of its fields with test values.
struct WF_PhenPlast1 final : PositionalForm {
  WF_PhenPlast1();
  bool work(const Parameters& parameters) override;
};

/// The corrector. When a node does not converge it fails, and leaves the last iterates in place.
struct WF_PhenPlast2 final : PositionalForm {
  WF_PhenPlast2();
  bool work(const Parameters& parameters) override;
};

/// The state update. It first fills `X_n` with a test value.
struct WF_PhenPlast3 final : PositionalForm {
  WF_PhenPlast3();
  bool work(const Parameters& parameters) override;
};

}  // namespace trv
