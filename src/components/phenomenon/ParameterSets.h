// The parameter sets of the solid and of the diffusion. Each parameter code has a class of its own; the names
// of the values are whatever the description chooses.
#pragma once

#include "model/PhenParameter.h"

namespace trv {

struct pP_Tstep0 final : PhenParameter {};         ///< The solid's time step.
struct pP_KHard final : PhenParameter {};          ///< Kinematic hardening: sig, d, b, var, a.
struct pP_ElasticTensor final : PhenParameter {};  ///< The Lamé constants lambda and mu.

struct pP_Tstep1 final : PhenParameter {};       ///< The diffusion's time step.
struct pP_AMechanical final : PhenParameter {};  ///< The coupling coefficients e and alp.
struct pP_Diffusion final : PhenParameter {};    ///< The coefficient D and the reference concentration c0.

}  // namespace trv
