/*
 * Constructing the kernel builder claims the block builder, which when newly made claims the next
 * level in turn.
 */
#include "builders/SimKernelBuilder.h"

namespace trv {

SimKernelBuilder::SimKernelBuilder() : SimBuilder(this) { setSimBlockBuilder(); }

SimBlockBuilder& SimKernelBuilder::setSimBlockBuilder() { return SimBlockBuilder::claimInstance(blockBuilder); }

int SimKernelBuilder::setSimKernelData(const std::string&) { return 1; }

}  // namespace trv
