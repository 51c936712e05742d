// The elastic stress and the terms by which a concentration acts on the solid. The caller has checked the
// lengths. The order and grouping of the operations decide the last digits, and two arguments may be one vector.
#pragma once

#include "components/phenomenon/Nodes.h"

namespace trv {

struct LameConstants {
  double lambda = 0.0;
  double mu = 0.0;
};

/// Hooke's law: 2 mu strain on the first `entries` entries, plus lambda tr(strain) on the normal components.
void computeStress(ConstValues strain, std::size_t entries, Nodes nodes, LameConstants lame, Values stress);

/// One value a node: the sum of its normal components.
void computeTrace(ConstValues stress, Nodes nodes, Values trace);

/// The stress that a unit of concentration causes in a solid that cannot swell: e (3 lambda + 2 mu).
double swellingModulus(double e, LameConstants lame);

/// Turns a concentration into its excess over the reference `c0`.
void subtractReference(Values concentration, double c0);

/// force += modulus excess
void addSwellingForce(ConstValues excess, double modulus, Values force);

/// Sq = stress - modulus excess, on the normal components of the nodes of `excess`, where `Sq` has `stressDim`
/// values a node. The whole of `excess` is left multiplied by -modulus.
void computeSwellingStress(ConstValues stress, Values excess, Nodes nodes, double modulus, std::size_t stressDim,
                           Values Sq);

}  // namespace trv
