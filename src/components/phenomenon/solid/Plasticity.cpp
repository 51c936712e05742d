/*
 * Carries a plastic step node by node. `predict` tests each trial stress against a yield limit,
 * then either copies the state on or prepares a Newton problem in one unknown, `deltap`.
 * `findPlasticNodes` picks the nodes for `correct`, which solves that problem, and `updateState`
 * turns the increments into the new state. The stages share only the caller's fields, and a
 * nonzero `deltap` is what marks a node as plastic.
 */
#include "components/phenomenon/solid/Plasticity.h"

#include <cmath>

namespace trv {
namespace {

/// Fills `distance` with the deviator of a node's trial stress less its back stress. Gives the von Mises norm.
double distanceFromBackStress(const PredictorFields& f, std::size_t first, Values distance) {
  for (std::size_t c = 0; c < distance.size(); ++c) distance[c] = f.Sq[first + c] - 40 * f.epsilonp_K[first + c];
  // Minus the mean of the normal entries. A trial stress of (300, 0, 0) gives -100 and the
  // deviator (200, -100, -100), whose norm without back stress is sqrt(1.5 * 60000) = 300.
  const double pressure = ((distance[0] + distance[1]) + distance[2]) / -3;
  for (std::size_t c = 0; c < normalComponents; ++c) distance[c] += pressure;

  double squares = 0.0;
  for (std::size_t c = 0; c < distance.size(); ++c) {
    distance[c] -= f.X_K[first + c];
    squares += distance[c] * distance[c];
  }
  return std::sqrt(1.5 * squares);
}

void predictElastic(const PredictorFields& f, std::size_t node, std::size_t dim) {
  // Read before the loop writes, since `p_K` may be the same vector as a field written there.
  const double p = f.p_K[node];
  for (std::size_t k = node * dim; k < (node + 1) * dim; ++k) {
    f.X_Kp1[k] = f.Sq[k];
    f.epsilonp_Kp1[k] = f.epsilonp_K[k];
  }
  f.p_Kp1[node] = p;
}

void predictPlastic(const PredictorFields& f, std::size_t node, ConstValues distance, double norm, double hardening) {
  const std::size_t first = node * distance.size();
  const std::size_t end = first + distance.size();
  const std::size_t endOfNormals = first + normalComponents;

  double backStressAlongFlow = 0.0;
  for (std::size_t k = first; k < end; ++k) {
    // The norm carries the factor 1.5, so the squares of a node's `N_K` sum to 2/3, not 1.
    f.N_K[k] = distance[k - first] / norm;
    f.delta_epsilon[k] = f.epsilon_K[k] - f.epsilon_n[k];
    backStressAlongFlow += f.X_K[k] * f.N_K[k];
  }
  const double incrementTrace = (f.delta_epsilon[first] + f.delta_epsilon[first + 1]) + f.delta_epsilon[first + 2];
  const double strainTrace = (f.epsilon_K[first] + f.epsilon_K[first + 1]) + f.epsilon_K[first + 2];

  double incrementAlongFlow = 0.0;
  for (std::size_t k = first; k < end; ++k) {
    incrementAlongFlow += f.N_K[k] * ((k < endOfNormals ? incrementTrace : 0.0) + -3 * f.delta_epsilon[k]);
  }
  // With no back stress and `p_K` 0 the denominator is -92.25 + 6 = -86.25. A strain increment of
  // (0.003, 0, 0) with the flow (2/3, -1/3, -1/3) gives `incrementAlongFlow` -0.006, so `deltap`
  // starts at -0.12 / -86.25, about 0.0014.
  f.deltap[node] = (20 * incrementAlongFlow) / ((((3 * (1.5 * backStressAlongFlow)) / 5) - 92.25) - (-6 * hardening));

  for (std::size_t k = first; k < end; ++k) f.S1_linha[k] = 40 * f.epsilon_K[k];
  // The volumetric coefficient is zero for this material, but a trace that is not finite still shows.
  for (std::size_t k = first; k < endOfNormals; ++k) f.S1_linha[k] += strainTrace * -0.0;
  for (std::size_t k = first; k < end; ++k) f.delta_S[k] = -40 * f.N_K[k];
}

/// The increment that one step of Newton's method makes of a node's.
double newtonStep(const CorrectorFields& f, std::size_t node, std::size_t dim) {
  const double deltap = f.deltap[node];
  const double hardening = std::exp(-2.5 * (f.p_K[node] + deltap));
  const double recovery = 1 + (deltap + deltap);

  double squares = 0.0;
  double slope = 0.0;
  for (std::size_t k = node * dim; k < (node + 1) * dim; ++k) {
    const double backStress = (f.X_K[k] + f.N_K[k] * deltap) * (1 / recovery);
    const double distance = (f.delta_S[k] * deltap + f.S1_linha[k]) - backStress;
    squares += distance * distance;
    slope += f.N_K[k] * (f.delta_S[k] - ((4 / (recovery + recovery)) * backStress + f.N_K[k] / recovery));
  }
  const double residual = std::sqrt(1.5 * squares) - (7.5 - 3 * hardening);
  return deltap - residual / (1.5 * slope - 7.5 * std::exp(-18.75));
}

/// One pass at a node. Whether it converged; the last iterate stays in `deltap` either way.
bool iterate(const CorrectorFields& f, std::size_t node, std::size_t dim) {
  constexpr int iterationsPerPass = 8;
  constexpr double relativeTolerance = 0.6;
  for (int iteration = 0; iteration < iterationsPerPass; ++iteration) {
    const double previous = f.deltap[node];
    const double next = newtonStep(f, node, dim);
    f.deltap[node] = next;
    // A change from 0.01 to 0.02 passes (0.5), one from 0.01 to 0.03 does not (0.67). A NaN, or a
    // step to 0, fails the comparison too.
    if (std::abs(next - previous) / std::abs(next) < relativeTolerance) return true;
  }
  return false;
}

}  // namespace

void predict(const PredictorFields& fields, Nodes nodes) {
  std::vector<double> distance(nodes.dim);
  for (std::size_t node = 0; node < nodes.count; ++node) {
    const double norm = distanceFromBackStress(fields, node * nodes.dim, distance);
    const double hardening = std::exp(3 * fields.p_K[node]);
    const double yield = (norm - 350) - ((1 - hardening) + (1 - hardening));
    if (yield < 0) {
      // This leaves `deltap` alone, so it must already be 0 here, or `findPlasticNodes` takes the
      // node for a plastic one.
      predictElastic(fields, node, nodes.dim);
    } else {
      predictPlastic(fields, node, distance, norm, hardening);
    }
  }
}

std::vector<std::size_t> findPlasticNodes(ConstValues deltap) {
  std::vector<std::size_t> nodes;
  for (std::size_t node = 0; node < deltap.size(); ++node) {
    if (deltap[node] != 0.0) nodes.push_back(node);
  }
  return nodes;
}

bool correct(const CorrectorFields& fields, std::size_t dim, std::span<const std::size_t> plasticNodes) {
  std::size_t converged = 0;
  for (std::size_t pass = 0; pass < plasticNodes.size(); ++pass) {
    // The index moves on only after convergence, so an unconverged node resumes from its last
    // iterate. If the first of three nodes needs two passes, the third is never reached and the
    // result is false. An empty list gives true.
    if (iterate(fields, plasticNodes[converged], dim)) ++converged;
  }
  return converged == plasticNodes.size();
}

void updateState(const UpdateFields& f, Nodes nodes) {
  std::vector<double> flow(nodes.entries());
  // Taken before any field is written, as an output may share its vector with `N_K`. The division
  // finds the node: with `dim` 6, entry 13 belongs to node 2.
  for (std::size_t k = 0; k < flow.size(); ++k) flow[k] = f.N_K[k] * f.deltap[k / nodes.dim];

  for (std::size_t k = 0; k < f.epsilonp_n.size(); ++k) f.epsilonp_Kp1[k] = f.epsilonp_n[k];
  for (std::size_t k = 0; k < flow.size(); ++k) f.epsilonp_Kp1[k] += flow[k];
  for (std::size_t node = 0; node < f.p_n.size(); ++node) f.p_Kp1[node] = f.deltap[node] + f.p_n[node];
  for (std::size_t node = 0; node < nodes.count; ++node) {
    const double retained = 1 - f.deltap[node] * 3;
    for (std::size_t k = node * nodes.dim; k < (node + 1) * nodes.dim; ++k) f.X_Kp1[k] = f.X_n[k] * retained + flow[k];
  }
}

}  // namespace trv
