/*
 * Constructing the group builder also claims the phenomenon builder, which is the last level below
 * it.
 */
#include "builders/SimGroupBuilder.h"

namespace trv {

SimGroupBuilder::SimGroupBuilder() : SimBuilder(this) { setSimPhenBuilder(); }

SimPhenomenonBuilder& SimGroupBuilder::setSimPhenBuilder() { return SimPhenomenonBuilder::claimInstance(phenBuilder); }

int SimGroupBuilder::setSimGroupData(int) { return 0; }

}  // namespace trv
