// What the forms print and accept while they are built, and what they check before they compute.
#include <cmath>
#include <typeindex>

#include "components/group/Allocation.h"
#include "components/group/Combinations.h"
#include "components/group/Copies.h"
#include "components/group/Fills.h"
#include "components/group/GroupForms.h"
#include "components/group/Norms.h"
#include "components/group/Printing.h"
#include "components/group/Solvers.h"
#include "components/group/TimeSteps.h"

namespace trv {
namespace {

// One row of the table that drives the tests below: what a factory code has to make and how the
// made form traces itself. The type is compared with the typeid of the made object, the name goes
// into the expected banners and messages, and the number of labels is also the number of ids that
// a build is given.
struct Member {
  std::type_index type;
  std::string name;
  // What computeWF does on a linked form whose ready is "Yes": true means that it returns 0 and
  // prints the not-ready line, false that it returns 1 after the banner alone.
  bool needsReady;
  // Empty for the forms that ABuildTracesEachPosition skips, such as codes 16 and 17, whose traces
  // carry no role.
  Lines labels;  ///< Of the positions that are traced with their roles.
};

// Expands to the first two initializers of a Member: FORM(ZeroM) gives typeid(WF_gPhenZeroM),
// "WF_gPhenZeroM". Both come from one suffix, so class and name cannot drift apart. The bare comma
// rules out parentheses around the whole.
#define FORM(suffix) typeid(WF_gPhen##suffix), "WF_gPhen" #suffix

// These lists have to stay above the table. Objects of one file are constructed in the order of
// their definitions, and the table copies the lists while it is built.
const Lines fill{"gs"};
const Lines sum{"gs_0", "gs_1", "gs_2"};
const Lines product{"gs_0", "gs_1", "gs_2", "gs_3", "gs_4"};
// Positions 1 and 2 both print gs_n, so only the role at the end of the line tells them apart.
const Lines solver{"gs_K", "gs_n", "gs_n"};
const Lines intoK{"gs_K", "gs_n"};
const Lines intoKp1{"gs_Kp1", "gs_K"};
const Lines intoN{"gs_n", "gs_Kp1"};

const std::map<int, Member> members{
    {0, {FORM(CpteSizes), true, {}}},
    {1, {FORM(AllocGvf), true, {}}},
    {2, {FORM(DotProd), true, {}}},
    {3, {FORM(PrtGlbSt), true, {}}},
    {4, {FORM(ComputeDeltat), false, {}}},
    {5, {FORM(ZeroM), true, fill}},
    {6, {FORM(ZeroB), true, fill}},
    {7, {FORM(ZeroG), true, fill}},
    {8, {FORM(blasMvaxpy0), true, product}},
    {9, {FORM(Solver_UK), false, solver}},
    {10, {FORM(ZeroK), true, fill}},
    {11, {FORM(ZeroF), true, fill}},
    {12, {FORM(Atrib_Kn), false, {}}},
    {13, {FORM(Solver_CK), false, solver}},
    {14, {FORM(blasAddMat), true, sum}},
    {15, {FORM(blasAddVec0), true, sum}},
    {16, {FORM(Compute_errU), true, {}}},
    {17, {FORM(Compute_errC), true, {}}},
    {18, {FORM(Atrib_Kp1K), false, {}}},
    {19, {FORM(Atrib_nKp1), false, {}}},
    {20, {FORM(ComputeNewDeltat), false, {}}},
    {21, {FORM(AtribU_Kn), true, intoK}},
    {22, {FORM(AtribX_Kn), true, intoK}},
    {23, {FORM(Atribeps_Kn), true, intoK}},
    {24, {FORM(Atribp_Kn), true, intoK}},
    {25, {FORM(AtribC_Kn), true, intoK}},
    {26, {FORM(AtribU_Kp1K), true, intoKp1}},
    {27, {FORM(AtribC_Kp1K), true, intoKp1}},
    {28, {FORM(AtribU_nKp1), true, intoN}},
    {29, {FORM(AtribX_nKp1), true, intoN}},
    {30, {FORM(Atribeps_nKp1), true, intoN}},
    {31, {FORM(Atribp_nKp1), true, intoN}},
    {32, {FORM(AtribC_nKp1), true, intoN}},
    {33, {FORM(Solver_Cponto), false, solver}},
    {34, {FORM(blasAddVec1), true, sum}},
    {35, {FORM(blasAddVec2), true, sum}},
    {36, {FORM(blasMvaxpy1), true, product}},
};

TEST_F(GroupForms, EachCodeMakesItsClassWithItsBannerAndReadiness) {
  for (const auto& [code, member] : members) {
    SCOPED_TRACE(member.name);
    const auto form = link(make(code));
    // typeid of a reference to a polymorphic class gives the type of the object behind it, which
    // is what tells the forms apart here.
    const WeakForm& made = *form;
    EXPECT_EQ(member.type, typeid(made));
    EXPECT_EQ(form->linkCoupledData(), 1);

    Lines expected;
    // Codes 2 and 3 compute without a banner. For code 5 the line is 21 blanks and then
    // "--WF_gPhenZeroM::computeWF".
    if (code != 2 && code != 3) expected.push_back(std::string(21, ' ') + "--" + member.name + "::computeWF");
    if (member.needsReady) expected.push_back("WeakForm is not ready yet - " + member.name + "::computeWF");
    // It is this value that stops the forms that check ready: in AFormWithoutItsLinksFails the
    // same kind of unbuilt form, left as link made it, gets past that check and fails on its
    // missing field.
    form->ready = "Yes";
    EXPECT_EQ(form->computeWF(), member.needsReady ? 0 : 1);
    EXPECT_EQ(output.takeLines(), expected);
  }
}

TEST_F(GroupForms, ABuildTracesEachPosition) {
  // One vector serves every position, even those of matrix forms, because a build does not look at
  // the kind of a field; computeWF does.
  addVector(7, {1});
  for (const auto& [code, member] : members) {
    if (member.labels.empty()) continue;
    const std::size_t count = member.labels.size();
    // For code 14 this gives the banner, "sz = 3", "gs_0 = 7  -  r0", "gs_1 = 7  -  r1" and "gs_2
    // = 7  -  r2".
    Lines expected{"--" + member.name + "::buildWeakFormObject", concat("sz = ", count)};
    for (std::size_t i = 0; i < count; ++i) expected.push_back(concat(member.labels[i], " = 7  -  r", i));
    EXPECT_EQ(link(make(code))->buildWeakFormObject(ids(std::vector(count, 7))), 1);
    EXPECT_EQ(output.takeLines(), expected);
  }
}

TEST_F(GroupForms, BuildsOnOddData) {
  // Field 1 exists and field 9 does not. The named value 1.99 still has to find field 1 and print
  // "gs = 1", so a fraction is cut off and not rounded up to 2.
  addVector(1, {1});
  *named = 1.99;
  // The 1 marks the value as a name to look up instead of a literal, and no data has this name.
  const DataEntry unknown{"r", "nobody", 1};
  const std::string notFound = "Could not find systData - SystData::insertSysData";
  const struct {
    int code;
    DataTriple triple;
    // Not implied by the lines: code 13 with two entries and code 20 with none complain about the
    // size and still return 1.
    int result;
    Lines lines;  ///< After the banner. A line that ends in a dash and blanks goes on with the class and operation.
  } cases[] = {
      {11, {{"r", "named", 1}}, 1, {"sz = 1", "gs = 1  -  r"}},
      {11, {unknown}, 0, {"sz = 1", notFound, "Syst data is null -  "}},
      {11, ids({1, 1}), 0, {"sz = 2", "Data size is different from 1 -  "}},
      {11, ids({9}), 0, {"sz = 1", "gs = 9  -  r0", "gVectorField is null -  "}},
      {6, ids({9}), 0, {"sz = 1", "gs = 9  -  r0", "gVectorField is null -  "}},
      {15, ids({9, 1, 1}), 0, {"sz = 3", "gVectorField is null -  "}},
      {8, ids({9, 1, 1, 1, 1}), 0, {"sz = 5", "gs_0 = 9  -  r0", "gVectorField is null -  "}},
      {8, ids({1, 9, 1, 1, 1}), 0, {"sz = 5", "gs_0 = 1  -  r0", "gVectorField is null -  "}},
      {17, ids({1, 1, 9}), 1, {"sz = 3", "gs_0 = 1", "gs_1 = 1"}},
      {17, ids({1, 9}), 0, {"sz = 2", "gs_0 = 1", "gs_1 = 9", "gVectorField is null -  "}},
      {16, ids({1}), 0, {"sz = 1", "Data size is different from 2 -  "}},
      {13, ids({1, 1}), 1, {"sz = 2", "Data size is different from  -  "}},
      {13, ids({1, 9, 1}), 0, {"sz = 3", "gs_K = 1  -  r0", "gVectorField is null -  "}},
      {4, {{"r", "7"}, {"r", "named", 1}}, 1, {"sz = 2", "gs_n = 7", "gs_n = named"}},
      {4, {unknown, unknown}, 0, {"sz = 2", notFound, "Syst data is null A -  "}},
      {4, ids({1, 2, 3}), 1, {"sz = 3", "Data size is different from 2 -  "}},
      {20, {unknown, unknown}, 1, {"sz = 2"}},
      {20, {}, 1, {"sz = 0", "Data size is different from 2 -  "}},
      {12, {unknown}, 1, {}},
      {1, {}, 0, {"Allocation type is missing - "}},
      {1, ids({1}), 0, {"Allocation type is missing - "}},
      {1, {{"allocType", "2"}}, 0, {"Wrong value for allocType -  "}},
      {1, {{"allocType", "nobody", 1}}, 0, {notFound, "Syst data is null A -  "}},
      {1, {{"allocType", "named", 1}, unknown}, 1, {}},
      {1, {{"allocType", "0"}, unknown}, 0, {notFound, "Syst data is null B -  "}},
      {1, {{"allocType", "0"}, {"nonzeroEntries", "1"}}, 0, {"There is no globalState to allocate -  "}},
      {1, {{"allocType", "0"}, {"r", "9"}}, 0, {"Vector field is null A - "}},
      {1,
       {{"allocType", "1"}, {"nonzeroEntries", "-1"}},
       0,
       {"Negative value for nonzeroEntries -  WF_gPhenAllocGvf::buildWeakFormObject - n = -1"}},
      {2, ids({1, 1}), 0, {"Data size is different from 3 -  "}},
      {2, dotRoles(1, 9, 1), 0, {"gVectorField is null -  "}},
      {2, {{"Vector1", "1"}, {"vector2", "1"}, {"target", "1"}}, 0, {"Unknown data definition -  "}},
      {2,
       {{"vector1", "1"}, {"vector1", "1"}, {"target", "1"}},
       0,
       {"Missing data definition -  WF_gPhenDotProd::buildWeakFormObject - def = vector2"}},
      {3, {}, 0, {"Data size is different from 1 -  WF_gPhenPtrGlbSt::buildWeakFormObject"}},
      {3, ids({9}), 0, {"gVectorField is null -  WF_gPhenPtrGlbSt::buildWeakFormObject"}},
  };
  for (const auto& [code, triple, result, lines] : cases) {
    const std::string operation = members.at(code).name + "::buildWeakFormObject";
    Lines expected;
    if (code != 2 && code != 3) expected.push_back("--" + operation);
    // For code 11, "gVectorField is null -  " becomes "gVectorField is null -
    // WF_gPhenZeroF::buildWeakFormObject". The cases of code 3 are spelled out because that form
    // prints WF_gPhenPtrGlbSt, which is not its class name.
    for (const auto& line : lines) expected.push_back(line.ends_with(' ') ? line + operation : line);
    // back() needs a line to be there, so a case of code 2 or 3, which adds no banner, must list
    // at least one.
    EXPECT_EQ(link(make(code))->buildWeakFormObject(triple), result) << expected.back();
    EXPECT_EQ(output.takeLines(), expected);
  }
}

TEST_F(GroupForms, AFlaggedIdMustFitAnInt) {
  // Field 0 exists so that a wrapped id would be noticed: 4294967296 is 2 to the power 32, which
  // cut to 32 bits is 0 and would build without complaint.
  addVector(0, {1});
  for (const double value : {std::nan(""), 4294967296.0}) {
    *named = value;
    EXPECT_EQ(link(make(11))->buildWeakFormObject({{"r", "named", 1}}), 0);
    EXPECT_TRUE(lastLine().starts_with("value does not fit an integer"));
  }
}

TEST_F(GroupForms, AFormWithoutItsLinksFails) {
  const auto unbuilt = link(make(11));
  EXPECT_EQ(unbuilt->computeWF(), 0);
  EXPECT_EQ(lastLine(), "Vector field is null - WF_gPhenZeroF::computeWF");

  // Needs the group to hold no fields yet, and has to come before the reset below, which turns the
  // empty map into a null one.
  EXPECT_EQ(link(make(1))->buildWeakFormObject({{"allocType", "1"}}), 0);
  EXPECT_EQ(lastLine(), "Global state map is empty - WF_gPhenAllocGvf::buildWeakFormObject");

  group.gVectorFields.reset();
  EXPECT_EQ(run(0, {}), 0);
  EXPECT_EQ(lastLine(), "Global state map is null - WF_gPhenCpteSizes::computeWF");

  unbuilt->gPhen = nullptr;
  EXPECT_EQ(unbuilt->computeWF(), 0);
  EXPECT_EQ(lastLine(), "gPhen is null - WF_gPhenZeroF::computeWF");
  // Without its gPhen the form cannot reach any field, and the build reports this with the same
  // line as an id that does not exist.
  EXPECT_EQ(unbuilt->buildWeakFormObject(ids({1})), 0);
  EXPECT_EQ(lastLine(), "gVectorField is null -  WF_gPhenZeroF::buildWeakFormObject");
}

TEST_F(GroupForms, OnlySolverFormsPrintTheirSimulationData) {
  // The values come back as raw text: "2e0" is not turned into a number, and "nobody" is not
  // looked up although it is flagged as a name.
  DataTriple triple{{"a", "1"}, {"b", "2e0"}, {"c", "nobody", 1}, {"d", "word"}};
  const std::string banner = "--WF_gPhenSolver_CK::setSimulationData";
  EXPECT_EQ(make(11)->setSimulationData(triple), 1);
  EXPECT_EQ(make(13)->setSimulationData(triple), 1);
  EXPECT_EQ(output.takeLines(), (Lines{banner, "  sz = 4", "  df0 = a,  dt0 = 1", "  df1 = b,  dt1 = 2e0",
                                       "  df2 = c,  dt2 = nobody", "  df3 = d,  dt3 = word"}));
  // With three entries the pairs are no longer listed and a complaint takes their place, but the
  // result stays 1.
  triple.pop_back();
  EXPECT_EQ(make(13)->setSimulationData(triple), 1);
  EXPECT_EQ(output.takeLines(),
            (Lines{banner, "  sz = 3", "Data size is different from  -  WF_gPhenSolver_CK::setSimulationData"}));
}

TEST_F(GroupForms, EachSolverCodeMakesItsClass) {
  // The position in this array is the code given to buildSolver, so the order matters.
  const std::type_index types[] = {typeid(Solver), typeid(Solver_Cponto), typeid(Solver_CK), typeid(Solver_UK)};
  for (int code = 0; const auto& type : types) {
    const auto made = componentFactory::getInstance().buildSolver(code++);
    const Solver& solver = *made;
    EXPECT_EQ(type, typeid(solver));
  }
  // Uses none of the solvers made above, yet the trace names Solver_CK.
  EXPECT_EQ(solveSystem(nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(lastLine(), "-- Solver_CK::solveSystem");
}

}  // namespace
}  // namespace trv
