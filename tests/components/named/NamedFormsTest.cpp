/*
 * Drives the forms that take their data by role name over a small group of hand-made fields, and
 * checks the fields, return values and printed lines they leave. Most tests pair a maker with a
 * triple; run() builds the form, drops what the build printed and computes, so captured output
 * belongs to computing alone. Fields are shared through the group: a form reads what earlier ones
 * stored, which is why sizes come before creation and creation before assignment. Sums run over
 * all processes, so expected totals scale with worldSize().
 */
#include <cmath>

#include "components/group/TestGroup.h"
#include "components/named/WF_AtribValSclr.h"
#include "components/named/WF_AtribValVctr.h"
#include "components/named/WF_ComputeVFSizes.h"
#include "components/named/WF_CreateInitializeMtrx.h"
#include "components/named/WF_CreateInitializeSclr.h"
#include "components/named/WF_CreateInitializeVctr.h"
#include "components/named/WF_OperationMatVecProd.h"
#include "components/named/WF_OperationVctr2Norm.h"
#include "components/named/WF_OperationVctrDotPrdct.h"
#include "components/named/WF_PrintMtrx.h"
#include "components/named/WF_PrintSclr.h"
#include "support/Print.h"

namespace trv {
namespace {

// Each constant is a maker: calling it gives a new, unlinked form, and the tables below store it
// as a WeakForm::Maker.
constexpr auto sizes = WeakForm::make<WF_ComputeVFSizes>;
constexpr auto createMatrix = WeakForm::make<WF_CreateInitializeMtrx>;
constexpr auto createScalar = WeakForm::make<WF_CreateInitializeSclr>;
constexpr auto createVector = WeakForm::make<WF_CreateInitializeVctr>;
constexpr auto assignScalar = WeakForm::make<WF_AtribValSclr>;
constexpr auto assignVector = WeakForm::make<WF_AtribValVctr>;
constexpr auto multiply = WeakForm::make<WF_OperationMatVecProd>;
constexpr auto dot = WeakForm::make<WF_OperationVctrDotPrdct>;
constexpr auto norm = WeakForm::make<WF_OperationVctr2Norm>;
constexpr auto printScalar = WeakForm::make<WF_PrintSclr>;
constexpr auto printMatrix = WeakForm::make<WF_PrintMtrx>;

// The roles are listed in another order than the parameters, since these forms find their data by
// role and not by position.
DataTriple productOf(int matrix, int vector, int result, int typMult = 1) {
  return {{"typMult", concat(typMult)},
          {"vectorRes", concat(result)},
          {"vector", concat(vector)},
          {"matrix", concat(matrix)}};
}

DataTriple dotOf(int vector1, int vector2, int target) {
  return {{"dotPrd", concat(target)}, {"vector2", concat(vector2)}, {"vector1", concat(vector1)}};
}

// The target is written with a fraction, so 3 becomes "3.9e0". The form must truncate this to
// field 3; rounding would pick field 4.
DataTriple normOf(int vector, int target) { return {{"vector", concat(vector)}, {"norm", concat(target, ".9e0")}}; }

class NamedForms : public TestGroup {
 protected:
  // A failed build is only recorded as a test failure and computing still runs, so the returned
  // value is always that of computeWF.
  int run(WeakForm::Maker make, const DataTriple& triple) { return build(make(), triple)->computeWF(); }
};

// One pass in the order the forms depend on each other. The declared fields have owners but
// neither size nor storage, so creation would be refused if the sizes were not computed first.
TEST_F(NamedForms, WorkAGroupFromSizesToPrinting) {
  declare<gVectorField_sMatrix>(0, 2, 2);
  declare<gVectorField_Vector>(1, 2);
  declare<gVectorField_Vector>(2, 2);
  declare<gVectorField_Scalar>(3, 1);
  ASSERT_EQ(run(sizes, {}), 1);
  ASSERT_EQ(run(createMatrix, {{"matrix", "0"}, {"NumNonZero", "2"}, {"initValue", "1.5e0"}}), 1);
  ASSERT_EQ(run(createVector, {{"vector", "1"}, {"initValue", "7e0"}}), 1);
  ASSERT_EQ(run(createVector, {{"vector", "2"}, {"initValue", "7e0"}}), 1);
  // For a scalar field initValue is the number of entries, not their value: 3.7 is truncated to 3,
  // which is why three values are read back below.
  ASSERT_EQ(run(createScalar, {{"scalar", "3"}, {"initValue", "3.7e0"}}), 1);
  EXPECT_EQ(values(2), (Values{7, 7}));

  *named = 0.5;
  // The flag 1 makes "named" a system-data name, so vector 1 becomes {0.5, 0.5}. The products and
  // the dot product below rest on these values.
  ASSERT_EQ(run(assignVector, {{"value", "named", 1}, {"vector", "1"}}), 1);
  // The role "value" occurs twice and the later one wins, so the entries become -2 and not 1.
  ASSERT_EQ(run(assignScalar, {{"value", "1e0"}, {"scalar", "3"}, {"value", "-2e0"}}), 1);
  EXPECT_EQ(values(3), (Values{-2, -2, -2}));

  // The result held {7, 7} before, so the zeros also show that a product replaces its target
  // instead of adding to it.
  ASSERT_EQ(run(multiply, productOf(0, 1, 2)), 1);
  EXPECT_EQ(values(2), (Values{0, 0})) << "a new matrix stores nothing";

  // None of these forms stores an entry.
  auto& assembly = *matrix(0).smtrx_S;
  EXPECT_EQ(Values(assembly.values().begin(), assembly.values().end()), Values(4, 1.5));
  // The rows become {2, 4} and {0, 8}. With {0.5, 0.5} the product is 1 + 2 = 3 and 0 + 4 = 4, but
  // only once storeDynMat has passed the entries on to the other form of the matrix.
  assembly.storeEntry(0, 0, 2, 0);
  assembly.storeEntry(0, 1, 4, 0);
  assembly.storeEntry(1, 1, 8, 0);
  matrix(0).smtrx->storeDynMat(&assembly);
  ASSERT_EQ(run(multiply, productOf(0, 1, 2)), 1);
  EXPECT_EQ(values(2), (Values{3, 4}));

  // Each process contributes 0.5 * 3 + 0.5 * 4 = 3.5. Only the first entry of the target is
  // written; the other two keep the -2 assigned earlier.
  ASSERT_EQ(run(dot, dotOf(1, 2, 3)), 1);
  EXPECT_EQ(values(3), (Values{3.5 * worldSize(), -2, -2}));
  // The norm of {3, 4} is 5 on each process and these are added up, so two processes give 10.
  ASSERT_EQ(run(norm, normOf(2, 3)), 1);
  EXPECT_DOUBLE_EQ(values(3)[0], 5 * worldSize());

  // Printing a matrix succeeds without output, whereas a scalar field gives a heading and a line
  // for each entry.
  ASSERT_EQ(run(printMatrix, {{"matrix", "0"}}), 1);
  EXPECT_EQ(output.take(), "");
  ASSERT_EQ(run(printScalar, {{"scalar", "3"}}), 1);
  EXPECT_EQ(output.takeLines(), (Lines{"Scalar field gs = 3: ", concat("        value[0] = ", 5 * worldSize()),
                                       "        value[1] = -2", "        value[2] = -2"}));
}

// The last process names a target without storage while the others name a good one. It must still
// take part in the sum, or the others would wait for it forever. With a single process only the
// refusal itself is checked.
TEST_F(NamedForms, ASumRefusedOnOneProcessLeavesNoneWaiting) {
  const bool refused = worldRank() == worldSize() - 1;
  const int target = refused ? 3 : 2;
  addVector(1, {3, 4});
  declare<gVectorField_Scalar>(3, 1);
  const struct {
    WeakForm::Maker make;
    DataTriple triple;
    std::string line;
  } cases[] = {
      {dot, dotOf(1, 1, target), "scalar is not allocated - WF_OperationVctrDotPrdct::computeQtty"},
      {norm, normOf(1, target), "designated scalar field has incorrect size - WF_OperationVctr2Norm::computeWF"},
  };
  for (const auto& [make, triple, line] : cases) {
    // Field 2 is made anew for each case, so that a NaN left by the dot product cannot pass for
    // the result of the norm.
    addScalar(2, {-1});
    EXPECT_EQ(run(make, triple), refused ? 0 : 1) << line;
    EXPECT_EQ(output.takeLines(), refused ? Lines{line} : Lines{});
    if (!refused) {
      // Adding NaN to anything gives NaN, so one refusing process makes the total unusable on all
      // the others, which themselves return 1.
      EXPECT_TRUE(std::isnan(values(2)[0])) << "the sum holds the refusal: " << line;
    }
  }

  // The processes are still in step: 9 + 16 on each.
  EXPECT_EQ(run(dot, dotOf(1, 1, 2)), 1);
  EXPECT_EQ(values(2), Values{25.0 * worldSize()});
}

// Field 0 is given values that the test owns. Afterwards the field must read 5 while the test's
// vector keeps 1 and 2, so the assignment must not write into that vector.
TEST_F(NamedForms, AssigningLeavesBorrowedValuesAlone) {
  addScalar(0, {0, 0});
  Values borrowed{1, 2};
  group.assignSclrF(0, borrowed);
  EXPECT_EQ(run(assignScalar, {{"scalar", "0"}, {"value", "5e0"}}), 1);
  EXPECT_EQ(values(0), (Values{5, 5}));
  EXPECT_EQ(borrowed, (Values{1, 2}));
}

TEST_F(NamedForms, RefusedBuilds) {
  *named = std::nan("");
  // These builds fail for a missing entry, a role in the wrong case, a name that the system data
  // lack, or an id that no int can hold, such as NaN or 1e10.
  const struct {
    WeakForm::Maker make;
    DataTriple triple;
    std::string start;  ///< Of the last line.
  } cases[] = {
      {multiply, dotOf(1, 2, 3), "Data size smaller than needed WF_OperationMatVecProd::buildWeakFormObject - sz = 3"},
      {printScalar,
       {{"Scalar", "1"}},
       "No match for data definition - WF_PrintSclr::buildWeakFormObject - def = Scalar"},
      {printScalar, {{"scalar", "nobody", 1}}, "Syst data is null -  WF_PrintSclr::buildWeakFormObject"},
      {assignVector, {{"vector", "1"}, {"value", "nobody", 1}}, "Syst data is null -  WF_AtribValVctr"},
      {printScalar, {{"scalar", "named", 1}}, "value does not fit an integer"},
      {norm, {{"vector", "1"}, {"norm", "1e10"}}, "value does not fit an integer"},
  };
  for (const auto& [make, triple, start] : cases) {
    // This calls link() and not build(), because build() expects success and would drop the lines
    // to be checked.
    EXPECT_EQ(link(make())->buildWeakFormObject(triple), 0) << start;
    const Lines lines = output.takeLines();
    ASSERT_FALSE(lines.empty()) << start;
    EXPECT_TRUE(lines.back().starts_with(start)) << lines.back();
  }
}

// Fields 0 to 3 have storage, 4 to 6 are only declared, and 7 and 9 do not exist. Every triple
// here builds; the ids are judged only when the form computes.
TEST_F(NamedForms, ARefusalSaysWhyAndChangesNothing) {
  addScalar(0, {9});
  addVector(1, {1, 2});
  addVector(2, {3, 4, 5});
  addMatrix(3, {{1, 2}, {0, 4}});
  declare<gVectorField_Scalar>(4, 1);
  declare<gVectorField_Vector>(5, 2);
  declare<gVectorField_sMatrix>(6, 2, 2);
  const auto missing = [](const char* what) {
    return concat("designated ", what, " does not exist - WF_OperationMatVecProd::computeWF");
  };
  const struct {
    WeakForm::Maker make;
    DataTriple triple;
    std::string line;
  } cases[] = {
      {dot, dotOf(5, -1, 7), "WeakForm has wrong data - WF_OperationVctrDotPrdct::computeWF - globalState = 5"},
      {dot, dotOf(1, 9, 0),
       "the group has no such vector field - WF_OperationVctrDotPrdct::computeWF - globalState = 9"},
      {dot, dotOf(1, 1, 1),
       "the group has no such scalar field - WF_OperationVctrDotPrdct::computeWF - globalState = 1"},
      {dot, dotOf(1, 1, 4), "scalar is not allocated - WF_OperationVctrDotPrdct::computeQtty"},
      {dot, dotOf(1, 5, 0), "null vector in blas - 2 - BlasOperator<GSL>::vctrDotProd"},
      {dot, dotOf(1, 2, 0), "Size of gVectorField is different - BlasOperator<GSL>::vctrDotProd"},
      {norm, normOf(3, 0), "the group has no such vector field - WF_OperationVctr2Norm::computeWF - globalState = 3"},
      {norm, normOf(1, 9), "designated vector field does not exist - WF_OperationVctr2Norm::computeWF"},
      {norm, normOf(1, 4), "designated scalar field has incorrect size - WF_OperationVctr2Norm::computeWF"},
      {norm, normOf(5, 0), "null vector in blas - 3 - BlasOperator<GSL>::vctr2Norm"},
      {multiply, productOf(9, 1, 2), missing("gvectorfield (0)")},
      {multiply, productOf(6, 1, 2), missing("matrix")},
      {multiply, productOf(3, 9, 2), missing("gvectorfield (1)")},
      {multiply, productOf(3, 5, 2), missing("vector (0)")},
      {multiply, productOf(3, 1, 9), missing("gvectorfield (2)")},
      {multiply, productOf(3, 1, 5), missing("vector (1)")},
      {multiply, productOf(1, 1, 2),
       "the group has no such matrix field - WF_OperationMatVecProd::computeWF - globalState = 1"},
      {multiply, productOf(3, 1, 2, 0),
       "matVec multiplication has vector with incompatible size - sparseMatrix<GSL>::storeMultVect"},
      {createScalar,
       {{"scalar", "0"}, {"initValue", "1e10"}},
       "value does not fit an integer - WF_CreateInitializeSclr::computeWF - initValue = 1e+10"},
      {createScalar,
       {{"scalar", "1"}, {"initValue", "1e0"}},
       "there is no scalar field to allocate - gPhenomenon::allocScalar"},
      {createVector, {{"vector", "5"}, {"initValue", "1e0"}}, "returning null size - gPhenomenon::allocVector"},
      {createMatrix,
       {{"matrix", "6"}, {"NumNonZero", "1"}, {"initValue", "1e0"}},
       "returning null size - gPhenomenon::allocSmatrix"},
      {assignScalar, {{"scalar", "4"}, {"value", "1e0"}}, "scalar with incorrect size to assign - gPhen "},
      {assignScalar, {{"scalar", "1"}, {"value", "1e0"}}, "null scalar to assign - gPhen "},
      {assignVector, {{"vector", "5"}, {"value", "1e0"}}, "there is no vector to operate on - assignVctr - gPhen"},
      {printScalar, {{"scalar", "4"}}, "scalar does not exist - gPhenomenon::printSclrF - gs = 4"},
      {printMatrix, {{"matrix", "-1"}}, "WeakForm has wrong data - WF_PrintMtrx::computeWF - globalState = -1"},
  };
  // The snapshot covers all fields, not just the target, so a form that touches an operand before
  // refusing is caught too.
  const auto before = allValues();
  for (const auto& [make, triple, line] : cases) {
    EXPECT_EQ(run(make, triple), 0) << line;
    EXPECT_EQ(output.takeLines(), Lines{line});
    // This stops the test at the first change, since all later cases are compared with the same
    // snapshot.
    ASSERT_EQ(allValues(), before) << line;
  }
}

// After the second change the printer lacks both readiness and a group, and the line about
// readiness shows that this is tested first. The last call has a group, but one without fields,
// and computing sizes refuses that as well.
TEST_F(NamedForms, NeedReadinessAndAGroup) {
  const auto printer = build(printScalar(), {{"scalar", "0"}});
  printer->gPhen = nullptr;
  EXPECT_EQ(printer->computeWF(), 0);
  printer->ready = " ";
  EXPECT_EQ(printer->computeWF(), 0);
  EXPECT_EQ(sizes()->computeWF(), 0);
  EXPECT_EQ(link(sizes())->computeWF(), 0);
  EXPECT_EQ(output.takeLines(),
            (Lines{"gPhen is null - WF_PrintSclr::computeWF", "WeakForm is not ready yet - WF_PrintSclr::computeWF",
                   "gPhen is null - WF_ComputeVFSizes::computeQtty",
                   "computing sizes failed - WF_ComputeVFSizes::computeQtty"}));
}

TEST_F(NamedForms, OnlyAssignmentsAndPrintsLeaveSimulationDataToTheBase) {
  // These forms accept simulation data without a word; those in the second loop reach the base
  // class, which prints one line for each of the four.
  for (const auto make : {sizes, createMatrix, createScalar, createVector, multiply, dot, norm}) {
    EXPECT_EQ(make()->setSimulationData({}), 1);
  }
  EXPECT_EQ(output.take(), "");
  for (const auto make : {assignScalar, assignVector, printScalar, printMatrix}) {
    EXPECT_EQ(make()->setSimulationData({}), 1);
  }
  EXPECT_EQ(output.takeLines(), Lines(4, "this is the base class - WeakForm::setSimulationData"));
}

}  // namespace
}  // namespace trv
