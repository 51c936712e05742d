/*
 * Describes the solid's elastic forms as position tables and runs those that compute. A work
 * method gets its fields from operands(), own ones before coupled ones, and its parameters as one
 * flat list in the order of the sets. It checks the lengths before it calls the functions of
 * Elasticity, which index without a test, and writes no field if a check fails. The indices in
 * work have to follow each change to a table.
 */
#include "components/phenomenon/solid/ElasticForms.h"

#include <algorithm>
#include <array>

#include "algebra/BlasOperator.h"
#include "components/phenomenon/solid/Elasticity.h"
#include "model/PhenParameter.h"
#include "support/Print.h"

namespace trv {
namespace {

constexpr PhenKind solid = PhenKind::solid;
const FieldPosition stiffness{"K", "KKK"};
const FieldPosition force{"F", "FFF"};

/// A field whose nodes the form records.
FieldPosition nodal(const char* role, const char* storageName) {
  return {.role = role, .storageName = storageName, .recordsNodes = true};
}

// lambda is value 0 of the set and mu value 1. The work methods read them as parameters 0 and 1,
// so this set has to come first in the table.
SetPositions lameConstants(std::string_view idLabel, std::string_view tag, std::string_view lambdaLabel = "plam = ") {
  return {idLabel, tag, "Elastic:", {{lambdaLabel, 0}, {",  pmu = ", 1}}};
}

void printVector(std::string_view heading, const GslVector& vector) {
  printLine(heading);
  BlasOperator<GSL>::vctrPrint(vector);
}

}  // namespace

WF_PhenComputeK::WF_PhenComputeK()
    : PositionalForm(
          {.name = "WF_PhenComputeK", .kind = solid, .own = Positions{{stiffness}}, .odd = {.countInSizeLine = 2}}) {}

WF_PhenComputeF1::WF_PhenComputeF1() : PositionalForm({"WF_PhenComputeF1", solid, {{force}}}) {}

WF_PhenComputeF3::WF_PhenComputeF3()
    : PositionalForm(
          {.name = "WF_PhenComputeF3",
           .kind = solid,
           .own = Positions{.fields = {force, {"epsilonp_K"}}, .sets = {{"cd2", "Elas --", "Elastic:", {{" pmu = "}}}}},
           .odd = {.countInSizeLine = 2}}) {}

WF_PhenComputeGradientU::WF_PhenComputeGradientU()
    : PositionalForm({"WF_PhenComputeGradientU", solid, {.fields = {{"U_K"}, {"Gr"}}}}) {}

WF_PhenIBC_KF::WF_PhenIBC_KF() : PositionalForm({"WF_PhenIBC_KF", solid, {{stiffness, force}}}) {}

// Some of its lines carry the name WF_PhenComputeSq, so that name in the log may mean this form.
WF_PhenComputeSigma::WF_PhenComputeSigma()
    : PositionalForm({.name = "WF_PhenComputeSigma",
                      .kind = solid,
                      .own = Positions{.fields = {nodal("U_K", "Sq"), nodal("Gr", "Sigma_K"), nodal("sigma_K", "C_K")},
                                       .sets = {lameConstants("cd2", "Elas --")}},
                      .odd = {.nameInMapLine = "WF_PhenComputeSq", .nameInFieldLines = "WF_PhenComputeSq"}}) {}

bool WF_PhenComputeSigma::work(const Parameters& parameters) {
  const auto fields = operands();
  if (!fields) return false;
  const Operand& strain = (*fields)[0];
  const Operand& stress = (*fields)[2];
  printLine("szeps = ", strain.size, ",   szsig = ", stress.size);
  const auto nodes = nodesOf(stress, normalComponents);
  if (!nodes) return false;
  // The 2 mu term runs over strain.size entries, the lambda term up to the last node's normal
  // components. With 4 nodes of 6 components these end at 3 * 6 + 3 = 21, so a strain size of 18
  // still needs 21 entries in both vectors.
  const std::size_t needed = std::max(strain.size, nodes->endOfNormals());
  if (!checkHolds(strain, needed) || !checkHolds(stress, needed)) return false;

  // In separate vectors, with lambda 1 and mu 0.5, the first strains 0, 2, 4 have the trace 6 and
  // give the stresses 6, 8, 10.
  for (std::size_t j = 0; j < strain.size; ++j) strain.values[j] = 2.0 * static_cast<double>(j);
  computeStress(strain.values, strain.size, *nodes, {parameters[0], parameters[1]}, stress.values);
  return true;
}

WF_PhenComputeTrace::WF_PhenComputeTrace()
    : PositionalForm({"WF_PhenComputeTrace",
                      solid,
                      {.fields = {{.role = "tr_sigma", .storageName = "tr_Sigma"}, nodal("sigma_K", "Sigma_K")}}}) {}

bool WF_PhenComputeTrace::work(const Parameters&) {
  const auto fields = operands();
  if (!fields) return false;
  const Operand& trace = (*fields)[0];
  const Operand& stress = (*fields)[1];
  const auto nodes = nodesOf(stress, normalComponents);
  // The trace takes one value a node, while the stress has to reach the last node's normal
  // components; hence the two bounds.
  if (!nodes || !checkHolds(trace, nodes->count) || !checkHolds(stress, nodes->endOfNormals())) return false;

  computeTrace(stress.values, *nodes, trace.values);
  return true;
}

// The sets follow one another in the flat list: lambda and mu are parameters 0 and 1, pe is 2 and
// pC0 is 3.
WF_PhenComputeSq::WF_PhenComputeSq()
    : PositionalForm(
          {.name = "WF_PhenComputeSq",
           .kind = solid,
           .own = Positions{.fields = {nodal("Sq", "Sq"), nodal("sigma_K", "Sigma_K")},
                            .sets = {lameConstants("cd1", "Par_Elas --")}},
           .coupled = Coupling{.positions = Positions{.fields = {nodal("C_K", "C_K")},
                                                      .sets = {{"cd2", "Par_Acop --", "AMechanical:", {{"pe = "}}},
                                                               {"cd3", "Par_Diff --", "Diffusion:", {{"pC0 = "}}}},
                                                      .wording = Positions::Wording::allB,
                                                      .listing = Positions::Listing::allNamesThenAllValues},
                               .idIsLiteral = true}}) {}

bool WF_PhenComputeSq::work(const Parameters& parameters) {
  const auto fields = operands();
  if (!fields) return false;
  const Operand& Sq = (*fields)[0];
  const Operand& stress = (*fields)[1];
  const Operand& concentration = (*fields)[2];
  const auto stressNodes = nodesOf(Sq, normalComponents);
  // A failed first lookup leaves this empty too, so the test of nodes below covers both before
  // stressNodes is used.
  const auto nodes = stressNodes ? nodesOf(concentration, 0) : std::nullopt;
  // Sq is stepped by its own dim but over the concentration's nodes, so the bound joins the two in
  // one Nodes. The stress must match Sq in length because it is copied entry by entry.
  if (!nodes || !checkHolds(Sq, Nodes{nodes->count, stressNodes->dim}.endOfNormals()) || !checkSameLength(stress, Sq) ||
      !checkHolds(concentration, std::max(concentration.size, nodes->endOfNormals()))) {
    return false;
  }

  const double modulus = swellingModulus(parameters[2], {parameters[0], parameters[1]});
  // c0 has to come off before the next call scales the field by -modulus. Both steps change the
  // coupled field in place, so a repeated run needs new concentrations.
  subtractReference(concentration.values.first(concentration.size), parameters[3]);
  computeSwellingStress(stress.values, concentration.values, *nodes, modulus, stressNodes->dim, Sq.values);
  return true;
}

WF_PhenComputeF2::WF_PhenComputeF2()
    : PositionalForm(
          {.name = "WF_PhenComputeF2",
           .kind = solid,
           .own = Positions{.fields = {force}, .sets = {lameConstants("cd1", "Elas --", ", plam = ")}},
           .coupled = Coupling{.positions = Positions{.fields = {{.role = "C_K", .storageName = "Sigma_K"}},
                                                      .sets = {{"cd2", "Acop --", "AMechanical", {{", pe = "}}},
                                                               {"cd3", "DIFF--", "Diffusion", {{",  pc0 = "}}}},
                                                      .listing = Positions::Listing::eachOnceBound},
                               .idIsLiteral = true},
           .odd = {.testsFieldMap = false}}) {}

bool WF_PhenComputeF2::work(const Parameters& parameters) {
  // Nine bounds the whole addition, however long the fields are: addSwellingForce stops after the
  // nine concentrations it is given.
  constexpr std::size_t entries = 9;
  const double modulus = swellingModulus(parameters[2], {parameters[0], parameters[1]});
  // Printed before the fields are fetched, so the line appears even when the form then fails.
  printLine("t = e * (3 * lambda + 2 * mu) = ", modulus);
  const auto fields = operands();
  if (!fields) return false;
  const Operand& forces = (*fields)[0];
  const Operand& concentration = (*fields)[1];
  if (!checkHolds(forces, entries) || !checkHolds(concentration, entries)) return false;

  printVector("F:", forces.vector);
  printVector("C_K", concentration.vector);
  // With c0 1 and modulus 6, a concentration of 3 becomes 2 here and adds 12 to its force below.
  subtractReference(concentration.values.first(entries), parameters[3]);
  printVector("C_K -----", concentration.vector);
  addSwellingForce(concentration.values.first(entries), modulus, forces.values);
  printVector("F -----", forces.vector);

  // The labels pair by index with the parameter sets, the own one first and the two coupled ones
  // after it. Reordering the tables means reordering these.
  constexpr std::array labels{"strElasdef = ", "strAMecdef = ", "strDiffdef = "};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const PhenParameter& set = parameterSet(i);
    printLine(labels[i], set.name);
    listNamesAndValues(set);
  }
  return true;
}

}  // namespace trv
