/*
 * Fills the position tables from which PositionalForm binds and prints the diffusion's terms. A
 * table lists fields and then parameter sets; where a term draws on another phenomenon, a Coupling
 * brings a second table. No form here overrides work, so a change of behaviour means a change of
 * table. Entries are matched by place, so moving a line binds another entry to a role.
 */
#include "components/phenomenon/diffusion/DiffusionForms.h"

namespace trv {
namespace {

constexpr PhenKind diffusion = PhenKind::diffusion;

// The listing keeps its default; of the options, the wording alone is fixed here.
Positions positions(std::vector<FieldPosition> fields, std::vector<SetPositions> sets = {}) {
  return {std::move(fields), std::move(sets), Positions::Wording::allA};
}

// The id label is an argument because this set is cd2 in B2 and B4 but cd1 in B3.
SetPositions coefficientD(std::string_view idLabel, std::string_view tag) {
  return {idLabel, tag, "Diffusion:", {{" pD = "}}};
}

}  // namespace

WF_PhenComputeB2::WF_PhenComputeB2()
    : PositionalForm({"WF_PhenComputeB2", diffusion, positions({vfField("B")}, {coefficientD("cd2", "Diff --")})}) {}

// The numbers after the labels are offsets in the set: pe is value 0 and palp value 1. The
// coupling adds a set and no field.
WF_PhenComputeB3::WF_PhenComputeB3()
    : PositionalForm(
          {.name = "WF_PhenComputeB3",
           .kind = diffusion,
           .own = positions({vfField("B"), vfField("C_n")},
                            {coefficientD("cd1", "Par_Diff --"),
                             {"cd2", "Par_Acop --", "AMechanical:", {{" pe = ", 0}, {",  palp = ", 1}}}}),
           .coupled = Coupling{
               .positions = positions({}, {{"cd3", "Par_Elas --", "Elastic:", {{" plam = ", 0}, {",  pmu = ", 1}}}}),
               .traceIndent = ""}}) {}

WF_PhenComputeB4::WF_PhenComputeB4()
    : PositionalForm(
          {.name = "WF_PhenComputeB4",
           .kind = diffusion,
           .own =
               positions({{.role = "B", .label = "vftr_sigma"}},
                         {{"cd1", "Par_Acop --", "AMechanical:", {{" palp = "}}}, coefficientD("cd2", "Par_Diff --")}),
           .coupled = Coupling{.positions = positions({vfField("tr_sigma")}), .operation = "buildWeakFormObject"}}) {}

WF_PhenComputeG::WF_PhenComputeG()
    : PositionalForm({"WF_PhenComputeG", diffusion, positions({{.role = "G", .label = "vftr_sigma"}})}) {}

// There are no own positions: both fields belong to the coupled phenomenon.
WF_PhenComputeGradientUn::WF_PhenComputeGradientUn()
    : PositionalForm({.name = "WF_PhenComputeGradientUn",
                      .kind = diffusion,
                      .coupled = Coupling{positions({vfField("tr_sigma"), vfField("U_n")})}}) {}

WF_PhenComputeM::WF_PhenComputeM()
    : PositionalForm({.name = "WF_PhenComputeM",
                      .kind = diffusion,
                      .own = positions({vfField("M")}),
                      .odd = {.countInSizeLine = 2}}) {}

WF_PhenIBC_MG::WF_PhenIBC_MG()
    : PositionalForm({"WF_PhenIBC_MG", diffusion, positions({vfField("M"), vfField("G")})}) {}

WF_PhenIBC_MG1::WF_PhenIBC_MG1()
    : PositionalForm({"WF_PhenIBC_MG1", diffusion, positions({vfField("M"), vfField("G")})}) {}

}  // namespace trv
