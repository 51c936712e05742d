// Builds the blocks with their algorithms, and owns them. A block owns its groups, and so on down.
#pragma once

#include <map>
#include <memory>

#include "model/Block.h"
#include "support/Singleton.h"
#include "xml/Records.h"

namespace trv {

class BlockBuilder : public Singleton<BlockBuilder> {
 public:
  /// Builds the blocks in place of any earlier ones. The system data must have been named.
  int buildBlocks(const std::map<int, XMLBlock>& records);

  /// An algorithm with its parameters and named values, but without its groups.
  std::unique_ptr<blockAlgth> buildAlgth(const XMLBlockAlgorithm& record) const;

  /// A bare algorithm. Only code 0 is known here.
  std::unique_ptr<blockAlgth> instantiateBlkAlgth(int code) const;

  int workCoupledData() const;

  /// Hands the parser's simulation data to the blocks and to everything below them.
  int buildSimulationData();

  Blocks blockMap;

 private:
  void discardBlocks();
  int buildBlock(const XMLBlock& record, Block& block) const;
};

}  // namespace trv
