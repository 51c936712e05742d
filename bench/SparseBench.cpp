// Sparse arithmetic on a tridiagonal matrix of a million rows.
#include <gsl/gsl_spblas.h>

#include <algorithm>
#include <memory>

#include "Ratio.h"
#include "algebra/BlasOperator.h"

namespace {

using Blas = trv::BlasOperator<trv::GSL>;

constexpr std::uint64_t million = 1'000'000;

struct Tridiagonal {
  explicit Tridiagonal(std::uint64_t rows) {
    // Three slots a row are enough: the first and last rows store two entries each, so a million
    // rows use 2,999,998 of 3,000,000.
    assembly.allocateMatrix(trv::SizePair{rows, rows}, 3 * rows);
    for (std::uint64_t i = 0; i < rows; ++i) {
      if (i > 0) assembly.storeEntry(i, i - 1, -1.0, 0);
      assembly.storeEntry(i, i, 4.0, 0);
      if (i + 1 < rows) assembly.storeEntry(i, i + 1, -2.0, 0);
    }
    matrix.storeDynMat(&assembly);
  }

  // Kept after the conversion because `conversionGrowth` converts it again in each iteration.
  Blas::Assembly assembly;
  Blas::Matrix matrix;
};

auto compressedByGsl(const Blas::Matrix& matrix) {
  const auto values = matrix.values();
  std::unique_ptr<gsl_spmatrix, decltype(&gsl_spmatrix_free)> copy(
      gsl_spmatrix_alloc_nzmax(matrix.size()[0], matrix.size()[1], values.size(), GSL_SPMATRIX_CSR), gsl_spmatrix_free);
  std::ranges::copy(matrix.rowStart(), copy->p);
  std::ranges::copy(matrix.colIdx(), copy->i);
  std::ranges::copy(values, copy->data);
  // The arrays were filled directly and not through GSL's own insertion, so the number of entries
  // has to be set by hand.
  copy->nz = values.size();
  return copy;
}

void productOverGsl(benchmark::State& state) {
  const Tridiagonal a(million);
  const auto reference = compressedByGsl(a.matrix);
  const auto x = trv::GslVector::filled(million, 1.5);
  auto y = trv::GslVector::filled(million, 0.0);
  auto expected = trv::GslVector::filled(million, 0.0);
  // The view wraps the storage of `expected`, so GSL's product lands there. The factor 0.0 in the
  // call makes each product replace the one before.
  gsl_vector_view view = gsl_vector_view_array(expected.values().data(), million);
  measureRatio(
      state, 1.0, [&] { Blas::sMtrxVctrMult(&a.matrix, x, y, 1); },
      [&] { gsl_spblas_dgemv(CblasNoTrans, 1.0, reference.get(), x.get(), 0.0, &view.vector); });
  // Exact equality is fair here, as no term or sum is rounded: the first row gives 1.5 (4 - 2) =
  // 3.0, the inner rows 1.5 and the last 4.5.
  if (!std::ranges::equal(y.values(), expected.values())) state.SkipWithError("the products differ");
}

/// The time for a million rows over that for a quarter of them: 4 when linear, 16 when quadratic. The target
/// leaves room for the caches, which favour the smaller matrix.
template <class Work>
void measureGrowth(benchmark::State& state, Work work) {
  Tridiagonal large(million);
  Tridiagonal small(million / 4);
  measureRatio(
      state, 8.0, [&] { work(large); }, [&] { work(small); });
}

void additionGrowth(benchmark::State& state) {
  // One matrix is the sum and both operands, so each call doubles its values. Twenty iterations
  // take 4.0 to 4,194,304, far from overflow.
  measureGrowth(state, [](Tridiagonal& t) { Blas::mtrAdd(&t.matrix, &t.matrix, &t.matrix); });
}

void conversionGrowth(benchmark::State& state) {
  measureGrowth(state, [](Tridiagonal& t) { t.matrix.storeDynMat(&t.assembly); });
}

BENCHMARK(productOverGsl)->Iterations(50);
BENCHMARK(additionGrowth)->Iterations(20);
BENCHMARK(conversionGrowth)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
