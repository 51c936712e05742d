/*
 * Runs fixed sequences of block algorithms on the first two blocks. Each `executeAlgth` calls
 * `bind` for both blocks, which checks that their lists are long enough, before it writes a value
 * or runs an algorithm. `kernelAlgth_F1` exchanges numbers with its blocks through pointers: it
 * writes the time and the step to `expDt` and reads the proposed step from `required`. An
 * algorithm that returns 0 ends the sequence at once.
 */
#include "components/algorithms/KernelAlgorithms.h"

#include <string>
#include <string_view>

#include "components/algorithms/Needs.h"
#include "model/Block.h"
#include "support/Lookup.h"
#include "support/Print.h"

namespace trv {

int BlockSequence::BoundBlock::run(std::size_t position) const {
  // Indexes without a check, so `position` must be below the count that `bind` was asked for.
  const int id = algorithmIds[position];
  if (const int result = block.executeBlockAlgth(id)) return result;
  return fail("Block algth failed - ", caller, "::executeAlgth - blkAlgthId = ", id);
}

std::optional<BlockSequence::BoundBlock> BlockSequence::bind(std::size_t position, std::size_t algorithms,
                                                             std::size_t values) const {
  // Both blocks are demanded whichever position is asked for, so a lone block is refused before it
  // runs.
  if (!hasAtLeast(blockVec, 2, name, "blocks")) return std::nullopt;
  Block* block = blockVec[position];
  if (!block) return fail("Block is null, simulation failed - kernelAlgth_0::executeAlgth");

  const auto* ids = lookUp(blkAlgthVec, block->Id);
  if (!ids) {
    return fail("vector of Block algth codes not found, simulation failed  - kernelAlgth_0::executeAlgth - blkId = ",
                block->Id);
  }
  if (!hasAtLeast(*ids, algorithms, name, "algorithms of block ", block->Id)) return std::nullopt;

  // A block without an entry here keeps an empty span, which is enough when `values` is 0, as for
  // the recorder in `kernelAlgth_F1`, and is refused otherwise.
  std::span<double* const> required;
  if (const auto* found = lookUp(reqDtFromBlks, block->Id)) required = *found;
  if (!hasAtLeast(required, values, name, "values required from block ", block->Id)) return std::nullopt;
  return BoundBlock{name, *block, *ids, required};
}

int kernelAlgth_0::executeAlgth() {
  if (!hasAtLeast(algthPars, 2, name, "parameters")) return 0;
  const double nStops = algthPars[0];
  const double nCalls = algthPars[1];
  if (nStops != 0.0) return fail("Wrong nStops - kernelAlgth_0::executeAlgth - nStops = ", nStops);
  if (nCalls != 1.0) return fail("Wrong nCalls - kernelAlgth_0::executeAlgth - nCalls = ", nCalls);

  const auto first = bind(0, /*algorithms=*/2, /*values=*/2);
  if (!first) return 0;
  const auto second = bind(1, /*algorithms=*/1, /*values=*/1);
  if (!second || !hasAtLeast(expDt, 2, name, "exposed values")) return 0;

  constexpr double seed = 100000.0;
  for (double* value : {expDt[0], expDt[1], first->required[0], first->required[1], second->required[0]}) *value = seed;

  if (!first->run(0) || !first->run(1)) return 0;
  return second->run(0);
}

int kernelAlgth_F1::executeAlgth() {
  // A literal, not a string made here: the other processes would wait for one that failed to allocate it.
  constexpr std::string_view equals = "==================================================";
  // Positions in each block's list of algorithm ids, so their order must match that list.
  enum { initialize, computeStep, computeRate, setIterate, iterate, computeNewStep };
  enum { record };

  printLine("Executing kernelAlgth_F1 - executeAltgh");
  const auto physics = bind(0, /*algorithms=*/6, /*values=*/1);
  if (!physics) return 0;
  const auto recorder = bind(1, /*algorithms=*/1, /*values=*/0);
  if (!recorder || !hasAtLeast(expDt, 2, name, "exposed values")) return 0;
  double& t = *expDt[0];
  double& dt = *expDt[1];
  // A reference, so it shows the first proposal after `computeStep` and the next one after
  // `computeNewStep`.
  const double& proposedStep = *physics->required[0];
  constexpr double t0 = 0.0;

  printLine("\n\n", equals, "\n\n A L G O R I T M O em E X E C U C A O \n");
  if (!physics->run(initialize) || !physics->run(computeStep)) return 0;
  dt = proposedStep;
  printLine("  dt = dtb0 = ", dt, " e ", proposedStep);
  if (!physics->run(computeRate)) return 0;

  t = t0;
  printLine("  t1 = ", t0);
  if (!recorder->run(record)) return 0;

  t = t0 + dt;
  printLine("  t1 = t0 + dt = ", t0, " + ", dt, " = ", t);
  if (!physics->run(setIterate) || !physics->run(iterate) || !recorder->run(record)) return 0;

  const int result = physics->run(computeNewStep);
  if (!result) return 0;
  // `t` was already advanced with the old step: with proposals of 0.5 and then 0.25, this function
  // sets `t` to 0.5 and now `dt` to 0.25.
  dt = proposedStep;
  printLine("  dt = ", dt);
  printLine("  t0 = ", t);
  printLine("\n\n F I N A L\n", equals.substr(0, 25));
  return result;
}

}  // namespace trv
