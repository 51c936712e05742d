/*
 * Feeds three plastic computations with bound fields: the first form writes test values and calls
 * predict, the second corrects the nodes that findPlasticNodes picks, and the third calls
 * updateState. The enum in a work method repeats the field order of that form's constructor, so
 * the two must change together. Lengths are checked before a field is written. The tables name the
 * hardening constants, but the work methods leave their parameters unused.
 */
#include "components/phenomenon/solid/PlasticForms.h"

#include <algorithm>
#include <array>

#include "components/phenomenon/solid/Plasticity.h"
#include "support/Print.h"

namespace trv {
namespace {

/// A field whose nodes the form records.
FieldPosition nodal(const std::string& role) { return {.role = role, .label = "vf" + role, .recordsNodes = true}; }

SetPositions hardening(std::vector<SetPositions::Value> values) {
  return {"cd1", "KHar --", "KinematicHardening:", std::move(values)};
}

/// The five constants, of which the first and the third may stand at each other's positions.
SetPositions allHardening(std::size_t sigOffset, std::size_t bOffset) {
  // An offset is a place in the set: with (2, 0) psig is value 2 and pb value 0, with (0, 2) the
  // reverse. The other three stay at 1, 3 and 4.
  return hardening(
      {{"psig = ", sigOffset}, {",  pd = ", 1}, {",  pb = ", bOffset}, {",  pvar = ", 3}, {",  pa = ", 4}});
}

using TestValues = std::array<double, 7>;

// The target has to hold at least seven entries; the copy does not test it.
void fillFront(Values values, const TestValues& front) { std::ranges::copy(front, values.begin()); }

}  // namespace

WF_PhenPlast1::WF_PhenPlast1()
    : PositionalForm({.name = "WF_PhenPlast1",
                      .kind = PhenKind::solid,
                      .own = Positions{.fields = {FieldPosition{.role = "Sq", .recordsNodes = true}, vfField("delta_S"),
                                                  vfField("X_K"), vfField("p_K"), vfField("X_Kp1"),
                                                  vfField("epsilonp_Kp1"), vfField("epsilonp_K"), vfField("p_Kp1"),
                                                  vfField("N_K"), vfField("delta_epsilon"), vfField("epsilon_K"),
                                                  vfField("epsilon_n"), nodal("deltap_current"), vfField("S1_linha")},
                                       .sets = {{"cd2", "Elas --", "Elastic:", {{"pmu = "}}}, allHardening(2, 0)},
                                       .listing = Positions::Listing::allNamesThenAllValues},
                      .odd = {.nameInMapLine = "WF_PhenPlast3", .nameInFieldLines = "WF_PhenPlast2"}}) {}

bool WF_PhenPlast1::work(const Parameters&) {
  enum { Sq, delta_S, X_K, p_K, X_Kp1, epsp_Kp1, epsp_K, p_Kp1, N_K, delta_eps, eps_K, eps_n, deltap, S1_linha };
  const auto fields = operands();
  const auto nodes = fields ? nodesOf((*fields)[Sq], normalComponents) : std::nullopt;
  if (!nodes) return false;
  for (std::size_t i = 0; i < fields->size(); ++i) {
    const bool oneANode = i == p_K || i == p_Kp1 || i == deltap;
    // Fields with a value for each component must also take the seven test values, so nodes with 6
    // entries in all still need 7.
    const std::size_t needed = oneANode ? nodes->count : std::max(nodes->entries(), TestValues().size());
    if (!checkHolds((*fields)[i], needed)) return false;
  }
  const auto at = [&](std::size_t position) { return (*fields)[position].values; };

  // The uniform values go in first and the front ones then replace the start; in the other order
  // the front ones would be lost. From entry 7 on, epsilonp_K stays at 4.0, whereas X_K, epsilon_K
  // and epsilon_n keep what they held.
  std::ranges::fill(at(epsp_K), 4.0);
  std::ranges::fill(at(N_K), 2.0);
  fillFront(at(epsp_K), {4.0, -5.2, -7.3, 2.4, 5.5, 6.6, 7.7});
  fillFront(at(N_K), {0.1, 4.1, 4.2, 6.6, 9.9, 55.4, 30.25});
  fillFront(at(X_K), {33, 2, 43.9, 50.4, 32, 4, 0.08});
  fillFront(at(eps_K), {1, 9, 11, 19, 21, 29, 31});
  fillFront(at(eps_n), {8, 7, 39, 17, 55, 20, 44});
  std::ranges::fill(at(delta_eps), 5.0);

  // The fields are passed by place, so this order has to match what predict expects.
  predict({at(Sq), at(delta_S), at(X_K), at(p_K), at(X_Kp1), at(epsp_Kp1), at(epsp_K), at(p_Kp1), at(N_K),
           at(delta_eps), at(eps_K), at(eps_n), at(deltap), at(S1_linha)},
          *nodes);
  return true;
}

WF_PhenPlast2::WF_PhenPlast2()
    : PositionalForm(
          {.name = "WF_PhenPlast2",
           .kind = PhenKind::solid,
           .own = Positions{.fields = {vfField("p_K"), nodal("deltap_current"), nodal("S1_linha"), vfField("delta_S"),
                                       vfField("X_K"),
                                       FieldPosition{.role = "N_K", .label = "vfepsilonp_Kp1", .recordsNodes = true}},
                            .sets = {allHardening(0, 2)}},
           .odd = {.nameInMapLine = "WF_PhenPlast3",
                   .positionWithOwnSetLine = 7,
                   .ownSetLine = "Parameter is null - Par_KHar"}}) {}

bool WF_PhenPlast2::work(const Parameters&) {
  enum { p_K, deltap, S1_linha, delta_S, X_K, N_K };
  const auto fields = operands();
  if (!fields) return false;
  const auto at = [&](std::size_t position) { return (*fields)[position].values; };
  const auto increments = nodesOf((*fields)[deltap], 0);
  if (!increments || !checkHolds((*fields)[deltap], increments->entries())) return false;
  const auto plasticNodes = findPlasticNodes(at(deltap).first(increments->entries()));
  // With no plastic node there is nothing to correct, and the form succeeds before the remaining
  // fields are tested.
  if (plasticNodes.empty()) return true;

  const auto nodes = nodesOf((*fields)[S1_linha], 0);
  // back() is taken for the highest node, so the list has to ascend. Nodes 2 and 5 give 6, which
  // asks for 6 values of p_K and, at 6 components a node, 36 entries in each of the four fields
  // below.
  const std::size_t reached = plasticNodes.back() + 1;
  if (!nodes || !checkHolds((*fields)[p_K], reached)) return false;
  for (const std::size_t position : {S1_linha, delta_S, X_K, N_K}) {
    if (!checkHolds((*fields)[position], reached * nodes->dim)) return false;
  }

  const CorrectorFields values{at(p_K), at(deltap), at(S1_linha), at(delta_S), at(X_K), at(N_K)};
  if (correct(values, nodes->dim, plasticNodes)) return true;
  return fail("BREAK SIMULATION  -- LisPlas is not empty -- WF_PhenPlast2::computeWF");
}

// In this set pvar and pa are values 0 and 1, not 3 and 4 as in allHardening.
WF_PhenPlast3::WF_PhenPlast3()
    : PositionalForm({.name = "WF_PhenPlast3",
                      .kind = PhenKind::solid,
                      .own = Positions{.fields = {nodal("N_K"), nodal("deltap_current"), vfField("epsilonp_Kp1"),
                                                  vfField("epsilonp_n"), vfField("p_Kp1"), vfField("p_n"),
                                                  vfField("X_Kp1"), nodal("X_n")},
                                       .sets = {hardening({{" pvar = ", 0}, {",  pa = ", 1}})}}}) {}

bool WF_PhenPlast3::work(const Parameters&) {
  enum { N_K, deltap, epsp_Kp1, epsp_n, p_Kp1, p_n, X_Kp1, X_n };
  const auto fields = operands();
  if (!fields) return false;
  const Operands& f = *fields;
  const auto nodes = nodesOf(f[N_K], 0);
  if (!nodes) return false;
  for (const std::size_t position : {N_K, epsp_Kp1, X_Kp1, X_n}) {
    if (!checkHolds(f[position], nodes->entries())) return false;
  }
  // The remaining lengths follow by comparison: epsilonp_n must match epsilonp_Kp1, tested above,
  // and both p fields must match deltap, which needs one value a node.
  if (!checkHolds(f[deltap], nodes->count) || !checkSameLength(f[epsp_n], f[epsp_Kp1]) ||
      !checkSameLength(f[p_Kp1], f[deltap]) || !checkSameLength(f[p_n], f[deltap])) {
    return false;
  }

  // This replaces the whole of X_n, so updateState starts from 10.0 whatever the field held. It
  // stands after the checks, so a failed one leaves X_n as it was.
  std::ranges::fill(f[X_n].values, 10.0);
  updateState({f[N_K].values, f[deltap].values, f[epsp_Kp1].values, f[epsp_n].values, f[p_Kp1].values, f[p_n].values,
               f[X_Kp1].values, f[X_n].values},
              *nodes);
  return true;
}

}  // namespace trv
