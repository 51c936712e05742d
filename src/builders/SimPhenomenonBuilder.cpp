/*
 * The lowest level of the builders: it claims no other builder.
 */
#include "builders/SimPhenomenonBuilder.h"

namespace trv {

SimPhenomenonBuilder::SimPhenomenonBuilder() : SimBuilder(this) {}

int SimPhenomenonBuilder::setSimPhenData(int) { return 0; }

}  // namespace trv
