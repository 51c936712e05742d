// The formulas of plasticity, on nodes that can be worked by hand.
#include "components/phenomenon/solid/Plasticity.h"

#include <gmock/gmock.h>

#include <cmath>

namespace trv {
namespace {

using Numbers = std::vector<double>;
using testing::Each;
using testing::ElementsAre;

auto near(const Numbers& expected, double tolerance = 1e-12) {
  return testing::Pointwise(testing::DoubleNear(tolerance), expected);
}

constexpr double untouched = -7;

/// One node of four components. Its trial stress Sq - 40 epsilonp_K = (170, 65, 65, 365) has the deviator
/// (70, -35, -35, 365), which lies at 30 (2, -1, -1, 12) from the back stress: J = 30 sqrt(1.5 * 150) = 450.
/// With exp(3 p) = 2 the yield limit is 350 + 2 (1 - 2) = 348.
struct Predictor : testing::Test {
  void run() {
    predict({Sq, delta_S, X_K, p_K, X_Kp1, epsilonp_Kp1, epsilonp_K, p_Kp1, N_K, delta_epsilon, epsilon_K, epsilon_n,
             deltap, S1_linha},
            {1, 4});
  }
  /// Moves the shear stress so that the distance is `J`.
  void setDistance(double J) { Sq[3] = 165 + std::sqrt(J * J / 1.5 - 5400); }

  Numbers Sq{210, 145, 185, 525}, epsilonp_K{1, 2, 3, 4}, X_K{10, -5, -5, 5}, p_K{std::log(2.0) / 3};
  Numbers epsilon_K{4, 3, 2, 1}, epsilon_n{1, 2, 3, 6};
  Numbers p_Kp1{untouched}, deltap{untouched};
  Numbers X_Kp1 = Numbers(4, untouched), epsilonp_Kp1 = X_Kp1, N_K = X_Kp1, delta_epsilon = X_Kp1, S1_linha = X_Kp1,
          delta_S = X_Kp1;
};

TEST_F(Predictor, PlasticNode) {
  run();
  EXPECT_THAT(N_K, near({2.0 / 15, -1.0 / 15, -1.0 / 15, 12.0 / 15}));
  EXPECT_THAT(delta_epsilon, ElementsAre(3, 1, -1, -5));
  // X . N = 6. The increment has trace 3, so W = (3, 3, 3, 0) - 3 (3, 1, -1, -5) and N . W = 10.8.
  EXPECT_THAT(deltap, near({20 * 10.8 / (0.9 * 6 - 92.25 + 6 * 2)}));
  EXPECT_THAT(S1_linha, ElementsAre(160, 120, 80, 40));
  EXPECT_THAT(delta_S, near({-16.0 / 3, 8.0 / 3, 8.0 / 3, -32}));
  EXPECT_THAT((std::vector{X_Kp1, epsilonp_Kp1, p_Kp1}), Each(Each(untouched)));
}

TEST_F(Predictor, ElasticNodeJustBelowTheLimit) {
  setDistance(347.99);
  run();
  EXPECT_EQ(X_Kp1, Sq);
  EXPECT_EQ(epsilonp_Kp1, epsilonp_K);
  EXPECT_EQ(p_Kp1, p_K);
  EXPECT_THAT((std::vector{N_K, delta_epsilon, deltap, S1_linha, delta_S}), Each(Each(untouched)));
}

TEST_F(Predictor, ANodeJustAboveTheLimitOrWithoutANumberIsPlastic) {
  for (const double J : {348.01, std::nan("")}) {
    setDistance(J);
    deltap[0] = untouched;
    run();
    EXPECT_NE(deltap[0], untouched);
    EXPECT_EQ(p_Kp1[0], untouched);
  }
}

TEST(Corrector, OneNewtonStepAtThePlasticNodeAndNoneAtTheElastic) {
  const Numbers p_K{9, 0.2}, S1_linha{9, 9, 10, 6}, delta_S{9, 9, -2, -1}, X_K{9, 9, 5, 1}, N_K{9, 9, 1, 2};
  Numbers deltap{-0.0, 1};
  const auto plasticNodes = findPlasticNodes(deltap);
  ASSERT_THAT(plasticNodes, ElementsAre(1));
  EXPECT_TRUE(correct({p_K, deltap, S1_linha, delta_S, X_K, N_K}, 2, plasticNodes));
  // e = 3, B = (6, 3) / 3, A = (8, 5) - B = (6, 4); W = (-2, -1) - (2/3 B + N / 3) = (-11/3, -7/3), N . W = -25/3.
  const double residual = std::sqrt(1.5 * 52) - 7.5 + 3 * std::exp(-3.0);
  EXPECT_THAT(deltap, near({0, 1 + residual / (12.5 + 7.5 * std::exp(-18.75))}));
}

/// Nodes of one component without flow direction, back stress or hardening. The slope is then the constant
/// -7.5 exp(-18.75), and the stresses are chosen so that a step takes x to limit + ratio (x - limit).
struct Iteration : testing::Test {
  void addNode(double start, double ratio, double limit = 0) {
    const double gain = (ratio - 1) * 7.5 * std::exp(-18.75);
    deltap.push_back(start);
    delta_S.push_back(gain / std::sqrt(1.5));
    S1_linha.push_back((7.5 - gain * limit) / std::sqrt(1.5));
  }
  bool run() {
    const Numbers large(deltap.size(), 1000.0), zero(deltap.size(), 0.0);
    return correct({large, deltap, S1_linha, delta_S, zero, zero}, 1, findPlasticNodes(deltap));
  }
  Numbers deltap, delta_S, S1_linha;
};

TEST_F(Iteration, AStepOfLessThanSixTenthsOfTheNewValueConverges) {
  addNode(1, 2.49);
  addNode(2, 2.49);
  EXPECT_TRUE(run());
  EXPECT_THAT(deltap, near({2.49, 4.98}, 1e-6));
}

TEST_F(Iteration, ANodeThatDoesNotConvergeKeepsItsEighthIterate) {
  addNode(1, 2.51);
  EXPECT_FALSE(run());
  EXPECT_THAT(deltap, near({std::pow(2.51, 8)}, 1e-3));
}

TEST_F(Iteration, ASecondPassIsTakenFromTheLastNode) {
  addNode(1 + 4096, 0.5, 1);  // 1 + 2^(12 - k) after k steps: the twelfth, from 3 to 2, is the first that is small
  addNode(1, 2);
  addNode(5, 2);
  EXPECT_FALSE(run());
  EXPECT_THAT(deltap, near({2, 2, 5}, 1e-6));
}

TEST_F(Iteration, NotANumberIsListedAndNeverConverges) {
  addNode(std::nan(""), 1);
  EXPECT_FALSE(run());
}

TEST(Update, AnElasticNodeAPlasticNodeAndEntriesBeyondTheNodes) {
  const Numbers N_K{9, 9, 2, -4, 9}, deltap{0, 0.25, 7}, epsilonp_n{1, 2, 3, 4, 5}, p_n{1, 2, 3}, X_n{10, 20, 8, 12, 9};
  Numbers epsilonp_Kp1(5, untouched), p_Kp1(3, untouched), X_Kp1(5, untouched);
  updateState({N_K, deltap, epsilonp_Kp1, epsilonp_n, p_Kp1, p_n, X_Kp1, X_n}, {2, 2});
  EXPECT_THAT(epsilonp_Kp1, ElementsAre(1, 2, 3 + 0.5, 4 - 1, 5));
  EXPECT_THAT(p_Kp1, ElementsAre(1, 2.25, 10));
  EXPECT_THAT(X_Kp1, ElementsAre(10, 20, 2 + 0.5, 3 - 1, untouched));  // a quarter of X_n is retained
}

}  // namespace
}  // namespace trv
