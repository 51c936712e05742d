// Small vectors and matrices written out in full, and the checks that the algebra's tests share.
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "algebra/BlasOperator.h"
#include "testing/Output.h"

using Blas = trv::BlasOperator<trv::GSL>;
using Matrix = Blas::Matrix;
using Assembly = Blas::Assembly;
using Values = std::vector<double>;
using Dense = std::vector<Values>;
using trv::GslVector;
using trv::SizePair;

inline GslVector vectorOf(const Values& values) { return GslVector::copyOf(values); }

template <class Holder>
Values valuesOf(const Holder& holder) {
  return {holder.values().begin(), holder.values().end()};
}

/// Makes `matrix` store the entries of `dense` that are not zero.
inline void fill(Matrix& matrix, const Dense& dense) {
  const SizePair size{dense.size(), dense.front().size()};
  Assembly assembly;
  ASSERT_EQ(assembly.allocateMatrix(size, size[0] * size[1]), 1);
  for (std::size_t i = 0; i < size[0]; ++i) {
    for (std::size_t j = 0; j < size[1]; ++j) {
      if (dense[i][j] != 0.0) assembly.storeEntry(i, j, dense[i][j], 0);
    }
  }
  ASSERT_EQ(matrix.storeDynMat(&assembly), 1);
}

inline Dense denseOf(const Matrix& matrix) {
  Dense dense(matrix.size()[0], Values(matrix.size()[1]));
  for (std::size_t i = 0; i < dense.size(); ++i) {
    for (std::size_t j = 0; j < dense[i].size(); ++j) dense[i][j] = matrix(i, j);
  }
  return dense;
}

/// A test that must account for every line printed.
class AlgebraTest : public testing::Test {
 protected:
  ~AlgebraTest() override { EXPECT_EQ(output.take(), ""); }

  /// `result` is that of the call just made, which must have printed `line` and nothing else.
  template <class Result>
  void expectRefused(Result result, const std::string& line) {
    EXPECT_EQ(result, Result{}) << line;
    EXPECT_EQ(output.take(), line + '\n');
  }

  CapturedOutput output;
};
