/*
 * Evaluates the elastic and swelling formulas in plain loops over nodes, where node n starts at n
 * * dim and its normal components come first.
 */
#include "components/phenomenon/solid/Elasticity.h"

namespace trv {

void computeStress(ConstValues strain, std::size_t entries, Nodes nodes, LameConstants lame, Values stress) {
  for (std::size_t j = 0; j < entries; ++j) stress[j] = strain[j] * (lame.mu + lame.mu);
  for (std::size_t node = 0; node < nodes.count; ++node) {
    const std::size_t first = node * nodes.dim;
    // Summed into a local before the loop below writes, so that a vector shared by strain and
    // stress does not change the sum midway.
    const double trace = (strain[first] + strain[first + 1]) + strain[first + 2];
    for (std::size_t c = 0; c < normalComponents; ++c) stress[first + c] += lame.lambda * trace;
  }
}

void computeTrace(ConstValues stress, Nodes nodes, Values trace) {
  for (std::size_t node = 0; node < nodes.count; ++node) {
    const std::size_t first = node * nodes.dim;
    trace[node] = stress[first + 2] + (stress[first] + stress[first + 1]);
  }
}

// With e 0.5, lambda 2 and mu 3 this is 0.5 * (6 + 6) = 6.
double swellingModulus(double e, LameConstants lame) { return e * (3 * lame.lambda + 2 * lame.mu); }

void subtractReference(Values concentration, double c0) {
  for (double& value : concentration) value -= c0;
}

void addSwellingForce(ConstValues excess, double modulus, Values force) {
  for (std::size_t i = 0; i < excess.size(); ++i) force[i] += modulus * excess[i];
}

void computeSwellingStress(ConstValues stress, Values excess, Nodes nodes, double modulus, std::size_t stressDim,
                           Values Sq) {
  for (std::size_t j = 0; j < stress.size(); ++j) Sq[j] = stress[j];
  for (double& value : excess) value *= -modulus;
  for (std::size_t node = 0; node < nodes.count; ++node) {
    // The scaled excess already carries the minus sign: stress 10, excess 2 and modulus 6 give 10
    // - 12 = -2.
    for (std::size_t c = 0; c < normalComponents; ++c) Sq[node * stressDim + c] += excess[node * nodes.dim + c];
  }
}

}  // namespace trv
