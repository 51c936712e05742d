// What the forms do to the fields.
#include <cmath>

#include "components/group/GroupForms.h"

namespace trv {
namespace {

// Code 0 computes the sizes that code 1 needs, so the order of the runs is the point: allocating
// first fails, then sizing makes both kinds of allocation possible. With allocType 0 only the
// listed fields 2 and 3 get storage; with allocType 1 every declared field does.
TEST_F(GroupForms, SizeAndAllocate) {
  declare<gVectorField_Scalar>(1, 2);
  declare<gVectorField_Vector>(2, 3);
  declare<gVectorField_sMatrix>(3, 4, 5);
  EXPECT_EQ(run(1, {{"allocType", "1"}}), 0);
  EXPECT_EQ(lastLine(), "Global state size is null - WF_gPhenAllocGvf::computeWF");

  ASSERT_EQ(run(0, {}), 1);
  ASSERT_EQ(run(1, {{"allocType", "0"}, {"id", "2"}, {"id", "3"}}), 1);
  EXPECT_EQ(values(1), Values{});
  EXPECT_EQ(values(2), Values(3, 0.0));
  // Without nonzeroEntries the matrix exists but has no room for an entry.
  EXPECT_EQ(matrix(3).smtrx_S->capacity(), 0U);

  // Puts 8 into vector 2, so that the zeros expected below prove that a second allocation starts
  // afresh.
  group.assignVctrF(2, 8.0);
  ASSERT_EQ(run(1, {{"allocType", "1"}, {"nonzeroEntries", "3", 1}}), 1);
  EXPECT_EQ(values(1), Values(2, 0.0));
  EXPECT_EQ(values(2), Values(3, 0.0));
  EXPECT_EQ(dense(3), Rows(4, Values(5, 0.0)));
  // Room is counted by row: 4 rows times 3 nonzeroEntries makes 12. The 5 columns play no part.
  EXPECT_EQ(matrix(3).smtrx_S->capacity(), 12U);

  (*group.gVectorFields)[4] = std::make_unique<gVectorField_Vector>();  // has no owner
  // One field whose size cannot be computed fails the whole run, although the other three are in
  // order.
  EXPECT_EQ(run(0, {}), 0);
  EXPECT_EQ(lastLine(), "Computation of global states sizes failed  - WF_gPhenCpteSizes::computeWF");
}

TEST_F(GroupForms, RefusedAllocations) {
  // Looks at the last two lines: the reason, and then the general failure line that has to follow
  // it. A failed ASSERT leaves only this lambda, so the refusals after it are still tried; it also
  // keeps size() - 2 from wrapping around.
  const auto expectRefusal = [&](const std::string& start) {
    // The largest int matters only to the matrix that is to run out of memory: 1000 rows times
    // 2147483647 entries is about 2e12.
    EXPECT_EQ(run(1, {{"allocType", "1"}, {"nonzeroEntries", "2147483647"}}), 0);
    const Lines lines = output.takeLines();
    ASSERT_GE(lines.size(), 3U);
    EXPECT_TRUE(lines[lines.size() - 2].starts_with(start)) << lines[lines.size() - 2];
    EXPECT_EQ(lines.back(), "Building of global state failed - WF_gPhenAllocGvf::computeWF");
  };
  // As a count of doubles this is 8 TiB, more than an allocation is expected to get.
  constexpr std::uint64_t huge = 1ULL << 40;
  // Each declare takes id 1 again, and the size is written straight into the field instead of
  // being computed by code 0, which allows values that code 0 would not give.
  declare<gVectorField_Scalar>(1, 1).size = {0, 0};
  expectRefusal("Global state scalar size has invalid value - WF_gPhenAllocGvf::computeWF_");
  declare<gVectorField_Scalar>(1, 1).size = {huge, 0};
  expectRefusal("No scalar was allocated");
  declare<gVectorField_Vector>(1, 1).size = {0, 0};
  expectRefusal("Global state vector size has invalid value");
  declare<gVectorField_Vector>(1, 1).size = {huge, 0};
  expectRefusal("No vector was allocated");
  // One dimension of zero is enough for a matrix to be refused.
  declare<gVectorField_sMatrix>(1, 1).size = {2, 0};
  expectRefusal("Global state matrix size has invalid value");
  // Properly sized, so that the unknown type is the only thing left to refuse.
  declareSized<gVectorField_sMatrix>(1, 2, 2).stateType[1] = 0;
  expectRefusal("Unknown matrix type - WF_gPhenAllocGvf::computeWF_ - Type = 0");
  declareSized<gVectorField_sMatrix>(1, 1000, 1000);
  expectRefusal("not enough memory for the matrix");
  // The plain base class is none of the three kinds that can be allocated.
  declareSized<gVectorField>(1, 2);
  expectRefusal("Unknown gVectorField type");
}

TEST_F(GroupForms, AnAllocationThatFailsOnOneProcessFailsOnAll) {
  // The last process is the one that fails. In a run with a single process that is rank 0, and the
  // branch for the other processes is not reached.
  const int shortOfMemory = worldSize() - 1;
  declare<gVectorField_Vector>(1, 1).size = {worldRank() == shortOfMemory ? 1ULL << 40 : 4, 0};
  // Makes the processes compare their results after a form, so that those whose own allocation of
  // 4 values worked fail as well.
  group.agreesOnEachForm = true;
  auto form = build(make(1), {{"allocType", "1"}});
  form->phenId = 0;
  // adopt takes over the form and returns a reference to it; the set keeps only the address.
  group.execCodeSets[0] = {&group.adopt(std::move(form))};
  EXPECT_EQ(group.computeExecCode(0), 0);
  const Lines lines = output.takeLines();
  ASSERT_GE(lines.size(), 2U);
  EXPECT_EQ(lines.back(), "Error computing WeakForm (code = 0 - gPhenomenon::computeExecCode");
  // The line before the last tells the processes apart: the failing one gives its own reason, the
  // others name its rank.
  EXPECT_EQ(lines[lines.size() - 2],
            worldRank() == shortOfMemory
                ? "Building of global state failed - WF_gPhenAllocGvf::computeWF"
                : concat("WeakForm (id = 0) failed on the process of world rank ", shortOfMemory));
}

// Codes 7 and 11 set a whole vector to zero. Codes 5, 6 and 10 write a constant on the three
// middle diagonals of a matrix and leave other entries alone, which is why the 7 in the corner
// survives.
TEST_F(GroupForms, Fills) {
  for (const int code : {7, 11}) {
    addVector(1, {1, 1, 1, 1});
    EXPECT_EQ(run(code, ids({1})), 1);
    EXPECT_EQ(values(1), Values(4, 0.0));
  }
  for (const auto& [code, v] : std::map<int, double>{{5, 50}, {6, 300}, {10, 99}}) {
    // The three diagonals of a 4 by 4 matrix take 4 + 3 + 3 = 10 entries, and the 7 outside them
    // makes 11.
    addMatrix(2, {{1, 0, 0, 7}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, 11);  // room for the pattern, no more
    EXPECT_EQ(run(code, ids({2})), 1);
    // The second run finds the storage full, so it passes only if the fill reuses the entries of
    // the first.
    EXPECT_EQ(run(code, ids({2})), 1);
    EXPECT_EQ(dense(2), (Rows{{v, v, 0, 7}, {v, v, v, 0}, {0, v, v, v}, {0, 0, v, v}}));
  }
  // The diagonals end with the rows, not the columns: 2 + 1 + 1 = 4 entries, and column 2 stays
  // empty although it touches the diagonal of row 1.
  addMatrix(3, {{0, 0, 0}, {0, 0, 0}}, 4);
  EXPECT_EQ(run(5, ids({3})), 1);
  EXPECT_EQ(dense(3), (Rows{{50, 50, 0}, {50, 50, 0}}));
}

// The target comes first in the ids, and the operands are scaled in place. Code 15 turns {1, 2}
// into {200, 400} and adds {3, 4}, which gives {203, 404}. Code 8 multiplies matrix 9 by {1, 2} to
// get {5, 6}, stores the negative in the last vector and adds {10, 10}, which gives {5, 4}. Code
// 36 does the same without the change of sign.
TEST_F(GroupForms, VectorOperations) {
  addMatrix(9, {{1, 2}, {0, 3}});
  const struct {
    int code;
    // An id may occur twice. Code 35 on {0, 1, 1} scales vector 1 by 200 and by -1 before it adds,
    // so 1 becomes -200 and the target -400.
    std::vector<int> fields;
    Rows before;  ///< The vectors 0, 1 and so on.
    Rows after;
  } cases[] = {
      {15, {0, 1, 2}, {{0, 0}, {1, 2}, {3, 4}}, {{203, 404}, {200, 400}, {3, 4}}},
      {34, {0, 1, 2}, {{0, 0}, {5, 5}, {2, 3}}, {{3, 2}, {5, 5}, {-2, -3}}},
      {35, {0, 1, 2}, {{0}, {1}, {3}}, {{197}, {200}, {-3}}},
      {35, {0, 1, 1}, {{0}, {1}}, {{-400}, {-200}}},
      {8, {0, 9, 1, 2, 3}, {{0, 0}, {1, 2}, {10, 10}, {0, 0}}, {{5, 4}, {1, 2}, {10, 10}, {-5, -6}}},
      {36, {0, 9, 1, 2, 3}, {{0, 0}, {1, 2}, {10, 10}, {0, 0}}, {{15, 16}, {1, 2}, {10, 10}, {5, 6}}},
      {36, {0, 9, 1, 0, 1}, {{10, 10}, {1, 2}}, {{15, 16}, {5, 6}}},
      {17, {0, 1}, {{1, 2}, {0, 0}}, {{-5, -5}, {5, 5}}},
      {16, {0, 1}, {{1, 2}, {0, 0}}, {{-7, -7}, {3, 3}}},
      {17, {0, 0}, {{1}}, {{-20}}},
      {29, {0, 1}, {{0, 0}, {1, 2}}, {{70, 70}, {1, 2}}},
  };
  for (const auto& [code, fields, before, after] : cases) {
    SCOPED_TRACE(code);
    // Overwrites the vectors of the case before; ids that this case does not list may still hold
    // old ones. Id 9 belongs to the matrix, so the vectors have to stay below it.
    for (int id = 0; const Values& vector : before) addVector(id++, vector);
    EXPECT_EQ(run(code, ids(fields)), 1);
    for (int id = 0; const Values& vector : after) EXPECT_EQ(values(id++), vector);
  }
}

TEST_F(GroupForms, Copies) {
  addVector(1, {1, 2, 3});
  // Code 29 is left out because it does not copy: in VectorOperations it fills its target with 70,
  // whatever the source holds.
  for (const int code : {21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32}) {
    SCOPED_TRACE(code);
    // Cleared for each code, or the copy made by the one before would pass for its own.
    addVector(0, {0, 0, 0});
    EXPECT_EQ(run(code, ids({0, 1})), 1);
    EXPECT_EQ(values(0), (Values{1, 2, 3}));
    EXPECT_EQ(lastLine().empty(), code == 21);
  }
}

TEST_F(GroupForms, MatrixSumScalesOnlyTheCompressedForms) {
  addMatrix(0, {{1, 1}, {1, 0}});
  addMatrix(1, {{1, 2}, {0, 3}});
  addMatrix(2, {{4, 0}, {5, 6}});
  EXPECT_EQ(run(14, ids({0, 1, 2})), 1);
  // The sum is 10 times matrix 1 plus 5 times matrix 2, so the first value is 10 + 20 = 30. It
  // goes only where matrix 0 already has an entry: the last position has none and stays 0.
  EXPECT_EQ(dense(0), (Rows{{30, 20}, {25, 0}}));
  EXPECT_EQ(dense(1), (Rows{{10, 20}, {0, 30}}));
  EXPECT_EQ(dense(2), (Rows{{20, 0}, {25, 30}}));
  // The triplet form still holds the 1 that the compressed form, read by dense, now shows as 10.
  EXPECT_EQ(matrix(1).smtrx_S->values()[0], 1.0);
}

TEST_F(GroupForms, PrintingEachKind) {
  addScalar(0, {0.1234567});
  addVector(1, {1.5, 2});
  addMatrix(2, {{3, 0}, {0, 4}});
  // Values are printed with six significant digits, and a matrix prints its zeros too.
  const std::map<int, Lines> printed{
      {0, {"rank = 0 - sclr[0] = 0.123457"}},
      {1, {"rank = 0 - vctr[0] = 1.5", "rank = 0 - vctr[1] = 2"}},
      {2,
       {"rank = 0 - smtrx[0,0] = 3", "rank = 0 - smtrx[0,1] = 0", "rank = 0 - smtrx[1,0] = 0",
        "rank = 0 - smtrx[1,1] = 4"}},
  };
  for (const auto& [id, lines] : printed) {
    EXPECT_EQ(run(3, ids({id})), 1);
    // Only world rank 0 prints, but the run returns 1 on every process.
    EXPECT_EQ(output.takeLines(), worldRank() == 0 ? lines : Lines{});
  }
}

TEST_F(GroupForms, PrintingFailsOnEveryProcessOrOnNone) {
  addVector(0, {1.5});
  // Takes the storage away and leaves the size, so the failure comes from the missing vector
  // itself.
  dynamic_cast<gVectorField_Vector&>(*group.findField(0)).vctr = {};
  EXPECT_EQ(run(3, ids({0})), 0);
  EXPECT_EQ(output.take(), "Global state vector is null - WF_gPhenPrtGlbSt::computeWF_\n");
}

TEST_F(GroupForms, DotProductAddsEveryProcess) {
  const double factor = worldRank() + 1;
  addVector(0, {factor, 2 * factor, 3 * factor});
  addVector(1, {4, 5, 6});
  addScalar(2, {-1, -2});
  EXPECT_EQ(run(2, dotRoles(0, 1, 2)), 1);
  // Each process contributes 32 times its factor, and the factors 1 to n add up to n(n + 1) / 2.
  // Two processes give 32 * 3 = 96. Only the first value of the target is written, so -2 stays.
  const double sumOfFactors = worldSize() * (worldSize() + 1) / 2.0;
  EXPECT_EQ(values(2), (Values{32 * sumOfFactors, -2}));
  EXPECT_EQ(output.take(), "");
}

TEST_F(GroupForms, DotProductRefusedOnOneProcessLeavesNoneWaiting) {
  const bool refused = worldRank() == worldSize() - 1;
  addVector(0, {1, 2});
  addScalar(1, {-1});
  declareSized<gVectorField_Scalar>(2, 1);
  // The refused process points at a target that has a size but no storage. It still has to take
  // part in the sum, or the others would wait for it; they return 1 and find a NaN in their
  // target.
  EXPECT_EQ(run(2, dotRoles(0, 0, refused ? 2 : 1)), refused ? 0 : 1);
  EXPECT_EQ(output.takeLines(), refused ? Lines{"Target is not allocated - WF_gPhenDotProd::computeQtty"} : Lines{});
  if (!refused) {
    EXPECT_TRUE(std::isnan(values(1)[0])) << "the sum holds the refusal";
  }

  // The processes are still in step: 1 + 4 on each.
  EXPECT_EQ(run(2, dotRoles(0, 0, 1)), 1);
  EXPECT_EQ(values(1), Values{5.0 * worldSize()});
}

TEST_F(GroupForms, ARefusalSaysWhyAndChangesNothing) {
  // The enumerators are the field ids, so their values also appear in the expected lines after
  // "globalState = ".
  enum {
    scalar,
    a,
    b,
    longer,
    bareVector,
    unsized,
    grown,
    square,
    large,
    flat,
    tall,
    tight,
    bareMatrix,
    bareScalar,
    grownMatrix
  };
  addScalar(scalar, {9});
  addVector(a, {1, 2});
  addVector(b, {3, 4});
  addVector(longer, {5, 6, 7});
  declareSized<gVectorField_Vector>(bareVector, 2);
  declare<gVectorField_Vector>(unsized, 2);
  addVector(grown, {8});
  // The size now says 2 while one value is stored, which catches code that trusts the size alone.
  group.findField(grown)->size = {2, 0};
  addMatrix(square, {{1, 2}, {3, 4}});
  addMatrix(large, {{1, 0, 0}, {0, 2, 0}, {0, 0, 3}});
  addMatrix(flat, {{1, 2}});
  addMatrix(tall, {{1, 2}, {3, 4}, {5, 6}});
  // The diagonals need 3 + 2 + 2 = 7 entries and the corner value takes one more, so room for 7 is
  // one short. Three nonzeroEntries for each of the 3 rows would give 9.
  addMatrix(tight, {{1, 0, 7}, {0, 0, 0}, {0, 0, 0}}, 7);
  declareSized<gVectorField_sMatrix>(bareMatrix, 2, 2);
  declareSized<gVectorField_Scalar>(bareScalar, 1);
  addMatrix(grownMatrix, {{1, 2, 3}, {4, 5, 6}});
  group.findField(grownMatrix)->size = {3, 3};

  const auto about = [](const char* problem, const char* form, int id) {
    return concat(problem, " - WF_gPhen", form, "::computeWF - globalState = ", id);
  };
  const std::string unequal = "Size of gVectorField is different - ";
  const struct {
    int code;
    DataTriple triple;
    std::string line;
  } cases[] = {
      {11, ids({unsized}), "Size of gvectorField is null - WF_gPhenZeroF::computeWF"},
      {11, ids({square}), about("Global state is not a vector", "ZeroF", square)},
      {11, ids({bareVector}), about("Global state is not allocated", "ZeroF", bareVector)},
      {11, ids({grown}),
       "range runs past the end - BlasOperator<GSL>::initVectorPartial - first = 0 - count = 2 - size = 1"},
      {5, ids({a}), about("Global state is not a matrix", "ZeroM", a)},
      {5, ids({bareMatrix}), about("Global state is not allocated", "ZeroM", bareMatrix)},
      {5, ids({flat}), about("Matrix has fewer than two rows", "ZeroM", flat)},
      {5, ids({tall}), about("Matrix has fewer columns than rows", "ZeroM", tall)},
      {5, ids({grownMatrix}), about("Matrix has grown since it was allocated", "ZeroM", grownMatrix)},
      {5, ids({tight}),
       about("Matrix has no room for three diagonals", "ZeroM", tight) + " - needs nonzeroEntries = 3"},
      {35, ids({longer, a, b}), unequal + "BlasOperator<GSL>::vctrAdd"},
      {35, ids({a, b, longer}), unequal + "BlasOperator<GSL>::vctrAdd"},
      {35, ids({a, b, bareVector}), about("Global state is not allocated", "blasAddVec2", bareVector)},
      {8, ids({longer, square, a, a, b}), unequal + "BlasOperator<GSL>::vctrAdd"},
      {8, ids({a, large, longer, a, b}), "vector is too short for the matrix - sparseMatrix<GSL>::matrixVectorMult_"},
      {14, ids({square, large, large}), "mat0 or mat2 is smaller than mat1 - BlasOperator<GSL>::mtrAdd"},
      {17, ids({a, longer}), unequal + "BlasOperator<GSL>::vctrAdd"},
      {25, ids({a, longer}), unequal + "WF_gPhenAtribC_Kn::computeWF"},
      {25, ids({a, grown}), unequal + "BlasOperator<GSL>::vctrAtrib"},
      {25, ids({a, bareVector}), "null vector in blas - BlasOperator<GSL>::vctrAtrib"},
      {25, ids({a, square}), about("Global state is not a vector", "AtribC_Kn", square)},
      {29, ids({bareVector, a}), about("Global state is not allocated", "AtribX_nKp1", bareVector)},
      {2, dotRoles(a, longer, scalar), unequal + "BlasOperator<GSL>::vctrDotProd"},
      {2, dotRoles(bareVector, a, scalar), "Vector1 is not allocated - WF_gPhenDotProd::computeQtty"},
      {2, dotRoles(a, bareVector, scalar), "Vector2 is not allocated - WF_gPhenDotProd::computeQtty"},
      {2, dotRoles(a, b, bareScalar), "Target is not allocated - WF_gPhenDotProd::computeQtty"},
      {2, dotRoles(a, b, a), about("Global state is not a scalar", "DotProd", a)},
      {3, ids({unsized}), about("Size of gvectorField is null", "PrtGlbSt", unsized)},
      {3, ids({bareScalar}), "Global state scalar is null - WF_gPhenPrtGlbSt::computeWF_"},
      {3, ids({bareVector}), "Global state vector is null - WF_gPhenPrtGlbSt::computeWF_"},
      {3, ids({bareMatrix}), "Global state smatrix is null - WF_gPhenPrtGlbSt::computeWF_"},
      {3, ids({grown}), about("Global state has fewer values than its size", "PrtGlbSt", grown)},
      {3, ids({grownMatrix}), about("Matrix has grown since it was allocated", "PrtGlbSt", grownMatrix)},
  };
  // The cases share their fields, so one snapshot serves them all. A form that scaled an operand
  // before it noticed a bad one would show up as a difference, and the ASSERT below then stops the
  // loop, because later cases would start from changed values.
  const auto before = allValues();
  for (const auto& [code, triple, line] : cases) {
    EXPECT_EQ(run(code, triple), 0) << line;
    Lines lines = output.takeLines();
    // Only the indented banner of computeWF is dropped, so a refusal has to print exactly one line
    // of its own.
    std::erase_if(lines, [](const std::string& printed) { return printed.starts_with(' '); });  // the banner
    EXPECT_EQ(lines, Lines{line});
    ASSERT_EQ(allValues(), before) << line;
  }
}

}  // namespace
}  // namespace trv
