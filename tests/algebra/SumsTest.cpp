// The sums over the process tree, on as many processes as the launcher starts.
#include <cmath>

#include "algebra/Fixture.h"
#include "testing/ProcessChain.h"

namespace {

using LevelSizes = std::vector<int>;

/// Every way to arrange `processes` in so many levels, levels of one process included.
std::vector<LevelSizes> arrangements(int processes, int levels) {
  if (levels == 1) return {{processes}};
  std::vector<LevelSizes> all;
  for (int size = 1; size <= processes; ++size) {
    if (processes % size != 0) continue;
    for (LevelSizes sizes : arrangements(processes / size, levels - 1)) {
      sizes.push_back(size);
      all.push_back(sizes);
    }
  }
  return all;
}

class Sums : public AlgebraTest {
 protected:
  /// Rank r holds 2^r, so that a sum shows exactly whose values it has, and how often.
  static double sumOfRanks(int first, int count) { return std::ldexp(std::ldexp(1.0, count) - 1, first); }

  const int rank = trv::worldRank();
  const int processes = trv::worldSize();
  const double own = sumOfRanks(rank, 1);
  Blas blas;
  double sum = -1;
};

TEST_F(Sums, HoldEveryProcessOnceInEveryTree) {
  auto trees = arrangements(processes, 4);
  for (const LevelSizes& sizes : arrangements(processes, 2)) trees.push_back(sizes);
  for (const LevelSizes& sizes : trees) {
    SCOPED_TRACE(testing::PrintToString(sizes));
    const ProcessChain chain(sizes);
    blas.node = &chain.bottom();

    EXPECT_EQ(blas.vctrDotProd(vectorOf({own, own}), vectorOf({3, -1}), sum), 1);
    EXPECT_EQ(sum, 2 * sumOfRanks(0, processes));
    EXPECT_EQ(blas.vctr2Norm(vectorOf({3 * own, -4 * own}), sum), 1);
    EXPECT_EQ(sum, 5 * sumOfRanks(0, processes));

    int headed = 1;
    for (const trv::H_Node* node = blas.node; node && node->isHead(); node = node->getNodeParent()) {
      headed *= sizes[node->getLevel()];
    }
    sum = own;
    EXPECT_EQ(blas.reduceScalar(&sum, 0), 1);
    EXPECT_EQ(sum, sumOfRanks(rank, headed));
  }
}

TEST_F(Sums, ARefusedProcessLeavesNoneWaiting) {
  const ProcessChain chain({1, processes});
  blas.node = &chain.bottom();
  const GslVector v = vectorOf({1, 2});
  if (rank == processes - 1) {
    expectRefused(blas.vctrDotProd(v, vectorOf({1}), sum),
                  "Size of gVectorField is different - BlasOperator<GSL>::vctrDotProd");
    expectRefused(blas.vctrDotProd(v, {}, sum), "null vector in blas - 2 - BlasOperator<GSL>::vctrDotProd");
    expectRefused(blas.vctr2Norm({}, sum), "null vector in blas - 3 - BlasOperator<GSL>::vctr2Norm");
    EXPECT_EQ(sum, -1);
  } else {
    blas.vctrDotProd(v, v, sum);
    blas.vctrDotProd(v, v, sum);
    blas.vctr2Norm(v, sum);
    EXPECT_TRUE(std::isnan(sum));
  }

  // The processes are still in step, and vectors without entries count as 0.
  const GslVector mine = vectorOf(rank == 0 ? Values{1, 2} : Values{});
  EXPECT_EQ(blas.vctrDotProd(mine, mine, sum), 1);
  EXPECT_EQ(sum, 5);
}

TEST_F(Sums, NeedANode) {
  expectRefused(blas.vctr2Norm(vectorOf({1}), sum),
                "trying to reduce a scalar from nonexistent node - BlasOperator<GSL>::mtrxSize\n"
                "trying to scatter a scalar from nonexistent node - BlasOperator<GSL>::scatterScalar");
}

}  // namespace
