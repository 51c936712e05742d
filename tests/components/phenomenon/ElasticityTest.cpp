// The elastic stress and the concentration's terms, to the last bit. Each expected value is written out from its
// formula in the grouping that the formula gives; the inputs are such that other groupings give other doubles.
#include "components/phenomenon/solid/Elasticity.h"

#include <gmock/gmock.h>

#include <vector>

namespace trv {
namespace {

using Numbers = std::vector<double>;

// With these, a trace summed as e0 + (e1 + e2) or (e0 + e2) + e1, or lambda times each strain added one by one,
// gives other stresses.
TEST(Elasticity, StressIsTwiceMuTheStrainPlusLambdaTheTraceOfTheFirstThree) {
  const Numbers strain{0.1, 0.3, 1.1, 0.7};
  const LameConstants lame{.lambda = 0.3, .mu = 0.1};
  Numbers stress(4);
  computeStress(strain, 4, {1, 4}, lame, stress);

  const double trace = (0.1 + 0.3) + 1.1;
  const double twiceMu = lame.mu + lame.mu;
  EXPECT_EQ(stress, (Numbers{0.1 * twiceMu + 0.3 * trace, 0.3 * twiceMu + 0.3 * trace, 1.1 * twiceMu + 0.3 * trace,
                             0.7 * twiceMu}));
}

/// e (3 lambda + 2 mu) with e = 0.1, lambda = 0.2, mu = 0.3; 3 (e lambda) + 2 (e mu), (3 e) lambda + (2 e) mu and
/// e (3 lambda) + e (2 mu) give other moduli, and other forces and stresses below.
struct Swelling : testing::Test {
  const double e = 0.1;
  const LameConstants lame{.lambda = 0.2, .mu = 0.3};
  const double c0 = 0.1;
  const double modulus = e * (3 * lame.lambda + 2 * lame.mu);
  Numbers concentration{0.2, 0.3, 1.1};
  const Numbers given{0.1, 0.1, 0.7, 0.9};  ///< A stress of one node, or forces.
};

// A term taken apart, s - modulus C + modulus c0 in any order, gives other doubles.
TEST_F(Swelling, StressIsTheStressPlusTheExcessTimesMinusTheModulus) {
  ASSERT_EQ(swellingModulus(e, lame), modulus);
  Numbers Sq(4);
  subtractReference(concentration, c0);
  computeSwellingStress(given, concentration, {1, 3}, modulus, 4, Sq);
  const Numbers terms{(0.2 - c0) * -modulus, (0.3 - c0) * -modulus, (1.1 - c0) * -modulus};
  EXPECT_EQ(concentration, terms);
  EXPECT_EQ(Sq, (Numbers{0.1 + terms[0], 0.1 + terms[1], 0.7 + terms[2], 0.9}));
}

TEST_F(Swelling, ForceGainsTheModulusTimesTheExcess) {
  Numbers force = given;
  subtractReference(concentration, c0);
  addSwellingForce(concentration, modulus, force);
  EXPECT_EQ(force, (Numbers{0.1 + modulus * (0.2 - c0), 0.1 + modulus * (0.3 - c0), 0.7 + modulus * (1.1 - c0), 0.9}));
}

}  // namespace
}  // namespace trv
