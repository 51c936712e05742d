// The example case, against values worked out from its input and the formulas, without the program's code.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <valarray>

#include "testing/ProgramRun.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using Tensor = std::valarray<double>;  ///< Three normal components, then three shear components.
using Field = std::vector<double>;

const Tensor identity{1, 1, 1, 0, 0, 0};
double trace(const Tensor& t) { return (t * identity).sum(); }
double vonMises(const Tensor& t) { return std::sqrt(1.5 * (t * t).sum()); }

// The case has lambda = 10, mu = 7, e = 0.25, C = 2.5 and c0 = 0.5.
constexpr double swelling = 0.25 * (3 * 10 + 2 * 7) * (2.5 - 0.5);
constexpr double p_n = 0.1;
constexpr double epsilonp_n = 2;

/// What the predictor finds at a node.
struct Node {
  Tensor Sq, epsilonp_K, X_K, epsilon_K, epsilon_n;
};

/// Entry j of the strain is 2 j when the stress is computed, so Sq = 14 strain + 10 tr(strain) - 22 with the
/// traces 6, 42 and 78. The predictor then writes its test values over the first seven entries of its fields.
// clang-format off
const std::vector<Node> nodes = {
    {{38, 66, 94, 84, 112, 140}, {4, -5.2, -7.3, 2.4, 5.5, 6.6}, {33, 2, 43.9, 50.4, 32, 4},
     {1, 9, 11, 19, 21, 29}, {8, 7, 39, 17, 55, 20}},
    {{566, 594, 622, 252, 280, 308}, {7.7, 4, 4, 4, 4, 4}, {0.08, 0, 0, 0, 0, 0},
     {31, 14, 16, 18, 20, 22}, {44, 0, 0, 0, 0, 0}},
    {{1094, 1122, 1150, 420, 448, 476}, {4, 4, 4, 4, 4, 4}, {0, 0, 0, 0, 0, 0},
     {24, 26, 28, 30, 32, 34}, {0, 0, 0, 0, 0, 0}},
};
// clang-format on

struct Flow {
  double deltap = 0;
  Tensor direction = Tensor(6);
};

/// The distances from the back stress are 529, 322 and 615, and the yield limit is 349.3: the middle node is
/// elastic. At each of the others the second Newton step is the first of less than 0.6 of its result.
Flow flowAt(const Node& n) {
  const Tensor trial = n.Sq - 40.0 * n.epsilonp_K;
  const Tensor distance = trial - trace(trial) / 3 * identity - n.X_K;
  if (vonMises(distance) < 352 - 2 * std::exp(3 * p_n)) return {};

  const Tensor N = distance / vonMises(distance);
  const Tensor increment = n.epsilon_K - n.epsilon_n;
  double dp = 20 * (trace(N) * trace(increment) - 3 * (N * increment).sum()) /
              (0.9 * (n.X_K * N).sum() - 92.25 + 6 * std::exp(3 * p_n));
  for (int step = 0; step < 2; ++step) {
    const Tensor B = (n.X_K + dp * N) / (1 + 2 * dp);
    const double residual = vonMises(40.0 * (n.epsilon_K - dp * N) - B) - 7.5 + 3 * std::exp(-2.5 * (p_n + dp));
    const double slope = -1.5 * (N * (40.0 * N + (2.0 * B + N) / (1 + 2 * dp))).sum();
    dp -= residual / (slope - 7.5 * std::exp(-18.75));
  }
  return {dp, N};
}

/// The fields in the order in which the case prints them, each with its name.
std::vector<std::pair<std::string, Field>> expectedFields() {
  Field Sq, deltap, p, epsilonp, X;
  for (const Node& node : nodes) {
    const auto [dp, N] = flowAt(node);
    deltap.push_back(dp);
    p.push_back(p_n + dp);
    for (std::size_t c = 0; c < N.size(); ++c) {
      Sq.push_back(node.Sq[c]);
      epsilonp.push_back(epsilonp_n + dp * N[c]);
      X.push_back(10 * (1 - 3 * dp) + dp * N[c]);
    }
  }
  return {{"C_K", Field(9, 2.5)},
          {"F", Field(9, swelling)},
          {"tr_sigma", {44 * 6, 44 * 42, 44 * 78}},
          {"Sq", Sq},
          {"deltap", deltap},
          {"p_n", p},
          {"epsilonp_n", epsilonp},
          {"X_Kp1", X}};
}

std::vector<Field> printedFields(const Lines& lines) {
  std::vector<Field> fields;
  for (const std::string& line : lines) {
    if (line.find(" - vctr[") == std::string::npos) continue;
    if (line.starts_with("rank = 0 - vctr[0]") || fields.empty()) fields.emplace_back();
    fields.back().push_back(std::stod(line.substr(line.rfind('=') + 1)));
  }
  return fields;
}

Lines linesWith(const Lines& lines, const std::string& text) {
  Lines found;
  std::ranges::copy_if(lines, std::back_inserter(found), [&](auto& line) { return line.find(text) != line.npos; });
  return found;
}

MATCHER(EqualsToSixDigits, "") {
  const auto [printed, expected] = arg;
  return std::abs(printed - expected) <= 5.1e-6 * std::abs(expected);
}

struct ExampleCase : testing::TestWithParam<std::vector<int>> {};

TEST_P(ExampleCase, RunsOneStepAndPrintsTheValuesOfTheFormulas) {
  const ProgramRun run = runCase(Case::example(GetParam()));
  ASSERT_EQ(run.status, 0) << run.errors;
  const Lines& head = run.out.front();
  EXPECT_THAT(head, Contains(" Simulation successful - Exiting !!! "));

  const auto printed = printedFields(head);
  const auto expected = expectedFields();
  ASSERT_EQ(printed.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_THAT(printed[i], testing::Pointwise(EqualsToSixDigits(), expected[i].second)) << expected[i].first;
  }

  // The solid proposes 0.05 and then 0.08, the diffusion 0.1 and then 0.02.
  EXPECT_THAT(linesWith(head, "dtB0 = "), ElementsAre("      dtB0 = 0.05", "      NdtB0 = 0.02"));
  EXPECT_THAT(linesWith(head, "Scalar data = "), ElementsAre("Scalar data = 0", "Scalar data = 0.05"));

  for (std::size_t rank = 1; rank < run.out.size(); ++rank) {
    EXPECT_THAT(linesWith(run.out[rank], "--WF_PhenPlast3::computeWF"), testing::SizeIs(1)) << "rank " << rank;
    EXPECT_THAT(linesWith(run.out[rank], "vctr["), testing::IsEmpty()) << "rank " << rank;
    EXPECT_THAT(linesWith(run.out[rank], "Scalar data"), testing::IsEmpty()) << "rank " << rank;
  }
}

INSTANTIATE_TEST_SUITE_P(OneFourAndEightProcesses, ExampleCase,
                         testing::Values(std::vector{1, 1, 1, 1}, std::vector{1, 1, 2, 2}, std::vector{2, 2, 1, 2}));

TEST(ChildWeakForm, RunsRightAfterItsParent) {
  Lines forms;
  for (const std::string& line : linesWith(runCase(Case::example()).out.at(0), "   --WF_PhenRec")) {
    if (line.ends_with("::computeWF ")) forms.push_back(line.substr(line.find("Rec"), 5));
  }
  // The case records twice. Its child is a copy of the concentration's recorder.
  EXPECT_THAT(forms, ElementsAre("RecCn", "RecCn", "RecUn", "RecCn", "RecCn", "RecUn"));
}

}  // namespace
