/*
 * Passes `edges` (1) as the highest kind, which gives two list slots, both null at first.
 */
#include "mesh/localGlobal.h"

trv::localGlobal_1D::localGlobal_1D() : localGlobal(edges) {}
