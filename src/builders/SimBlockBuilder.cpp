/*
 * Constructing the block builder also claims the group builder, creating it when there is none
 * yet.
 */
#include "builders/SimBlockBuilder.h"

namespace trv {

SimBlockBuilder::SimBlockBuilder() : SimBuilder(this) { setSimGroupBuilder(); }

SimGroupBuilder& SimBlockBuilder::setSimGroupBuilder() { return SimGroupBuilder::claimInstance(groupBuilder); }

int SimBlockBuilder::setSimBlockData(int) { return 0; }

}  // namespace trv
