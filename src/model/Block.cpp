/*
 * Runs one algorithm of a block, found by its id, and passes its result back. The parallel block
 * wraps the same run in a command on its level node.
 */
#include "model/Block.h"

#include "parallel/Command.h"
#include "support/Lookup.h"
#include "support/Print.h"

namespace trv {

int Block::executeBlockAlgth(int algorithmId) {
  blockAlgth* algorithm = lookUp(algthMap, algorithmId);
  if (!algorithm) return fail("blockAlgth object not found - Block::executeBlockAlgth - algthId = ", algorithmId);
  return algorithm->executeAlgth();
}

int Block_P::executeBlockAlgth(int algorithmId) {
  if (!blkNode) return fail("BlockNode is NULL");
  // The command carries both ids and the system-data values. The lambda names `Block::` because an
  // unqualified call would dispatch back to this override and recurse.
  return runCommand(*blkNode, {Id, algorithmId}, stdt->getSysData(),
                    [&] { return Block::executeBlockAlgth(algorithmId); });
}

}  // namespace trv
