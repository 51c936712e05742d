/*
 * Collects the entries of a sparse matrix in any order, then packs them into compressed rows and
 * multiplies with those. storeEntry keeps each row of the assembly form as a linked list sorted by
 * column, and storeDynMat walks these lists once to lay out row starts, columns and values. A
 * product runs either in one step, through matrixVectorMult_, or in two, where storeMultVect
 * gathers the factors and matrixVectorMult sums them. Compressed matrices hold their arrays
 * through a shared pointer, so a value written through one shows in each matrix that shares them.
 */
#include "algebra/SparseMatrix.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

#include "support/Memory.h"
#include "support/Print.h"

namespace trv {
namespace {

// Marks a column or a row start that was never set. As all row starts of an unfilled matrix hold
// this same value, each row runs from a start to an equal end and is read as empty.
constexpr std::uint64_t unset = std::numeric_limits<std::uint64_t>::max();

/// Runs `allocate`, which tells whether it got its values, provided that there is room for so many 64-bit
/// words a row and an entry.
template <class Allocate>
int allocateArrays(const char* className, std::uint64_t rows, double wordsPerRow, std::uint64_t capacity,
                   double wordsPerEntry, Allocate&& allocate) {
  // Counted in double because an absurd capacity would wrap round in 64-bit integers and look
  // small. With 1 word a row and 2 an entry, 1000 rows and 5000 entries give 11000 words, or 88000
  // bytes.
  const double words = wordsPerRow * static_cast<double>(rows) + wordsPerEntry * static_cast<double>(capacity);
  try {
    // The estimate comes first, so a hopeless request never starts to allocate. The callers build
    // their new arrays aside and move them in only when complete, so the matrix keeps its old
    // contents on failure.
    if (fitsInMemory(words * sizeof(std::uint64_t)) && allocate()) return 1;
  } catch (const std::bad_alloc&) {
    // Others took the memory after the check.
  } catch (const std::length_error&) {
    // The system does not tell how much there is.
  }
  return fail("not enough memory for the matrix - ", className, "::allocateMatrix - rows = ", rows,
              " - entries = ", capacity);
}

/// Prints the line of `operation` for a place that is not inside the matrix.
bool checkPlace(const SizePair& size, std::uint64_t row, std::uint64_t column, const char* operation) {
  // An unallocated matrix is 0 by 0, so each place is outside it and the callers get no further
  // than this check.
  if (row < size[0] && column < size[1]) return true;
  return fail("entry (", row, ",", column, ") is outside the ", size[0], " x ", size[1], " matrix - ", operation);
}

/// Runs `compute(operand values, result values)`, on a copy of the operand when the result would overwrite it.
template <class Compute>
int computeInto(GslVector& result, const GslVector& operand, const char* operation, Compute&& compute) {
  // Working in place would spoil the operand: the sum of row 0 would replace x[0] before row 1 had
  // read it.
  if (&result != &operand) {
    compute(operand.values(), result.values());
    return 1;
  }
  const GslVector copy = GslVector::copyOf(operand.values());
  if (!copy) return fail("not enough memory to copy the operand - ", operation);
  compute(copy.values(), result.values());
  return 1;
}

/// y[i] = the sum of `values[k] * factorOf(k)` over the entries k of row i, in storage order.
template <class FactorOf>
void sumRows(const sparseMatrix<GSL>& matrix, std::span<double> y, FactorOf factorOf) {
  const auto rowStart = matrix.rowStart();
  const auto values = matrix.values();
  // The test adds to row instead of subtracting from the size, which would wrap round for an empty
  // rowStart. Starts 0, 2, 2, 3 give row 0 the entries 0 and 1, row 1 none and so a sum of 0.0,
  // and row 2 the entry 2.
  for (std::size_t row = 0; row + 1 < rowStart.size(); ++row) {
    double sum = 0.0;
    for (std::uint64_t k = rowStart[row]; k < rowStart[row + 1]; ++k) sum += values[k] * factorOf(k);
    y[row] = sum;
  }
}

}  // namespace

// The assembly form.

int sparseMatrix_S<GSL>::allocateMatrix(const std::optional<SizePair>& size, std::uint64_t capacity) {
  if (!size) return fail("nonexistent matrix size");
  const std::uint64_t rows = (*size)[0];
  // Two words a row are its first and last slot; three an entry are its link, column and value.
  return allocateArrays("sparseMatrix_S<GSL>", rows, 2, capacity, 3, [&] {
    Arrays fresh{.rowFirst = std::vector(rows, none),
                 .rowLast = std::vector(rows, none),
                 .nextInRow = std::vector(capacity, none),
                 .colIdx = std::vector(capacity, unset),
                 .values = GslVector::filled(capacity, 0.0),
                 .size = *size};
    // The vectors throw when memory runs out, but a GslVector comes back null and has to be
    // tested.
    if (!fresh.values) return false;
    arrays = std::move(fresh);
    return true;
  });
}

// The row must exist, as it is used as an index unchecked. In a row that holds columns 2 and 5,
// column 3 gives the slot of 2 as previous and the slot of 5 as current, not stored; column 9
// gives the slot of 5 and none. Testing the last slot first spares entries that arrive in
// ascending order the walk along the list.
sparseMatrix_S<GSL>::Place sparseMatrix_S<GSL>::find(std::uint64_t row, std::uint64_t column) const {
  const Slot last = arrays.rowLast[row];
  if (last == none || arrays.colIdx[last] < column) return {last, none, false};

  Slot previous = none;
  Slot current = arrays.rowFirst[row];
  // No test for the end of the list is needed: the last entry's column is known to be no less than
  // the one sought, so the walk stops there at the latest.
  while (arrays.colIdx[current] < column) {
    previous = current;
    current = arrays.nextInRow[current];
  }
  return {previous, current, arrays.colIdx[current] == column};
}

bool sparseMatrix_S<GSL>::stores(std::uint64_t row, std::uint64_t column) const {
  // The row is tested before find indexes with it. A column outside the matrix needs no test,
  // since storeEntry lets none in.
  return row < size()[0] && find(row, column).stored;
}

int sparseMatrix_S<GSL>::storeEntry(std::uint64_t row, std::uint64_t column, double value, int flag) {
  if (!isAllocated()) return fail("trying to store entries in nonexistent matrix");
  if (flag != 0) return fail("trying to store entry with nonexistent code");
  if (!checkPlace(size(), row, column, "sparseMatrix_S<GSL>::storeEntry")) return 0;

  const auto [previous, current, stored] = find(row, column);
  if (stored) {
    values()[current] = value;
    return 1;
  }
  // Tested only after the search, so a full matrix still takes new values for the places it
  // stores.
  if (nEntries() == capacity()) {
    return fail("no room for another entry - sparseMatrix_S<GSL>::storeEntry - capacity = ", capacity());
  }
  const auto slot = static_cast<Slot>(arrays.nEntries++);
  arrays.colIdx[slot] = column;
  values()[slot] = value;
  // Links the slot to its successor, then makes its predecessor, or the row's head, point to it.
  // If column 5 took slot 0 and column 2 now takes slot 1 of the same row, nextInRow[1] becomes 0
  // and rowFirst becomes 1.
  arrays.nextInRow[slot] = current;
  (previous == none ? arrays.rowFirst[row] : arrays.nextInRow[previous]) = slot;
  // find trusts rowLast to hold the row's greatest column, so it must follow each entry added at
  // the end.
  if (current == none) arrays.rowLast[row] = slot;
  return 1;
}

// The compressed-row form.

void sparseMatrix<GSL>::operator=(sparseMatrix* other) {
  if (!other) return printLine("trying to share a nonexistent matrix - sparseMatrix<GSL>::operator=");
  arrays = other->arrays;
}

int sparseMatrix<GSL>::allocateMatrix(const std::optional<SizePair>& size, std::uint64_t capacity) {
  if (!size) return fail("nonexistent matrix size - sparseMatrix<GSL>::allocateMatrix");
  const std::uint64_t rows = (*size)[0];
  return allocateArrays("sparseMatrix<GSL>", rows, 1, capacity, 2, [&] {
    // There is one start more than there are rows, so that the end of the last row can be read
    // like any other.
    Arrays fresh{.rowStart = std::vector(rows + 1, unset),
                 .colIdx = std::vector(capacity, unset),
                 .values = GslVector::filled(capacity, 0.0),
                 .size = *size};
    if (!fresh.values) return false;
    // A new block is made rather than the old one refilled, because other matrices may still share
    // the old one.
    arrays = std::make_shared<Arrays>(std::move(fresh));
    return true;
  });
}

int sparseMatrix<GSL>::storeDynMat(const sparseMatrix_S<GSL>* assembly) {
  if (!assembly || !assembly->isAllocated()) {
    printLine("problems with entries in sparseMatrix");
    return fail("problems with transfer of data between matrices - sparseMatrix<GSL>::storeDynMat");
  }
  // The capacity is exactly the number of entries, so the size of values() is also the length that
  // a gathered vector must have.
  if (!allocateMatrix(assembly->size(), assembly->nEntries())) return 0;

  const auto entryValues = values();
  std::uint64_t k = 0;
  for (std::uint64_t row = 0; row < size()[0]; ++row) {
    // Set before the row's entries are copied. Rows with 2, 0 and 1 entries get the starts 0, 2
    // and 2, and the line after the loop adds 3.
    arrays->rowStart[row] = k;
    assembly->forEachInRow(row, [&](std::uint64_t column, double value) {
      arrays->columnsReached = std::max(arrays->columnsReached, column + 1);
      arrays->colIdx[k] = column;
      entryValues[k++] = value;
    });
  }
  arrays->rowStart.back() = k;
  return 1;
}

int sparseMatrix<GSL>::copyFrom(const sparseMatrix& source) {
  // Holding the pointer keeps the old arrays alive while allocateMatrix replaces this matrix's
  // own.
  const std::shared_ptr<const Arrays> original = source.arrays;  // `source` may be this matrix
  if (!allocateMatrix(original->size, original->values.size())) return 0;
  std::ranges::copy(original->rowStart, arrays->rowStart.begin());
  std::ranges::copy(original->colIdx, arrays->colIdx.begin());
  std::ranges::copy(original->values.values(), values().begin());
  arrays->columnsReached = original->columnsReached;
  return 1;
}

std::optional<std::uint64_t> sparseMatrix<GSL>::find(std::uint64_t row, std::uint64_t column) const {
  for (std::uint64_t k = arrays->rowStart[row]; k < arrays->rowStart[row + 1]; ++k) {
    if (arrays->colIdx[k] == column) return k;
  }
  return std::nullopt;
}

double sparseMatrix<GSL>::operator()(std::uint64_t row, std::uint64_t column) const {
  if (!checkPlace(size(), row, column, "sparseMatrix<GSL>::operator()")) return 0.0;
  const auto entry = find(row, column);
  return entry ? values()[*entry] : 0.0;
}

int sparseMatrix<GSL>::SetMatrix(std::uint64_t row, std::uint64_t column, double value) {
  if (!isAllocated()) return fail("trying to SetMatrix - sparseMatrix<GSL>::SetMatrix");
  if (!checkPlace(size(), row, column, "sparseMatrix<GSL>::SetMatrix")) return 0;
  const auto entry = find(row, column);
  if (!entry) return 0;
  values()[*entry] = value;
  return 1;
}

bool sparseMatrix<GSL>::canMultiply(const GslVector& x, const GslVector& y) const {
  // x is measured against the last column in use, not the matrix's width: if column 6 is the last
  // with an entry, 7 values are enough for a matrix of 10 columns.
  return isAllocated() && x && y && x.size() >= arrays->columnsReached && y.size() >= size()[0];
}

int sparseMatrix<GSL>::matrixVectorMult_(const GslVector& x, GslVector& y) const {
  constexpr char operation[] = "sparseMatrix<GSL>::matrixVectorMult_";
  if (!x || !y || !isAllocated()) {
    return fail("matVec multiplication has null vector or null matrix - B - sparseMatrix<GSL>::storeMultVect");
  }
  if (!canMultiply(x, y)) return fail("vector is too short for the matrix - ", operation);
  return computeInto(y, x, operation, [&](auto operand, auto result) {
    sumRows(*this, result, [operand, columns = colIdx()](std::uint64_t k) { return operand[columns[k]]; });
  });
}

int sparseMatrix<GSL>::storeMultVect(const GslVector& x, GslVector& gathered) const {
  constexpr char operation[] = "sparseMatrix<GSL>::storeMultVect";
  if (!x || !gathered) {
    return fail("trying to store multVec with nonexistent vectors - sparseMatrix<GSL>::storeMultVect");
  }
  // In an unfilled matrix the columns are all unset and would index far outside x.
  // matrixVectorMult_ can do without this test, because sumRows visits no entry there.
  if (!isFilled()) return fail("matrix was never filled - ", operation);
  if (x.size() < arrays->columnsReached || gathered.size() < colIdx().size()) {
    return fail("vector is too short for the matrix - ", operation);
  }
  return computeInto(gathered, x, operation, [&](auto operand, auto result) {
    // Columns 1, 0, 1 and x = (3, 4) gather (4, 3, 4).
    std::ranges::transform(colIdx(), result.begin(), [operand](std::uint64_t column) { return operand[column]; });
  });
}

int sparseMatrix<GSL>::matrixVectorMult(const GslVector& gathered, GslVector& y) const {
  constexpr char operation[] = "sparseMatrix<GSL>::matrixVectorMult";
  if (!gathered || !y || !isAllocated()) {
    return fail("matVec multiplication has null vector or null matrix - A - sparseMatrix<GSL>::storeMultVect");
  }
  if (!isFilled()) return fail("matrix was never filled - ", operation);
  // The length must match exactly, although storeMultVect also accepts a longer vector to gather
  // into.
  if (gathered.size() != values().size()) {
    return fail("matVec multiplication has vector with incompatible size - sparseMatrix<GSL>::storeMultVect");
  }
  if (y.size() < size()[0]) return fail("vector is too short for the matrix - ", operation);
  return computeInto(y, gathered, operation, [&](auto operand, auto result) {
    sumRows(*this, result, [operand](std::uint64_t k) { return operand[k]; });
  });
}

int sparseMatrix<GSL>::matrixScalarMult(sparseMatrix* target, double factor) const {
  if (!isAllocated() || !target || !target->isAllocated()) {
    return fail("matSclr multiplication has null vector_res or null matrix - sparseMatrix<GSL>::matrixScalarMult");
  }
  // Only the number of entries is compared; that the patterns agree is up to the caller. The
  // target may be this matrix, since each value is read before its own place is written.
  if (target->values().size() != values().size()) {
    return fail("matSclr multiplication has matrices with different sizes - sparseMatrix<GSL>::matrixScalarMult");
  }
  std::ranges::transform(values(), target->values().begin(), [factor](double value) { return factor * value; });
  return 1;
}

int sparseMatrix<GSL>::matrixMvaxpy(const sparseMatrix*, const sparseMatrix*, const sparseMatrix*, double,
                                    double) const {
  printLine("sparseMatrix<GSL>::matrixMvaxpy");
  return 1;
}

int sparseMatrix<GSL>::displayMat() const {
  if (!isAllocated()) return fail("trying to print nonexistent matrix - sparseMatrix<GSL>::displayMat");
  for (std::uint64_t i = 0; i < size()[0]; ++i) {
    for (std::uint64_t j = 0; j < size()[1]; ++j) {
      std::cout << "Mat[" << i << ',' << j << "] = " << (*this)(i, j) << ",  ";
    }
    std::cout << '\n';
  }
  std::cout.flush();
  return 1;
}

}  // namespace trv
