/*
 * Checks the vector and matrix operations of BlasOperator<GSL> by what they return, what the data
 * hold afterwards and what gets printed. A refused call must return the zero value of its result
 * type and print the expected text. The fixture's destructor fails a test that leaves output
 * unread, so a call without an output check is also held to silence. Within a test the steps often
 * build on the data left by the step before, so their order matters.
 */
#include "algebra/Fixture.h"

namespace {

using testing::ElementsAre;

// The tail by which a message names its operation: "vctr" gives " - BlasOperator<GSL>::vctr".
// Messages raised by the matrix classes themselves are spelled out in the tests.
std::string in(const std::string& operation) { return " - BlasOperator<GSL>::" + operation; }

// The framework builds a new fixture for each test, so a test may overwrite these vectors freely.
class BlasVectors : public AlgebraTest {
 protected:
  GslVector v = vectorOf({1, 2, 3});
  GslVector w = vectorOf({10, 20, 30});
  GslVector shorter = vectorOf({4, 5});
  // Default-constructed, which the operations report as a null vector. A vector allocated with
  // length 0 is different: vctrSize accepts it.
  GslVector none;
};

// The expected values form a chain through `v`: {1, 2, 3} times -2 is {-2, -4, -6}, and adding `w`
// gives {8, 16, 24}. Moving a line changes what the later ones must expect.
TEST_F(BlasVectors, ArithmeticGivesOneAndWritesOnlyItsTarget) {
  // The operation runs while the arguments are evaluated, so `v` already holds the new values when
  // the body reads it.
  const auto expectGives = [&](int result, const Values& expected) {
    EXPECT_EQ(result, 1);
    EXPECT_EQ(valuesOf(v), expected);
  };
  expectGives(Blas::vctrMult(v, -2), {-2, -4, -6});
  expectGives(Blas::vctrAdd(v, v, w), {8, 16, 24});
  // The source comes first here and in sclVectorMult, whereas vctrAtrib below takes its target
  // first.
  expectGives(Blas::vctrCopy(w, v), {10, 20, 30});
  expectGives(Blas::sclVectorMult(w, v, 0.5), {5, 10, 15});
  // The arguments after the vector are value, first position and count: positions 1 and 2 become
  // 7, and position 0 keeps its 5.
  expectGives(Blas::initVectorPartial(v, 7, 1, 2), {5, 7, 7});
  expectGives(Blas::setVector(v, 2, 9), {5, 7, 9});
  expectGives(Blas::initVector(v, 4), {4, 4, 4});
  expectGives(Blas::vctrAtrib(v, w), {10, 20, 30});
  EXPECT_EQ(valuesOf(w), (Values{10, 20, 30}));
  EXPECT_EQ(Blas::vctr(w, 2), 30);
}

TEST_F(BlasVectors, MissingOnesAreRefused) {
  const std::string null = "null vector in blas";
  std::uint64_t length = 0;
  expectRefused(Blas::vctrSize(none, length), "Null vector - vctrSize" + in("vctrSize"));
  expectRefused(Blas::vctr(none, 0), null + in("vctr"));
  expectRefused(Blas::setVector(none, 0, 1), null + in("setVector"));
  expectRefused(Blas::initVector(none, 1), null + in("initVector"));
  expectRefused(Blas::initVectorPartial(none, 1, 0, 1), null + in("initVectorPartial"));
  expectRefused(Blas::vctrMult(none, 2), null + in("vctrMult"));
  expectRefused(Blas::vctrAdd(v, w, none), null + in("vctrAdd"));
  expectRefused(Blas::vctrAtrib(v, none), null + in("vctrAtrib"));
  // The suffix tells which vector is missing: " - 1" goes with the source, and a missing target
  // has no suffix.
  expectRefused(Blas::vctrCopy(none, v), null + " - 1" + in("vctrCopy"));
  expectRefused(Blas::vctrCopy(v, none), null + in("vctrCopy"));
  expectRefused(Blas::sclVectorMult(none, v, 2), null + " - 0" + in("sclVectorMult"));
  expectRefused(Blas::vctrPrint(none), null + in("vctrPrint"));
  expectRefused(Blas::getDoubleVector(none, 1, &v), null + in("getDoubleVector"));
}

TEST_F(BlasVectors, NothingReachesPastAnEnd) {
  const std::string different = "Size of gVectorField is different";
  // These operations want equal lengths, so two elements against three are refused rather than
  // handled as far as they go.
  expectRefused(Blas::vctrAdd(v, w, shorter), different + in("vctrAdd"));
  expectRefused(Blas::vctrAtrib(v, shorter), different + in("vctrAtrib"));
  expectRefused(Blas::vctrCopy(shorter, v), different + in("vctrCopy"));
  expectRefused(Blas::sclVectorMult(shorter, v, 2), different + in("sclVectorMult"));
  expectRefused(Blas::vctr(v, 3), "Position 3 does not found" + in("vctr"));
  expectRefused(Blas::setVector(v, 3, 1), "Position 3 does not found" + in("setVector"));
  expectRefused(Blas::getDoubleVector(v, 3, &v), "Position 3 does not found" + in("getDoubleVector"));
  const std::string pastTheEnd = "range runs past the end" + in("initVectorPartial");
  expectRefused(Blas::initVectorPartial(v, 9, 2, 2), pastTheEnd + " - first = 2 - count = 2 - size = 3");
  // The count -1 arrives as 18446744073709551615. Added to first = 2 it would wrap round to 1 and
  // seem to fit in 3 elements, so the bounds check must not rely on that sum.
  expectRefused(Blas::initVectorPartial(v, 9, 2, -1),
                pastTheEnd + " - first = 2 - count = 18446744073709551615 - size = 3");
  // A count of 0 writes and prints nothing, even when it starts past the end at 5. The result does
  // depend on the start: 0 from position 0, but 1 from position 5.
  EXPECT_EQ(Blas::initVectorPartial(v, 9, 0, 0), 0);
  EXPECT_EQ(Blas::initVectorPartial(v, 9, 5, 0), 1);
  EXPECT_EQ(valuesOf(v), (Values{1, 2, 3}));
}

TEST_F(BlasVectors, AllocationTakesAnyLengthThatFits) {
  // The length -1 turns into the largest unsigned value. The refusal gives a null pointer and, as
  // the next check shows, keeps the old elements.
  expectRefused(Blas::allcVctr(v, -1, 0),
                "not enough memory for the vector" + in("allcVctr") + " - size = 18446744073709551615");
  EXPECT_EQ(valuesOf(v), (Values{1, 2, 3}));
  EXPECT_EQ(Blas::allcVctr(v, 2, 6), &v);
  EXPECT_EQ(valuesOf(v), (Values{6, 6}));

  // Starts at 9 so that the 0 expected below has to come from vctrSize.
  std::uint64_t length = 9;
  EXPECT_EQ(Blas::allcVctr(v, 0, 6), &v);
  EXPECT_EQ(Blas::vctrSize(v, length), 1);
  EXPECT_EQ(length, 0u);
}

TEST_F(BlasVectors, Printing) {
  EXPECT_EQ(Blas::vctrPrint(shorter), 1);
  EXPECT_THAT(output.takeLines(), ElementsAre("vec[0] = 4", "vec[1] = 5"));

  EXPECT_EQ(Blas::getDoubleVector(v, 1, &v), 1);
  // A null last argument is reported in two lines but does not stop the call, which still prints
  // element 0 and gives 1.
  EXPECT_EQ(Blas::getDoubleVector(v, 0, nullptr), 1);
  EXPECT_THAT(output.takeLines(), ElementsAre("dVec = 2", "null posit in blas -  BlasOperator<GSL>::getDoubleVector",
                                              "null dVec in blas" + in("getDoubleVector"), "dVec = 1"));

  const std::string banner = "int BlasOperator<GSL>::getDoubleVec(VecFD *vec, vector<double> *dVec){";
  Values copy(2);
  EXPECT_EQ(Blas::getDoubleVec(shorter, copy), 1);
  EXPECT_THAT(output.takeLines(), ElementsAre(banner, "sssssssssssssssssssssz = 2", " i = 0,  d = 4   dVec[0] = 4",
                                              " i = 1,  d = 5   dVec[1] = 5"));
  // The banner is printed before the lengths are compared, so it precedes the refusal too. Three
  // elements do not fit into two, and `copy` keeps what the previous call put there.
  expectRefused(Blas::getDoubleVec(v, copy),
                banner + "\nrange runs past the end" + in("getDoubleVec") + " - first = 0 - count = 3 - size = 2");
  EXPECT_EQ(copy, (Values{4, 5}));
}

// `matrix` stores five entries, in row order 1, 2, 3, 4 and 5, while `other` starts without any
// allocation.
class BlasMatrices : public AlgebraTest {
 protected:
  BlasMatrices() { fill(matrix, entries); }

  const Dense entries{{1, 2, 0}, {0, 3, 0}, {4, 0, 5}};
  Matrix matrix;
  Matrix other;
};

TEST_F(BlasMatrices, ValuesChangeAndThePatternStays) {
  ASSERT_EQ(Blas::sMtrxCopy(&matrix, &other), 1);
  // Copying a matrix onto itself must succeed and keep its data, which the doubled values below
  // rely on.
  ASSERT_EQ(Blas::sMtrxCopy(&other, &other), 1);
  EXPECT_EQ(Blas::mtrMult(&other, 2), 1);
  EXPECT_EQ(denseOf(other), (Dense{{2, 4, 0}, {0, 6, 0}, {8, 0, 10}}));
  EXPECT_EQ(Blas::slcSmatrixMult(&matrix, &other, -1), 1);
  // First and count are in rows here, not entries. Rows 1 and 2 hold three entries, so the last
  // three of the five values become 9.
  EXPECT_EQ(Blas::initSMtrxPartial(&other, 9, 1, 2), 1);
  EXPECT_EQ(valuesOf(other), (Values{-1, -2, 9, 9, 9}));
  EXPECT_EQ(Blas::initSMtrx(&other, 7), 1);
  EXPECT_EQ(Blas::mtrAtrib(&other, &matrix), 1);
  // Places outside the pattern are still zero after filling with 7. mtrAtrib leaves both matrices
  // with the values they had.
  EXPECT_EQ(denseOf(other), (Dense{{7, 7, 0}, {0, 7, 0}, {7, 0, 7}}));
  EXPECT_EQ(denseOf(matrix), entries);

  GslVector y = vectorOf({0, 0, 0});
  expectRefused(Blas::sMtrxVctrMult(&other, vectorOf({1, 1}), y, 1),  // the copy knows its last column too
                "vector is too short for the matrix - sparseMatrix<GSL>::matrixVectorMult_");
}

TEST_F(BlasMatrices, AllocationReportsItsFailure) {
  std::unique_ptr<Assembly> assembly;
  const Assembly* made = Blas::allcSmtrx_S(assembly, SizePair{2, 2}, 3, 1.5);
  ASSERT_NE(made, nullptr);
  // A failed allocation returns null but leaves the earlier object in `assembly`, with its address
  // and its three values of 1.5 intact.
  expectRefused(Blas::allcSmtrx_S(assembly, std::nullopt, 1, 0), "nonexistent matrix size");
  ASSERT_EQ(assembly.get(), made);
  EXPECT_EQ(valuesOf(*assembly), Values(3, 1.5));
  EXPECT_EQ(Blas::initSMtrx_S(assembly.get(), 2), 1);
  EXPECT_EQ(valuesOf(*assembly), Values(3, 2));

  expectRefused(Blas::allcSmtrx(nullptr, SizePair{1, 1}, 1), "matrix object is null" + in("allcSmtrx"));
  expectRefused(Blas::allcSmtrx(&other, std::nullopt, 1),
                "nonexistent matrix size - sparseMatrix<GSL>::allocateMatrix");
  EXPECT_EQ(Blas::allcSmtrx(&other, SizePair{1, 1}, 0), &other);
}

TEST_F(BlasMatrices, MissingAndUnallocatedOnesAreRefused) {
  GslVector v = vectorOf({1, 2, 3});
  // Runs the same checks on an unallocated matrix and on a null pointer. The two share their
  // messages except in initSMtrxPartial, hence the choice by `m` there.
  for (Matrix* m : {&other, static_cast<Matrix*>(nullptr)}) {
    expectRefused(Blas::initSMtrx(m, 1), "trying to init a nonexistent matrix" + in("initSMtrx"));
    expectRefused(Blas::initSMtrxPartial(m, 1, 0, 1),
                  (m ? "trying to copy a matrix with nonexistent data" : "trying to init a nonexistent matrix") +
                      in("initSMtrxPartial"));
    // The last argument selects the way the product is computed, and the message shows which was
    // taken: "A" for 0, "B" for 1.
    expectRefused(Blas::sMtrxVctrMult(m, v, v, 0),
                  "matVec multiplication has null vector or null matrix - A - sparseMatrix<GSL>::storeMultVect");
    expectRefused(Blas::sMtrxVctrMult(m, v, v, 1),
                  "matVec multiplication has null vector or null matrix - B - sparseMatrix<GSL>::storeMultVect");
    expectRefused(Blas::slcSmatrixMult(&matrix, m, 2),
                  "matSclr multiplication has null vector_res or null matrix - sparseMatrix<GSL>::matrixScalarMult");
    // This message says "matAdd", while the size check of the same operation says "mtrAdd".
    expectRefused(Blas::mtrAdd(&matrix, m, &matrix), "null matrix in blas" + in("matAdd"));
    expectRefused(Blas::sMtrxCopy(m, &matrix), "trying to copy a matrix with nonexistent data" + in("sMtrxCopy"));
  }
  expectRefused(Blas::initSMtrx_S(nullptr, 1), "trying to init a nonexistent matrix" + in("initSMtrx_S"));
  expectRefused(Blas::sMtrxCopy(&matrix, nullptr), "null matrix in blas" + in("sMtrxCopy"));
  expectRefused(Blas::mtrMult(nullptr, 2), "null matrix in blas" + in("mtrMult"));
  expectRefused(Blas::mtrPrint(nullptr), "null matrix in blas" + in("mtrPrint"));
  EXPECT_EQ(denseOf(matrix), entries);
}

TEST_F(BlasMatrices, NothingReachesPastAnEnd) {
  expectRefused(Blas::initSMtrxPartial(&matrix, 9, 2, 2),
                "range runs past the end" + in("initSMtrxPartial") + " - first = 2 - count = 2 - size = 3");
  // Against a 3 x 3 operand, the first size lacks a row and the second a column. Each is tried as
  // the last operand and as the target, since both must cover the middle operand.
  for (const SizePair size : {SizePair{2, 3}, SizePair{3, 2}}) {
    other.allocateMatrix(size, 4);
    expectRefused(Blas::initSMtrxPartial(&other, 9, 0, 1), "matrix was never filled" + in("initSMtrxPartial"));
    expectRefused(Blas::mtrAdd(&matrix, &matrix, &other), "mat0 or mat2 is smaller than mat1" + in("mtrAdd"));
    expectRefused(Blas::mtrAdd(&other, &matrix, &matrix), "mat0 or mat2 is smaller than mat1" + in("mtrAdd"));
  }
  other.allocateMatrix(SizePair{3, 3}, 4);
  EXPECT_EQ(Blas::mtrAdd(&matrix, &matrix, &other), 1);  // not filled, so zero
  EXPECT_EQ(denseOf(matrix), entries);
}

TEST_F(BlasMatrices, Printing) {
  // Replaces the 3 x 3 matrix by a 1 x 2 one. The 0 is not stored, yet printing shows it because
  // it goes through every place.
  fill(matrix, {{0, 2.5}});
  EXPECT_EQ(Blas::mtrPrint(&matrix), 1);
  EXPECT_EQ(output.take(), "sz0 = 1   sz1 = 2\nMat[0,0] = 0,  Mat[0,1] = 2.5,  \n\n");
}

}  // namespace
