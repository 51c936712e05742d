// The formulas of plasticity, on nodes that can be worked by hand.
#include "components/phenomenon/solid/Plasticity.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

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

/// What the predictor gives a plastic node of four components, written out from its formula in its grouping.
struct PlasticNode {
  Numbers N_K, delta_epsilon, S1_linha, delta_S;
  double deltap = 0;
};
std::optional<PlasticNode> predictByHand(const double* Sq, const double* epsilonp_K, const double* X_K, double p_K,
                                         const double* epsilon_K, const double* epsilon_n) {
  double T[4];
  double D[4];
  for (int k = 0; k < 4; ++k) T[k] = Sq[k] - 40 * epsilonp_K[k];
  const double m = ((T[0] + T[1]) + T[2]) / -3;
  for (int k = 0; k < 3; ++k) T[k] = T[k] + m;
  double S = 0;
  for (int k = 0; k < 4; ++k) {
    D[k] = T[k] - X_K[k];
    S = S + D[k] * D[k];
  }
  const double J = std::sqrt(1.5 * S);
  const double E = std::exp(3 * p_K);
  if ((J - 350) - ((1 - E) + (1 - E)) < 0) return std::nullopt;

  PlasticNode node{Numbers(4), Numbers(4), Numbers(4), Numbers(4)};
  double s = 0;
  for (int k = 0; k < 4; ++k) {
    node.N_K[k] = D[k] / J;
    node.delta_epsilon[k] = epsilon_K[k] - epsilon_n[k];
    s = s + X_K[k] * node.N_K[k];
  }
  const double tr = (node.delta_epsilon[0] + node.delta_epsilon[1]) + node.delta_epsilon[2];
  double q = 0;
  for (int k = 0; k < 4; ++k) q = q + node.N_K[k] * ((k < 3 ? tr : 0) + -3 * node.delta_epsilon[k]);
  node.deltap = (20 * q) / ((((3 * (1.5 * s)) / 5) - 92.25) - (-6 * E));
  for (int k = 0; k < 4; ++k) node.S1_linha[k] = 40 * epsilon_K[k];
  const double strainTrace = (epsilon_K[0] + epsilon_K[1]) + epsilon_K[2];
  for (int k = 0; k < 3; ++k) node.S1_linha[k] = node.S1_linha[k] + strainTrace * -0.0;
  for (int k = 0; k < 4; ++k) node.delta_S[k] = -40 * node.N_K[k];
  return node;
}

// Nodes 0 and 1 are plastic, with inputs under which other groupings of the deviator's mean, of the distance from
// the back stress, of its squares, of J, of the flow direction, of the back stress along it, of the increment's
// trace, of its product with the flow direction and of the increment's numerator and denominator each give other
// doubles. Nodes 2 and 3 stand at the yield limit, with only a shear stress whose J is the double below 352: at
// node 2 J - (350 + 2 (1 - E)) would make it plastic, at node 3 (J - 352) + 2 E elastic, since 1 - E rounds there.
TEST_F(Predictor, FollowsTheGroupingOfItsFormulasToTheLastBit) {
  const double shear = 0x1.1f6823d085e6ap+8;
  ASSERT_EQ(std::sqrt(1.5 * (shear * shear)), std::nextafter(352.0, 0.0));
  // clang-format off
  Sq = {1173 / 7.0, -1911 / 7.0, 772 / 7.0, 672 / 7.0,  2922 / 7.0, 1560 / 7.0, -2582 / 7.0, -2844 / 7.0,
        0, 0, 0, shear,  0, 0, 0, shear};
  epsilonp_K = {0.7, 0.8, 0.6, 0.2,  -0.3, -0.6, 0.2, 0.3,  0, 0, 0, 0,  0, 0, 0, 0};
  X_K = {11 / 3.0, -10 / 3.0, 23 / 3.0, 16 / 3.0,  -19 / 3.0, 18 / 3.0, 27 / 3.0, 0,  0, 0, 0, 0,  0, 0, 0, 0};
  p_K = {0.4, 0.9, -10.4, (std::log(0x1p-45) - 0.001) / 3};  // E = exp(3 p) is just below 2^-45 at node 3
  epsilon_K = {0.9, -0.4, -0.1, 0.7,  0.2, 0.8, 0.9, -0.2,  0.3, 0.1, 0.2, 0.5,  0.3, 0.1, 0.2, 0.5};
  epsilon_n = {-0.4, 0.7, 0.8, 0.2,  -0.8, 0.6, 0.2, -0.9,  0.1, 0.7, 0.3, 0.9,  0.1, 0.7, 0.3, 0.9};
  // clang-format on
  p_Kp1 = deltap = Numbers(4, untouched);
  X_Kp1 = epsilonp_Kp1 = N_K = delta_epsilon = S1_linha = delta_S = Numbers(16, untouched);
  predict({Sq, delta_S, X_K, p_K, X_Kp1, epsilonp_Kp1, epsilonp_K, p_Kp1, N_K, delta_epsilon, epsilon_K, epsilon_n,
           deltap, S1_linha},
          {4, 4});

  for (int node = 0; node < 4; ++node) {
    SCOPED_TRACE(testing::Message() << "node " << node);
    const auto at = [&](const Numbers& field) {
      return Numbers(field.begin() + 4 * node, field.begin() + 4 * node + 4);
    };
    const auto expected = predictByHand(&Sq[4 * node], &epsilonp_K[4 * node], &X_K[4 * node], p_K[node],
                                        &epsilon_K[4 * node], &epsilon_n[4 * node]);
    ASSERT_EQ(expected.has_value(), node != 2);
    if (expected) {
      EXPECT_EQ(at(N_K), expected->N_K);
      EXPECT_EQ(at(delta_epsilon), expected->delta_epsilon);
      EXPECT_EQ(deltap[node], expected->deltap);
      EXPECT_EQ(at(S1_linha), expected->S1_linha);
      EXPECT_EQ(at(delta_S), expected->delta_S);
    } else {
      EXPECT_EQ(at(X_Kp1), at(Sq));
      EXPECT_EQ(p_Kp1[node], p_K[node]);
    }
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

/// One step of Newton's method at a node of three components, written out from its formula in its grouping.
double newtonStepByHand(double p, double deltap, const double* S1, const double* dS, const double* X, const double* N) {
  const double g = std::exp(-2.5 * (p + deltap));
  const double e = 1 + (deltap + deltap);
  double SA = 0;
  double SG = 0;
  for (int k = 0; k < 3; ++k) {
    const double B = (X[k] + N[k] * deltap) * (1 / e);
    const double A = (dS[k] * deltap + S1[k]) - B;
    SA = A * A + SA;
    const double W = dS[k] - ((4 / (e + e)) * B + N[k] / e);
    SG = N[k] * W + SG;
  }
  const double F = std::sqrt(1.5 * SA) - (7.5 - 3 * g);
  return deltap - F / (1.5 * SG - 7.5 * std::exp(-18.75));
}

// Each node converges in one step. Between them, other groupings of e, of the back stress and its division by e, of
// the hardening's exponent, of the distance, of the slope's terms, of the sum of squares, of the root, of the
// residual, of the slope's constant and of the step itself each give another increment.
TEST(Corrector, FollowsTheGroupingOfItsFormulasToTheLastBit) {
  // clang-format off
  const Numbers p_K{4 / 7.0, 5 / 7.0, -6 / 7.0};
  Numbers deltap{0.5, 0.4, 0.8};
  const Numbers S1_linha{30 / 7.0, -5 / 7.0, -86 / 7.0,  -20 / 7.0, 82 / 7.0, -89 / 7.0,  -47 / 7.0, 55 / 7.0, 8.0};
  const Numbers delta_S{-94 / 3.0, 83 / 3.0, 85 / 3.0,  73 / 3.0, 5.0, 12.0,  4.0, -1 / 3.0, -53 / 3.0};
  const Numbers X_K{1.4, 0.6, -2.6,  1.8, 2.8, -2.3,  1.1, -2.2, -1.3};
  const Numbers N_K{0, -0.6, -0.4,  -0.9, -0.6, 0.7,  0.4, 0.9, 0.4};
  // clang-format on
  Numbers expected(3);
  for (std::size_t node = 0; node < 3; ++node) {
    const std::size_t first = 3 * node;
    expected[node] =
        newtonStepByHand(p_K[node], deltap[node], &S1_linha[first], &delta_S[first], &X_K[first], &N_K[first]);
    ASSERT_LT(std::abs(expected[node] - deltap[node]) / std::abs(expected[node]), 0.6) << node;
  }
  EXPECT_TRUE(correct({p_K, deltap, S1_linha, delta_S, X_K, N_K}, 3, findPlasticNodes(deltap)));
  EXPECT_EQ(deltap, expected);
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

// X_n (1 - 3 dp) + N dp: taken apart as X_n - X_n 3 dp + N dp, in any order, it gives other back stresses.
TEST(Update, FollowsTheGroupingOfItsFormulasToTheLastBit) {
  const Numbers N_K{0.7, 0.3}, deltap{0.1}, epsilonp_n{0.2, 0.6}, p_n{0.3}, X_n{0.2, 0.9};
  Numbers epsilonp_Kp1(2), p_Kp1(1), X_Kp1(2);
  updateState({N_K, deltap, epsilonp_Kp1, epsilonp_n, p_Kp1, p_n, X_Kp1, X_n}, {1, 2});
  const double retained = 1 - 0.1 * 3;
  EXPECT_EQ(epsilonp_Kp1, (Numbers{0.2 + 0.7 * 0.1, 0.6 + 0.3 * 0.1}));
  EXPECT_EQ(p_Kp1, (Numbers{0.1 + 0.3}));
  EXPECT_EQ(X_Kp1, (Numbers{0.2 * retained + 0.7 * 0.1, 0.9 * retained + 0.3 * 0.1}));
}

}  // namespace
}  // namespace trv
