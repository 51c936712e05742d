/*
 * Gives both base algorithms an `executeAlgth` that only reports failure, so a concrete algorithm
 * has to override it.
 */
#include "model/Algorithms.h"

#include "support/Print.h"

namespace trv {

int kernelAlgth::executeAlgth() { return fail("This is a base class - kernelAlgth::executeAlgth"); }

int blockAlgth::executeAlgth() { return fail("This is a base class - blockAlgth::executeAlgth"); }

}  // namespace trv
