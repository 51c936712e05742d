/*
 * Checks the assembly that collects entries, the compressed matrix that storeDynMat builds from
 * it, and the products and sums made with the result. Small fixed matrices come first and pin down
 * exact values, messages and what a refusal must leave untouched. Random matrices follow, each
 * compared with the same calculation on a dense copy. A product can be made in one step, or by
 * gathering the operand's elements per stored entry with storeMultVect and multiplying afterwards;
 * both ways are covered.
 */
#include <algorithm>
#include <numeric>
#include <random>

#include "algebra/Fixture.h"

namespace {

using testing::ElementsAre;

// `matrix` has an empty middle row and an empty last column, the cases that row starts and length
// checks must get right. `unfilled` has a size but was given no entries, and `unallocated` has
// neither.
class SparseMatrix : public AlgebraTest {
 protected:
  SparseMatrix() {
    fill(matrix, entries);
    unfilled.allocateMatrix(SizePair{2, 2}, 3);
  }

  const Dense entries{{1, 2, 0, 0}, {0, 0, 0, 0}, {3, 0, 4, 0}};
  Matrix matrix;
  Matrix unfilled;
  Matrix unallocated;
  Assembly assembly;
  GslVector none;
};

TEST_F(SparseMatrix, SlotsFollowArrivalAndCompressedRowsFollowColumns) {
  assembly.allocateMatrix(SizePair{2, 3}, 3);
  // Columns arrive as 2, 0, 1, 2. The second 2 finds its slot taken and replaces 1 by 4, where
  // adding would give 5, so four stores fit into a capacity of three.
  for (const auto& [column, value] : {std::pair{2, 1.0}, {0, 2.0}, {1, 3.0}, {2, 4.0}}) {
    EXPECT_EQ(assembly.storeEntry(0, column, value, 0), 1);
  }
  EXPECT_EQ(valuesOf(assembly), (Values{4, 2, 3}));
  EXPECT_TRUE(assembly.stores(0, 1));
  EXPECT_FALSE(assembly.stores(1, 1));
  // Row 2 lies outside the two rows: asking about it gives false without a message, unlike storing
  // there.
  EXPECT_FALSE(assembly.stores(2, 1));

  ASSERT_EQ(matrix.storeDynMat(&assembly), 1);
  // Row i spans the slots from rowStart[i] up to rowStart[i + 1], so there is one more start than
  // there are rows. The equal pair 3, 3 marks row 1 as empty.
  EXPECT_TRUE(std::ranges::equal(matrix.rowStart(), std::array{0u, 3u, 3u}));
  EXPECT_TRUE(std::ranges::equal(matrix.colIdx(), std::array{0u, 1u, 2u}));
  EXPECT_EQ(valuesOf(matrix), (Values{2, 3, 4}));
}

TEST_F(SparseMatrix, AssemblyRefusesWhatItCannotHold) {
  expectRefused(assembly.storeEntry(0, 0, 1, 0), "trying to store entries in nonexistent matrix");
  assembly.allocateMatrix(SizePair{2, 3}, 1);
  expectRefused(assembly.storeEntry(0, 0, 1, 1), "trying to store entry with nonexistent code");
  expectRefused(assembly.storeEntry(2, 0, 1, 0),
                "entry (2,0) is outside the 2 x 3 matrix - sparseMatrix_S<GSL>::storeEntry");
  expectRefused(assembly.storeEntry(0, 3, 1, 0),
                "entry (0,3) is outside the 2 x 3 matrix - sparseMatrix_S<GSL>::storeEntry");
  EXPECT_EQ(assembly.storeEntry(1, 1, 5, 0), 1);
  // The single slot belongs to (1,1), so a new place is refused.
  expectRefused(assembly.storeEntry(1, 0, 1, 0),
                "no room for another entry - sparseMatrix_S<GSL>::storeEntry - capacity = 1");
  expectRefused(assembly.allocateMatrix(std::nullopt, 1), "nonexistent matrix size");
  expectRefused(
      assembly.allocateMatrix(SizePair{2, 2}, 1ull << 61),  // its size in bytes wraps round to 0
      "not enough memory for the matrix - sparseMatrix_S<GSL>::allocateMatrix - rows = 2 - entries = 2305843009213693952");

  // The refused calls, reallocations included, left the assembly with its one entry. The transfer
  // also changes the matrix from 3 x 4 to 2 x 3.
  matrix.storeDynMat(&assembly);
  EXPECT_EQ(denseOf(matrix), (Dense{{0, 0, 0}, {0, 5, 0}}));
}

TEST_F(SparseMatrix, RefusalsLeaveTheMatrixAsItWas) {
  expectRefused(matrix.allocateMatrix(std::nullopt, 1), "nonexistent matrix size - sparseMatrix<GSL>::allocateMatrix");
  // The row starts need one element more than there are rows, and here that sum would wrap round
  // to 0.
  expectRefused(
      matrix.allocateMatrix(SizePair{~0ull, 1}, 0),
      "not enough memory for the matrix - sparseMatrix<GSL>::allocateMatrix - rows = 18446744073709551615 - entries = 0");
  // An assembly without allocation and a null pointer are refused alike, with two lines of output.
  for (const Assembly* source : {&assembly, static_cast<Assembly*>(nullptr)}) {
    expectRefused(matrix.storeDynMat(source),
                  "problems with entries in sparseMatrix\n"
                  "problems with transfer of data between matrices - sparseMatrix<GSL>::storeDynMat");
  }
  expectRefused(matrix(3, 0), "entry (3,0) is outside the 3 x 4 matrix - sparseMatrix<GSL>::operator()");
  expectRefused(matrix.SetMatrix(3, 0, 9), "entry (3,0) is outside the 3 x 4 matrix - sparseMatrix<GSL>::SetMatrix");
  // The place is inside the matrix but not stored. SetMatrix does not extend the pattern: it gives
  // 0 and prints nothing.
  EXPECT_EQ(matrix.SetMatrix(0, 2, 9), 0);
  expectRefused(unallocated.SetMatrix(0, 0, 9), "trying to SetMatrix - sparseMatrix<GSL>::SetMatrix");
  expectRefused(unallocated.displayMat(), "trying to print nonexistent matrix - sparseMatrix<GSL>::displayMat");
  expectRefused(unallocated.matrixScalarMult(&matrix, 2),
                "matSclr multiplication has null vector_res or null matrix - sparseMatrix<GSL>::matrixScalarMult");
  expectRefused(unfilled.matrixScalarMult(&matrix, 2),
                "matSclr multiplication has matrices with different sizes - sparseMatrix<GSL>::matrixScalarMult");
  EXPECT_EQ(denseOf(matrix), entries);
}

TEST_F(SparseMatrix, ProductsNeedOnlyTheEntriesTheyReach) {
  const GslVector x = vectorOf({1, 10, 100});  // the fourth column is empty
  GslVector y = vectorOf({7, 7, 7, 7});
  GslVector two = vectorOf({7, 7});
  const std::string tooShort = "vector is too short for the matrix - sparseMatrix<GSL>::";
  // Two elements are too few in either role: as operand they do not reach column 2, and as result
  // they do not cover three rows.
  expectRefused(matrix.matrixVectorMult_(two, y), tooShort + "matrixVectorMult_");
  expectRefused(matrix.matrixVectorMult_(x, two), tooShort + "matrixVectorMult_");
  expectRefused(matrix.storeMultVect(two, y), tooShort + "storeMultVect");
  // Gathering writes one element per stored entry, so this target would need four.
  expectRefused(matrix.storeMultVect(x, two), tooShort + "storeMultVect");
  expectRefused(matrix.matrixVectorMult(y, two), tooShort + "matrixVectorMult");
  // The operand here must already be gathered, four elements for four entries, and `x` has three.
  // The message names storeMultVect although matrixVectorMult was called.
  expectRefused(matrix.matrixVectorMult(x, y),
                "matVec multiplication has vector with incompatible size - sparseMatrix<GSL>::storeMultVect");
  expectRefused(matrix.storeMultVect(none, y),
                "trying to store multVec with nonexistent vectors - sparseMatrix<GSL>::storeMultVect");
  EXPECT_EQ(valuesOf(y), Values(4, 7));
  EXPECT_EQ(valuesOf(two), Values(2, 7));

  EXPECT_EQ(matrix.matrixVectorMult_(x, y), 1);
  // Row 0 gives 1 * 1 + 2 * 10 = 21 and row 2 gives 3 * 1 + 4 * 100 = 403. The fourth element lies
  // past the last row and keeps its 7.
  EXPECT_EQ(valuesOf(y), (Values{21, 0, 403, 7}));
}

TEST_F(SparseMatrix, OneThatWasNeverFilledIsZeroAndHasNothingToGather) {
  GslVector v = vectorOf({1, 2, 3});
  expectRefused(unfilled.storeMultVect(v, v), "matrix was never filled - sparseMatrix<GSL>::storeMultVect");
  expectRefused(unfilled.matrixVectorMult(v, v), "matrix was never filled - sparseMatrix<GSL>::matrixVectorMult");
  EXPECT_EQ(unfilled.SetMatrix(0, 0, 1), 0);
  // The same vector is operand and result. Two rows write two zeros, and the third element stays
  // 3.
  EXPECT_EQ(unfilled.matrixVectorMult_(v, v), 1);
  EXPECT_EQ(valuesOf(v), (Values{0, 0, 3}));
  EXPECT_EQ(unfilled.displayMat(), 1);
  EXPECT_THAT(output.takeLines(), ElementsAre("Mat[0,0] = 0,  Mat[0,1] = 0,  ", "Mat[1,0] = 0,  Mat[1,1] = 0,  "));
}

TEST_F(SparseMatrix, SharedArraysOutliveTheirFirstOwner) {
  auto owner = std::make_unique<Matrix>();
  fill(*owner, {{1, 2}});
  // Assigning from a pointer shares the arrays instead of copying them. The 5 stored through
  // `owner` afterwards therefore shows up in `matrix`, even once `owner` is gone.
  matrix = owner.get();
  owner->SetMatrix(0, 1, 5);
  owner.reset();
  EXPECT_EQ(denseOf(matrix), (Dense{{1, 5}}));
}

/// Small whole numbers, so that every sum is exact in any order.
class RandomMatrices : public AlgebraTest {
 protected:
  // Gives 0 up to end - 1, so `end` must not be 0.
  std::size_t below(std::size_t end) { return generator() % end; }
  // Gives 1 to 9 and never 0, so that a zero in a dense copy can only mean a place that is not
  // stored. The sums test depends on this.
  double number() { return static_cast<double>(below(9) + 1); }

  /// Stores at random places, some of them more than once, and gives what the matrix should then hold.
  Dense assemble(Matrix& matrix, SizePair size) {
    // When either dimension is 0 this is below(1), which is 0, so the loop is skipped and below(0)
    // is not reached.
    const std::size_t count = below(size[0] * size[1] + 1);
    Dense dense(size[0], Values(size[1]));
    Assembly assembly;
    EXPECT_EQ(assembly.allocateMatrix(size, count), 1);
    for (std::size_t n = 0; n < count; ++n) {
      const std::size_t i = below(size[0]);
      const std::size_t j = below(size[1]);
      // Overwrites rather than adds, as storeEntry does when a place comes up again.
      dense[i][j] = number();
      EXPECT_EQ(assembly.storeEntry(i, j, dense[i][j], 0), 1);
    }
    EXPECT_EQ(matrix.storeDynMat(&assembly), 1);
    return dense;
  }

  // The fixed seed makes a failing trial number reproducible.
  std::mt19937 generator{7};
};

TEST_F(RandomMatrices, ProductsEqualTheDenseOnes) {
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    // Sizes run from 0 to 7, so matrices without rows or columns are tried as well.
    const SizePair size{below(8), below(8)};
    Matrix matrix;
    const Dense dense = assemble(matrix, size);
    ASSERT_EQ(denseOf(matrix), dense);

    Values x(std::max({size[0], size[1], matrix.values().size()}));  // long enough to hold any result
    std::ranges::generate(x, [&] { return number(); });
    Values expected;
    for (const Values& row : dense) expected.push_back(std::inner_product(row.begin(), row.end(), x.begin(), 0.0));
    const auto expectProduct = [&](const GslVector& operand, GslVector& y, int flag) {
      EXPECT_EQ(Blas::sMtrxVctrMult(&matrix, operand, y, flag), 1);
      EXPECT_TRUE(std::ranges::equal(y.values().first(size[0]), expected));
    };

    // Exactly as long as the result, and filled with -1, which no sum of these positive products
    // can equal, so a row left unwritten is noticed.
    GslVector y = GslVector::filled(size[0], -1);
    expectProduct(vectorOf(x), y, 1);
    GslVector inPlace = vectorOf(x);
    expectProduct(inPlace, inPlace, 1);

    inPlace = vectorOf(x);
    ASSERT_EQ(matrix.storeMultVect(inPlace, inPlace), 1);
    // Cuts the gathered operand to one element per stored entry, the shortest that the second step
    // accepts.
    GslVector gathered = GslVector::copyOf(inPlace.values().first(matrix.values().size()));
    y = GslVector::filled(size[0], -1);
    expectProduct(gathered, y, 0);
    // Working in place needs a vector that also has room for one result per row, which a sparse
    // matrix may not provide.
    if (gathered.size() >= size[0]) expectProduct(gathered, gathered, 0);
  }
}

TEST_F(RandomMatrices, SumsEqualTheDenseOnesWhereTheTargetStores) {
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    const SizePair size{below(7), below(7)};
    Matrix a, b, other;
    const Dense denseA = assemble(a, size);
    // `b` and `other` may exceed `a` by a row or a column, because the sum runs over the size of
    // `a`.
    const Dense denseB = assemble(b, {size[0] + below(2), size[1] + below(2)});
    assemble(other, {size[0] + below(2), size[1] + below(2)});
    // Takes turns between a separate target, the first operand and the second, so that overwriting
    // an operand during the sum is covered.
    Matrix& sum = *std::array{&other, &a, &b}[trial % 3];

    Dense expected = denseOf(sum);
    for (std::size_t i = 0; i < size[0]; ++i) {
      for (std::size_t j = 0; j < size[1]; ++j) {
        // The target's pattern decides what is written. Where it stores 5, `a` holds 2 and `b`
        // nothing, the result is 2; where it stores nothing, the sum is dropped. Places beyond the
        // size of `a` keep their old values.
        if (expected[i][j] != 0.0) expected[i][j] = denseA[i][j] + denseB[i][j];
      }
    }
    EXPECT_EQ(Blas::mtrAdd(&sum, &a, &b), 1);
    EXPECT_EQ(denseOf(sum), expected);
  }
}

}  // namespace
