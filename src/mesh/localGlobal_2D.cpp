/*
 * Passes `faces` (2) as the highest kind, which gives three list slots, all null at first.
 */
#include "mesh/localGlobal.h"

trv::localGlobal_2D::localGlobal_2D() : localGlobal(faces) {}
