/*
 * Defines the block algorithms, mostly as data handed to `TaskSequence`: names, numbers of values,
 * groups, and a script that mixes lines of text with the tasks of the groups. What data cannot
 * express goes into overrides: `begin` checks or prints parameters and says whether they were in
 * order, `beforeTasks` writes starting values through the bound pointers, and `afterTasks` draws a
 * result from the values of the groups. The indices used in the overrides must stay within the
 * numbers of values that the same constructor declares.
 */
#include "components/algorithms/BlockAlgorithms.h"

#include "support/Print.h"

namespace trv {
namespace {

/// The task at `position` of the first group.
constexpr TaskSequence::Task a(std::size_t position) { return {0, position}; }
/// The task at `position` of the second group.
constexpr TaskSequence::Task b(std::size_t position) { return {1, position}; }

/// How the test algorithms start: two exposed values of 10000, and half of that in the first required value.
void seed(const BoundValues& exposed, const BoundValues& required) {
  *exposed[0] = *exposed[1] = 10000.0;
  *required[0] = *exposed[0] * 0.5;
}

// Shared by the constructor and `begin`, so that both print the same name.
constexpr std::string_view mechanicalDiffusion = "blockAlgth_4_F1_ComputeMechanicalDiffusion";

}  // namespace

// The scripts are laid out by hand, a group's turn to a line.
// clang-format off

blockAlgth_0::blockAlgth_0()
    : TaskSequence({.name = "blockAlgth_0", .exposed = 2, .required = 2, .groups = {{.values = 2}},
                    .script = {a(0), a(1)}}) {}

bool blockAlgth_0::begin() const { return expectParameters({{0, -1.0}, {1, -2.0}}); }

void blockAlgth_0::beforeTasks() const {
  // Must come first, as the lines below read what it writes. The exposed values become 10000, both
  // required values 5000, and the group receives 10000 and 5000.
  seed(expDt, reqDtNotGrps);
  *reqDtNotGrps[1] = 0.5 * *expDt[1];
  groupValue(0, 0) = *expDt[0];
  groupValue(0, 1) = *reqDtNotGrps[1];
}

blockAlgth_1::blockAlgth_1()
    : TaskSequence({.name = "blockAlgth_1", .exposed = 2, .required = 2, .groups = {{.values = 1}},
                    .script = {a(0)}}) {}

bool blockAlgth_1::begin() const { return expectParameters({{2, -3.0}}); }

// The starting values are those of `blockAlgth_0`, but the group declares a single value, so it
// gets the 10000 alone.
void blockAlgth_1::beforeTasks() const {
  seed(expDt, reqDtNotGrps);
  *reqDtNotGrps[1] = 0.5 * *expDt[1];
  groupValue(0, 0) = *expDt[0];
}

// Declares one required value, which is as far as `seed` writes; `beforeTasks` here accordingly
// leaves out the second.
blockAlgth_2::blockAlgth_2()
    : TaskSequence({.name = "blockAlgth_2", .exposed = 2, .required = 1, .groups = {{.values = 1}},
                    .script = {a(0)}}) {}

bool blockAlgth_2::begin() const { return expectParameters({{3, -1.0}}); }

void blockAlgth_2::beforeTasks() const {
  seed(expDt, reqDtNotGrps);
  // Takes the second exposed value, which `seed` has just made equal to the first, 10000.
  groupValue(0, 0) = *expDt[1];
}

// The common form of the two algorithms that choose a time step from one value per group. In each
// group the task at position 1 stands before the one at position 0, so the order of the script is
// not that of the positions.
StepChoice::StepChoice(std::string_view name, std::string_view banner, std::string_view prefix,
                       std::string_view lastLine)
    : TaskSequence({.name = name,
                    .banner = banner,
                    .exposed = 1,
                    .groups = {{.number = 0, .values = 1}, {.number = 1, .values = 1}},
                    .script = {"      Group 0", a(1), a(0), "      END-Group 0",
                               "      Group 1", b(1), b(0), "      END-Group 1"}}),
      prefix(prefix),
      lastLine(lastLine) {}

void StepChoice::afterTasks() const {
  const double first = groupValue(0, 0);
  const double second = groupValue(1, 0);
  // Stores the smaller value in the exposed one and keeps it for printing: 0.2 and 0.1 give 0.1.
  // Equal values give the first.
  const double chosen = *expDt[0] = first > second ? second : first;
  // An empty prefix prints "dtg0", and the prefix "N" prints "Ndtg0".
  printLine("      ", prefix, "dtg0 = ", first);
  printLine("      ", prefix, "dtg1 = ", second);
  printLine("      ", prefix, "dtB0 = ", chosen);
  printLine(lastLine);
}

blockAlgth_0_F1_Initialize::blockAlgth_0_F1_Initialize()
    : TaskSequence({.name = "blockAlgth_0_F1",
                    .banner = "  BLK0 ALGTH-0",
                    .groups = {{.number = 0}, {.number = 1}},
                    .script = {"      Group 0", a(0), a(1), a(2), "      END-Group 0",
                               "      Group 1", b(0), b(1), b(2), "      END-Group 1",
                               "  END____BLK0 ALGTH-0"}}) {}

// Checks nothing, so this algorithm is not stopped by its parameters.
bool blockAlgth_0_F1_Initialize::begin() const {
  printLine("grpVec size = ", grpVec.size());
  return true;
}

blockAlgth_1_F1_ComputeDeltat::blockAlgth_1_F1_ComputeDeltat()
    : StepChoice("blockAlgth_1_F1", "  BLK0 ALGTH-1", "", "  END____BLK0 ALGTH-1") {}

// The inner lists name the parameters of two sets, in order; the result of the printing decides
// whether the algorithm goes on.
bool blockAlgth_1_F1_ComputeDeltat::begin() const {
  return printParameters("blockAlgth_1_F1_ComputeDeltat", {{"Intervalo", "npt0", "Nnpt0"}, {"npt1", "Nnpt1"}});
}

// `a` means the first group listed, not group number 0: the one group here has number 1, so its
// tasks are written with `a`.
blockAlgth_2_F1_ComputeCdot::blockAlgth_2_F1_ComputeCdot()
    : TaskSequence({.name = "blockAlgth_2_F1",
                    .banner = "  BLK0 ALGTH-2",
                    .groups = {{.number = 1}},
                    .script = {"      Group 1", a(0), a(1), a(2), a(3), a(4), "      END-Group 1",
                               "  END____BLK0 ALGTH-2"}}) {}

blockAlgth_3_F1_setKstate::blockAlgth_3_F1_setKstate()
    : TaskSequence({.name = "blockAlgth_3_F1",
                    .banner = "  BLK0 ALGTH-3",
                    .groups = {{.number = 0}, {.number = 1, .nameInTaskLines = "blockAlgth_1_F1"}},
                    .script = {"      Group 0", a(0), a(1), "      END-Group 0",
                               "      Group 1", b(0), b(1), "      END-Group 1",
                               "  END____BLK0 ALGTH-3"}}) {}

// The WHILE, IF and ELSE entries are text like the headings, not control flow. The order of the
// tasks is that of the list, in which each of the eight positions of either group, 0 to 7, stands
// once.
blockAlgth_4_F1_ComputeMechanicalDiffusion::blockAlgth_4_F1_ComputeMechanicalDiffusion()
    : TaskSequence({.name = "blockAlgth_4_F1",
                    .nameInFirstLines = mechanicalDiffusion,
                    .groups = {{.number = 0}, {.number = 1}},
                    .script = {"   WHILE ((err > tol) && (nIters <= nItersMax))",
                               "      Group 0", a(0), a(1), a(2), a(3), a(4), "      END-Group 0",
                               "      Group 1", b(0), b(1), b(2), b(3), b(4), "      END-Group 1",
                               "      Group 0", a(5), "      END-Group0",
                               "      CALCULAR errMAX",
                               "      Group 0", a(6), "      END-Group0",
                               "      Group 1", b(5), "      END-Group1",
                               "      nIters++",
                               "   END of WHILE",
                               "   IF (nIters < nItersMax)",
                               "       Group 1", b(6), b(7), "       END-Group 1",
                               "       Group 0", a(7), "       END-Group 0",
                               "   ELSE",
                               "     Break Simulation",
                               "   END",
                               "  END____BLK0 ALGTH-4"}}) {}

bool blockAlgth_4_F1_ComputeMechanicalDiffusion::begin() const {
  const bool complete = printParameters(
      mechanicalDiffusion, {{"err", "tol", "nIters", "nItersMax"}, {"toldp", "nItersdp", "nItersMaxdp"}});
  // The heading is printed here and not given as `.banner`, so it follows the parameters and is
  // left out when they are incomplete.
  if (complete) printLine("  BLK0 ALGTH-4");
  return complete;
}

blockAlgth_5_F1_ComputeNewDeltat::blockAlgth_5_F1_ComputeNewDeltat()
    : StepChoice("blockAlgth_5_F1", "  BLK0    ALGTH-5", "N", "  END____BLK0 ALGTH-5") {}

// As above, `a(0)` is a task of the only group listed, which has number 2.
blockAlgth_0_F2_RecordDatas::blockAlgth_0_F2_RecordDatas()
    : TaskSequence({.name = "blockAlgth_0_F2",
                    .banner = "  BLK1 ALGTH-0",
                    .groups = {{.number = 2, .nameInValueLine = "blockAlgth_0_F1"}},
                    .script = {"      Group 2", a(0), "      END-Group 2",
                               "  END____BLK1 ALGTH-0"}}) {}

// clang-format on

}  // namespace trv
