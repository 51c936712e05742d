// The kernel algorithms: fixed sequences of block algorithms on two blocks.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "model/Algorithms.h"

namespace trv {

/// What the sequences have in common: finding a block with its lists, and running its algorithms by position.
class BlockSequence : public kernelAlgth {
 protected:
  struct BoundBlock {
    /// The result of the algorithm at `position`, with a line when that is 0.
    int run(std::size_t position) const;

    std::string_view caller;
    Block& block;
    std::span<const int> algorithmIds;
    std::span<double* const> required;
  };

  explicit BlockSequence(std::string_view name) : name(name) {}

  /// The block at `position`; nothing, after a line, unless it has that many algorithms and required values.
  std::optional<BoundBlock> bind(std::size_t position, std::size_t algorithms, std::size_t values) const;

  std::string_view name;
};

/// Tests the chain of calls: checks two parameters, seeds the named values and runs three algorithms.
class kernelAlgth_0 final : public BlockSequence {
 public:
  kernelAlgth_0() : BlockSequence("kernelAlgth_0") {}
  int executeAlgth() override;
};

/// One time step of a coupled run, from time 0. Block 0 computes and proposes the step; block 1 records.
class kernelAlgth_F1 final : public BlockSequence {
 public:
  kernelAlgth_F1() : BlockSequence("kernelAlgth_F1") {}
  int executeAlgth() override;
};

}  // namespace trv
