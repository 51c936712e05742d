// The solid's forms but for plasticity: stress, trace, and the terms that bring in the concentration of a coupled
// diffusion. The constructors list each form's positions.
#pragma once

#include "components/phenomenon/PositionalForm.h"

namespace trv {

// These bind their positions and compute nothing.

struct WF_PhenComputeK final : PositionalForm {
  WF_PhenComputeK();
};

struct WF_PhenComputeF1 final : PositionalForm {
  WF_PhenComputeF1();
};

struct WF_PhenComputeF3 final : PositionalForm {
  WF_PhenComputeF3();
};

struct WF_PhenComputeGradientU final : PositionalForm {
  WF_PhenComputeGradientU();
};

struct WF_PhenIBC_KF final : PositionalForm {
  WF_PhenIBC_KF();
};

/// Fills the strain with the test values 0, 2, 4, ... and computes its elastic stress.
struct WF_PhenComputeSigma final : PositionalForm {
  WF_PhenComputeSigma();
  bool work(const Parameters& parameters) override;
};

/// The trace of the stress at each node.
struct WF_PhenComputeTrace final : PositionalForm {
  WF_PhenComputeTrace();
  bool work(const Parameters& parameters) override;
};

/// The stress with the concentration's share. It leaves that share in the coupled concentration field.
struct WF_PhenComputeSq final : PositionalForm {
  WF_PhenComputeSq();
  bool work(const Parameters& parameters) override;
};

/// Adds the concentration's share to the first nine forces. It leaves c0 subtracted from those concentrations.
struct WF_PhenComputeF2 final : PositionalForm {
  WF_PhenComputeF2();
  bool work(const Parameters& parameters) override;
};

}  // namespace trv
