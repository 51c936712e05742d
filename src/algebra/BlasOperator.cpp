/*
 * Carries out vector and sparse matrix arithmetic for one process, and sums scalars over a tree of
 * processes. Most operations first pass their operands through the small checks at the top, which
 * print the reason for a refusal, and only then write to the result. Dot products and norms are
 * computed locally, summed up the tree and sent down again through `node`, which must be set
 * beforehand; a refused process still joins in. Products, scaling and copies of matrices are left
 * to the matrix class, while addition walks the compressed rows here.
 */
#include "algebra/BlasOperator.h"

#include <gsl/gsl_blas.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "parallel/TreeSum.h"
#include "support/Print.h"

namespace trv {
namespace {

using Blas = BlasOperator<GSL>;

/// Prints the line of `operation` unless the vectors all exist and have one length.
template <class... Others>
bool checkAlike(const char* operation, const GslVector& first, const Others&... others) {
  // Existence is tested before length, so that no size is asked of a null vector. `fail` prints
  // the line, and its result also serves as the 0, null or absent value that other functions here
  // return.
  if (!first || (!others || ...)) return fail("null vector in blas - BlasOperator<GSL>::", operation);
  if (((others.size() != first.size()) || ...)) {
    return fail("Size of gVectorField is different - BlasOperator<GSL>::", operation);
  }
  return true;
}

/// Prints the line of `operation` unless `v` has an entry `i`.
bool checkEntry(const char* operation, const GslVector& v, std::uint64_t i) {
  if (!v) return fail("null vector in blas - BlasOperator<GSL>::", operation);
  if (i >= v.size()) return fail("Position ", i, " does not found - BlasOperator<GSL>::", operation);
  return true;
}

/// Prints the line of `operation` unless the `count` items from `first` on all lie below `end`.
bool checkRange(const char* operation, std::uint64_t first, std::uint64_t count, std::uint64_t end) {
  // Written as a subtraction because `first + count` could wrap round. The first test keeps `end -
  // first` from doing so: with `end` 5 and `first` 3, a count of 2 passes and 3 is refused. An
  // empty range at `end` passes.
  if (first <= end && count <= end - first) return true;
  return fail("range runs past the end - BlasOperator<GSL>::", operation, " - first = ", first, " - count = ", count,
              " - size = ", end);
}

int copyValues(const char* operation, const GslVector& source, GslVector& target) {
  if (!checkAlike(operation, source, target)) return 0;
  // A vector copied onto itself is skipped, as `std::ranges::copy` does not allow the target to
  // begin inside the source.
  if (&source != &target) std::ranges::copy(source.values(), target.values().begin());
  return 1;
}

// `source` and `target` may be the same span, since each value is read before its own place is
// written. `target` must be at least as long as `source`; the callers have checked that or pass
// one vector twice.
void scale(std::span<const double> source, std::span<double> target, double factor) {
  std::ranges::transform(source, target.begin(), [factor](double value) { return factor * value; });
}

// This process's share of the sum, or nothing when the operands are refused. The lengths are
// compared before the call because GSL reports a mismatch to its error handler, which by default
// ends the program.
std::optional<double> localDotProduct(const GslVector& a, const GslVector& b) {
  if (!a || !b) return fail("null vector in blas - 2 - BlasOperator<GSL>::vctrDotProd");
  if (!checkAlike("vctrDotProd", a, b)) return std::nullopt;
  double product = 0.0;
  gsl_blas_ddot(a.get(), b.get(), &product);
  return product;
}

std::optional<double> localNorm(const GslVector& v) {
  if (!v) return fail("null vector in blas - 3 - BlasOperator<GSL>::vctr2Norm");
  return gsl_blas_dnrm2(v.get());
}

/// A missing matrix fails as one without arrays does.
const Blas::Matrix& orUnallocated(const Blas::Matrix* m) {
  // One empty matrix stands in for every null pointer. It is const, so callers can share it, and
  // its own methods then print the refusal.
  static const Blas::Matrix unallocated;
  return m ? *m : unallocated;
}

/// Reads one row of a matrix from left to right, passing each of its entries once.
class RowReader {
 public:
  // `row` must be below the number of rows, as the entry after it in `rowStart` marks where the
  // row ends. The spans only view the matrix, which has to outlive the reader.
  RowReader(const Blas::Matrix& m, std::uint64_t row)
      : columns(m.colIdx()), values(m.values()), next(m.rowStart()[row]), end(m.rowStart()[row + 1]) {}

  // Columns must be asked for in ascending order, because `next` never moves back. In a row that
  // stores columns 1 and 4, asking for 1, 3 and 4 gives the first value, 0.0 and the second value;
  // asking for 1 after that gives 0.0.
  double at(std::uint64_t column) {
    while (next < end && columns[next] < column) ++next;
    return next < end && columns[next] == column ? values[next] : 0.0;
  }

 private:
  std::span<const std::uint64_t> columns;
  std::span<const double> values;
  std::uint64_t next;
  std::uint64_t end;
};

}  // namespace

// Vectors.

GslVector* Blas::allcVctr(GslVector& v, std::uint64_t length, double value) {
  // The new vector is made apart from `v`, so a failed allocation leaves the old entries in place.
  GslVector fresh = GslVector::filled(length, value);
  if (!fresh) return fail("not enough memory for the vector - BlasOperator<GSL>::allcVctr - size = ", length);
  v = std::move(fresh);
  return &v;
}

int Blas::vctrSize(const GslVector& v, std::uint64_t& length) {
  if (!v) return fail("Null vector - vctrSize - BlasOperator<GSL>::vctrSize");
  length = v.size();
  return 1;
}

// The 0.0 of a refused position looks like a stored zero; only the printed line tells them apart.
double Blas::vctr(const GslVector& v, std::uint64_t i) { return checkEntry("vctr", v, i) ? v.values()[i] : 0.0; }

int Blas::setVector(GslVector& v, std::uint64_t i, double value) {
  if (!checkEntry("setVector", v, i)) return 0;
  v.values()[i] = value;
  return 1;
}

int Blas::initVector(GslVector& v, double value) {
  if (!v) return fail("null vector in blas - BlasOperator<GSL>::initVector");
  std::ranges::fill(v.values(), value);
  return 1;
}

int Blas::initVectorPartial(GslVector& v, double value, std::uint64_t first, std::uint64_t count) {
  if (!v) return fail("null vector in blas - BlasOperator<GSL>::initVectorPartial");
  // Decided before the range check, so an empty range that starts beyond the end also gives 1.
  if (count == 0) return first != 0;
  if (!checkRange("initVectorPartial", first, count, v.size())) return 0;
  std::ranges::fill(v.values().subspan(first, count), value);
  return 1;
}

int Blas::vctrMult(GslVector& v, double factor) {
  if (!v) return fail("null vector in blas - BlasOperator<GSL>::vctrMult");
  scale(v.values(), v.values(), factor);
  return 1;
}

int Blas::vctrAdd(GslVector& sum, const GslVector& a, const GslVector& b) {
  if (!checkAlike("vctrAdd", sum, a, b)) return 0;
  // Works entry by entry, so `sum` may be `a` or `b`.
  std::ranges::transform(a.values(), b.values(), sum.values().begin(), std::plus{});
  return 1;
}

// The target comes first here and the source first in `vctrCopy`; both end in `copyValues`, which
// takes the source first.
int Blas::vctrAtrib(GslVector& target, const GslVector& source) { return copyValues("vctrAtrib", source, target); }

int Blas::vctrCopy(const GslVector& source, GslVector& target) {
  if (!source) return fail("null vector in blas - 1 - BlasOperator<GSL>::vctrCopy");
  return copyValues("vctrCopy", source, target);
}

int Blas::sclVectorMult(const GslVector& source, GslVector& target, double factor) {
  if (!source) return fail("null vector in blas - 0 - BlasOperator<GSL>::sclVectorMult");
  if (!checkAlike("sclVectorMult", source, target)) return 0;
  scale(source.values(), target.values(), factor);
  return 1;
}

int Blas::vctrPrint(const GslVector& v) {
  if (!v) return fail("null vector in blas - BlasOperator<GSL>::vctrPrint");
  for (std::uint64_t i = 0; i < v.size(); ++i) traceLine("vec[", i, "] = ", v.values()[i]);
  std::cout.flush();
  return 1;
}

int Blas::getDoubleVector(const GslVector& v, std::uint64_t i, const void* dVec) {
  if (!checkEntry("getDoubleVector", v, i)) return 0;
  if (i == 0) printLine("null posit in blas -  BlasOperator<GSL>::getDoubleVector");
  if (!dVec) printLine("null dVec in blas - BlasOperator<GSL>::getDoubleVector");
  printLine("dVec = ", v.values()[i]);
  return 1;
}

int Blas::getDoubleVec(const GslVector& v, std::span<double> copy) {
  printLine("int BlasOperator<GSL>::getDoubleVec(VecFD *vec, vector<double> *dVec){");
  if (!v) return fail("null vector in blas - BlasOperator<GSL>::setVector");
  // `copy` may be longer than `v`, and its remaining entries are then left alone.
  if (!checkRange("getDoubleVec", 0, v.size(), copy.size())) return 0;
  traceLine("sssssssssssssssssssssz = ", v.size());
  for (std::uint64_t i = 0; i < v.size(); ++i) {
    copy[i] = v.values()[i];
    traceLine(" i = ", i, ",  d = ", v.values()[i], "   dVec[", i, "] = ", copy[i]);
  }
  std::cout.flush();
  return 1;
}

// Sums over all processes.

int Blas::vctrDotProd(const GslVector& a, const GslVector& b, double& sum) const {
  return sumOverProcesses(localDotProduct(a, b), sum);
}

int Blas::vctr2Norm(const GslVector& v, double& sum) const { return sumOverProcesses(localNorm(v), sum); }

int Blas::refusedSum() const {
  double ignored = 0.0;
  // An absent value sends `sumOverProcesses` down its refusal branch, which never writes to
  // `ignored`.
  return sumOverProcesses(std::nullopt, ignored);
}

int Blas::sumOverProcesses(std::optional<double> local, double& sum) const {
  if (!local) {
    // The other processes wait for this one in both directions, so it sends NaN up and takes part
    // in the way down, dropping the result. NaN added to any number stays NaN, which is how the
    // others learn of the refusal. Without a node there is no tree to join.
    if (node) broadcastDownTheTree(*node, sumUpTheTree(*node, std::numeric_limits<double>::quiet_NaN()));
    return 0;
  }
  sum = *local;
  // The way up has to come first, since only world rank 0 then holds the total. With local values
  // 2, 3 and 5 it has 10 after this step, and the next one replaces what the other processes hold
  // by 10.
  reduceScalar(&sum, 0);
  return scatterScalar(&sum);
}

int Blas::reduceScalar(double* value, int) const {
  if (!node) return fail("trying to reduce a scalar from nonexistent node - BlasOperator<GSL>::mtrxSize");
  if (!value) return fail("trying to scatter nonexistent scalar - BlasOperator<GSL>::mtrxSize");
  *value = sumUpTheTree(*node, *value);
  return 1;
}

// `value` is input on world rank 0 and is overwritten on the other processes. Each process of the
// tree has to make the call, or those below it wait.
int Blas::scatterScalar(double* value) const {
  if (!value) return fail("trying to scatter nonexistent scalar - BlasOperator<GSL>::scatterScalar");
  if (!node) return fail("trying to scatter a scalar from nonexistent node - BlasOperator<GSL>::scatterScalar");
  *value = broadcastDownTheTree(*node, *value);
  return 1;
}

// Matrices.

Blas::Matrix* Blas::allcSmtrx(Matrix* m, const std::optional<SizePair>& size, std::uint64_t capacity) {
  if (!m) return fail("matrix object is null - BlasOperator<GSL>::allcSmtrx");
  return m->allocateMatrix(size, capacity) ? m : nullptr;
}

Blas::Assembly* Blas::allcSmtrx_S(std::unique_ptr<Assembly>& assembly, const std::optional<SizePair>& size,
                                  std::uint64_t capacity, double value) {
  // Allocated and filled apart from `assembly`, so a failure keeps the old form. Success destroys
  // that form, and pointers to it must not be used afterwards.
  auto fresh = std::make_unique<Assembly>();
  if (!fresh->allocateMatrix(size, capacity)) return nullptr;
  std::ranges::fill(fresh->values(), value);
  assembly = std::move(fresh);
  return assembly.get();
}

int Blas::mtrxSize(const gsl_matrix* m, std::uint64_t& rows, std::uint64_t& columns) {
  if (!m) return fail("Null matrix - mtrxSize - BlasOperator<GSL>::mtrxSize");
  rows = m->size1;
  columns = m->size2;
  return 1;
}

int Blas::sMtrxSize(const Matrix* m, std::uint64_t*) {
  if (!m) return fail("trying to get size from a nonexistent matrix - BlasOperator<GSL>::sMtrxSize");
  return 1;
}

int Blas::initSMtrx(Matrix* m, double value) {
  if (!m || !m->isAllocated()) return fail("trying to init a nonexistent matrix - BlasOperator<GSL>::initSMtrx");
  std::ranges::fill(m->values(), value);
  return 1;
}

int Blas::initSMtrx_S(Assembly* assembly, double value) {
  if (!assembly || !assembly->isAllocated()) {
    return fail("trying to init a nonexistent matrix - BlasOperator<GSL>::initSMtrx_S");
  }
  std::ranges::fill(assembly->values(), value);
  return 1;
}

int Blas::initSMtrxPartial(Matrix* m, double value, std::uint64_t firstRow, std::uint64_t count) {
  if (!m) return fail("trying to init a nonexistent matrix - BlasOperator<GSL>::initSMtrxPartial");
  if (!m->isAllocated()) {
    return fail("trying to copy a matrix with nonexistent data - BlasOperator<GSL>::initSMtrxPartial");
  }
  // `rowStart` describes the rows only once the matrix is filled, so this test must precede the
  // lookups below.
  if (!m->isFilled()) return fail("matrix was never filled - BlasOperator<GSL>::initSMtrxPartial");
  if (!checkRange("initSMtrxPartial", firstRow, count, m->size()[0])) return 0;
  // The values of neighbouring rows lie side by side, so one stretch covers them all. With row
  // starts 0, 2, 5, 8, 10, two rows from row 1 on are the values 2 to 7. `rowStart` has one entry
  // more than there are rows, so the range may end at the last row.
  const std::uint64_t begin = m->rowStart()[firstRow];
  const std::uint64_t end = m->rowStart()[firstRow + count];
  std::ranges::fill(m->values().subspan(begin, end - begin), value);
  return 1;
}

int Blas::sMtrxVctrMult(const Matrix* m, const GslVector& x, GslVector& y, int flag) {
  // A null `m` is refused by the matrix's own methods, which also receive `x` and `y` unchecked.
  const Matrix& matrix = orUnallocated(m);
  return flag != 0 ? matrix.matrixVectorMult_(x, y) : matrix.matrixVectorMult(x, y);
}

int Blas::slcSmatrixMult(const Matrix* m, Matrix* target, double factor) {
  return orUnallocated(m).matrixScalarMult(target, factor);
}

int Blas::mtrMult(Matrix* m, double factor) {
  if (!m) return fail("null matrix in blas - BlasOperator<GSL>::mtrMult");
  // The matrix is source and target at once, so the two trivially have one pattern.
  return m->matrixScalarMult(m, factor);
}

bool Blas::canAdd(const Matrix& sum, const Matrix& a, const Matrix& b) {
  // `a` sets the measure: if it is 3 by 3, a 4 by 4 `sum` is accepted and a 3 by 2 `b` is not.
  // `mtrAdd` walks the rows of `a` in all three matrices, so a shorter one would be read past its
  // end.
  const auto coversA = [&](const Matrix& m) { return m.size()[0] >= a.size()[0] && m.size()[1] >= a.size()[1]; };
  return a.isAllocated() && coversA(sum) && coversA(b);
}

int Blas::mtrAdd(Matrix* sum, const Matrix* a, const Matrix* b) {
  if (!sum || !a || !b || !a->isAllocated()) return fail("null matrix in blas - BlasOperator<GSL>::matAdd");
  if (!canAdd(*sum, *a, *b)) return fail("mat0 or mat2 is smaller than mat1 - BlasOperator<GSL>::mtrAdd");

  const auto [rows, columns] = a->size();
  const auto rowStart = sum->rowStart();
  const auto colIdx = sum->colIdx();
  const auto values = sum->values();
  for (std::uint64_t row = 0; row < rows; ++row) {
    RowReader rowOfA(*a, row);
    RowReader rowOfB(*b, row);
    // Column indices ascend within a row, so the first one outside `a` ends the row. Entries of
    // `sum` beyond that, and its rows below those of `a`, keep their values.
    for (std::uint64_t k = rowStart[row]; k < rowStart[row + 1] && colIdx[k] < columns; ++k) {
      // Both operands are read before the place is written, and the readers only move forward, so
      // `sum` may be `a` or `b`. An entry of an operand at a place that `sum` does not store is
      // dropped, since the pattern of `sum` never grows.
      values[k] = rowOfA.at(colIdx[k]) + rowOfB.at(colIdx[k]);
    }
  }
  return 1;
}

int Blas::mtrAtrib(Matrix* target, const Matrix* source) {
  if (!target || !source) return fail("null matrix in blas - BlasOperator<GSL>::mtrAtrib");
  return 1;
}

int Blas::sMtrxCopy(const Matrix* source, Matrix* target) {
  if (!source || !source->isAllocated()) {
    return fail("trying to copy a matrix with nonexistent data - BlasOperator<GSL>::sMtrxCopy");
  }
  if (!target) return fail("null matrix in blas - BlasOperator<GSL>::sMtrxCopy");
  return target->copyFrom(*source);
}

int Blas::mtrPrint(const Matrix* m) {
  if (!m) return fail("null matrix in blas - BlasOperator<GSL>::mtrPrint");
  traceLine("sz0 = ", m->size()[0], "   sz1 = ", m->size()[1]);
  // The size is printed even for a matrix without arrays; its entries are shown only when there
  // are some, and the result is 1 either way.
  if (m->isAllocated()) m->displayMat();
  printLine("");
  return 1;
}

}  // namespace trv
