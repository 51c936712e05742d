// The linear algebra that weak forms apply to the global fields. An operation gives 1, or prints a line,
// gives 0 and changes nothing. Any operand may be null, and a result may be one of its own operands.
#pragma once

#include <gsl/gsl_matrix_double.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "algebra/GslVector.h"
#include "algebra/SparseMatrix.h"

namespace trv {

class H_Node;

template <class Backend>
class BlasOperator;

template <>
class BlasOperator<GSL> {
 public:
  using Matrix = sparseMatrix<GSL>;
  using Assembly = sparseMatrix_S<GSL>;

  /// Where this process enters the sums: its phenomenon node, set before each run of an execution code.
  const H_Node* node = nullptr;

  // Vectors.

  /// Replaces `v` with `length` entries equal to `value`. Gives its address, or null.
  static GslVector* allcVctr(GslVector& v, std::uint64_t length, double value);
  static int vctrSize(const GslVector& v, std::uint64_t& length);
  /// v[i]; a line and 0.0 when there is no such entry.
  static double vctr(const GslVector& v, std::uint64_t i);
  static int setVector(GslVector& v, std::uint64_t i, double value);
  static int initVector(GslVector& v, double value);
  /// An empty range at entry 0 gives 0 without a line; an empty range elsewhere gives 1.
  static int initVectorPartial(GslVector& v, double value, std::uint64_t first, std::uint64_t count);
  /// v = factor v
  static int vctrMult(GslVector& v, double factor);
  static int vctrAdd(GslVector& sum, const GslVector& a, const GslVector& b);
  static int vctrAtrib(GslVector& target, const GslVector& source);
  static int vctrCopy(const GslVector& source, GslVector& target);
  /// target = factor source
  static int sclVectorMult(const GslVector& source, GslVector& target, double factor);
  static int vctrPrint(const GslVector& v);
  /// Prints v[i], after a warning if `i` is 0 and another if `dVec`, which has no other use, is null.
  static int getDoubleVector(const GslVector& v, std::uint64_t i, const void* dVec);
  /// Copies `v` to the front of `copy`, printing each entry.
  static int getDoubleVec(const GslVector& v, std::span<double> copy);

  // Sums over all processes, each of which must make the call. A process whose vectors are refused still
  // takes part, so that none is left waiting: it gives 0, and the sum that the others receive is NaN.

  /// The sum of the processes' dot products.
  int vctrDotProd(const GslVector& a, const GslVector& b, double& sum) const;
  /// The sum of the processes' Euclidean norms.
  int vctr2Norm(const GslVector& v, double& sum) const;
  /// The step of a form that writes a sum into `*into`. `into` is null when this process refused its operands, after
  /// the line that says why: it joins the sum all the same and gives 0. Otherwise `sum(total)` is one of the two sums
  /// above, and its total goes into `*into`.
  template <class Sum>
  int sumInto(double* into, const Sum& sum) const {
    if (!into) return refusedSum();
    double total = 0.0;
    if (!sum(total)) return 0;
    *into = total;
    return 1;
  }
  /// The way up: world rank 0 receives the total, every other process the sum over those that it heads.
  int reduceScalar(double* value, int /*operation*/) const;
  /// The way down: every process receives the value of world rank 0.
  int scatterScalar(double* value) const;

  // Matrices.

  /// Allocates an existing matrix. Gives it, or null.
  static Matrix* allcSmtrx(Matrix* m, const std::optional<SizePair>& size, std::uint64_t capacity);
  /// Replaces `assembly` with a new form whose every slot holds `value`. Gives it, or null.
  static Assembly* allcSmtrx_S(std::unique_ptr<Assembly>& assembly, const std::optional<SizePair>& size,
                               std::uint64_t capacity, double value);
  static int mtrxSize(const gsl_matrix* m, std::uint64_t& rows, std::uint64_t& columns);
  /// A placeholder: only tests `m`.
  static int sMtrxSize(const Matrix* m, std::uint64_t* /*size*/);
  static int initSMtrx(Matrix* m, double value);
  static int initSMtrx_S(Assembly* assembly, double value);
  /// Sets the stored values of `count` rows of a filled matrix.
  static int initSMtrxPartial(Matrix* m, double value, std::uint64_t firstRow, std::uint64_t count);
  /// y = m x. With `flag` 0, `x` holds the factors that `storeMultVect` gathered.
  static int sMtrxVctrMult(const Matrix* m, const GslVector& x, GslVector& y, int flag);
  /// target = factor m, for two matrices of one pattern.
  static int slcSmatrixMult(const Matrix* m, Matrix* target, double factor);
  /// m = factor m
  static int mtrMult(Matrix* m, double factor);
  /// sum = a + b at the places that `sum` stores within the size of `a`.
  static int mtrAdd(Matrix* sum, const Matrix* a, const Matrix* b);
  /// Whether `mtrAdd` accepts these matrices: neither `sum` nor `b` has fewer rows or columns than `a`.
  static bool canAdd(const Matrix& sum, const Matrix& a, const Matrix& b);
  /// A placeholder: only tests the matrices.
  static int mtrAtrib(Matrix* target, const Matrix* source);
  static int sMtrxCopy(const Matrix* source, Matrix* target);
  static int mtrPrint(const Matrix* m);

 private:
  /// `local` is absent when this process's operands were refused.
  int sumOverProcesses(std::optional<double> local, double& sum) const;
  /// Joins the sum without a value of its own. Gives 0.
  int refusedSum() const;
};

}  // namespace trv
