/*
 * Passes `volumes` (3) as the highest kind, which gives four list slots, all null at first.
 */
#include "mesh/localGlobal.h"

trv::localGlobal_3D::localGlobal_3D() : localGlobal(volumes) {}
