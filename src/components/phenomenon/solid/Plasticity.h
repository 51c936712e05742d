// Plasticity with kinematic hardening, in three stages: predictor, corrector, state update. The material
// constants are fixed numbers in the formulas.
//
// A suffix gives a field's time level: _n the last step, _K the current iterate, _Kp1 the next. The p fields
// and `deltap` have one value a node, the others `dim`. The caller has checked the lengths. The order and
// grouping of the operations decide the last digits, and two fields may be one vector.
#pragma once

#include <vector>

#include "components/phenomenon/Nodes.h"

namespace trv {

struct PredictorFields {
  ConstValues Sq;   ///< Stress, with the concentration's share.
  Values delta_S;   ///< How the corrector's stress changes with `deltap`.
  ConstValues X_K;  ///< Back stress.
  ConstValues p_K;  ///< Accumulated plastic strain.
  Values X_Kp1;
  Values epsilonp_Kp1;  ///< Plastic strain.
  ConstValues epsilonp_K;
  Values p_Kp1;
  Values N_K;  ///< Flow direction.
  Values delta_epsilon;
  ConstValues epsilon_K;  ///< Strain.
  ConstValues epsilon_n;
  Values deltap;    ///< Increment of p.
  Values S1_linha;  ///< The corrector's stress at `deltap` 0.
};

/// A node below yield gets its _Kp1 state. Any other gets `N_K`, `delta_epsilon`, a first `deltap`, and the
/// corrector's `S1_linha` and `delta_S`.
void predict(const PredictorFields& fields, Nodes nodes);

struct CorrectorFields {
  ConstValues p_K;
  Values deltap;
  ConstValues S1_linha;
  ConstValues delta_S;
  ConstValues X_K;
  ConstValues N_K;
};

/// The nodes whose increment is not zero, in ascending order.
std::vector<std::size_t> findPlasticNodes(ConstValues deltap);

/// Improves `deltap` at `plasticNodes` by Newton's method; false unless all converge. There are as many passes
/// of eight iterations as nodes, and a node that needs a second pass takes it from the last nodes.
bool correct(const CorrectorFields& fields, std::size_t dim, std::span<const std::size_t> plasticNodes);

struct UpdateFields {
  ConstValues N_K;
  ConstValues deltap;
  Values epsilonp_Kp1;
  ConstValues epsilonp_n;
  Values p_Kp1;
  ConstValues p_n;
  Values X_Kp1;
  ConstValues X_n;
};

/// The _Kp1 state from the _n state. `epsilonp_Kp1` and `p_Kp1` are written whole, also beyond the nodes.
void updateState(const UpdateFields& fields, Nodes nodes);

}  // namespace trv
