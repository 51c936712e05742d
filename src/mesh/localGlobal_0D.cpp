/*
 * Keeps a single vertex number, which reads as -1 until it is set.
 */
#include "mesh/localGlobal.h"

void trv::localGlobal_0D::setVert(long vertex) { vert = vertex; }

long trv::localGlobal_0D::getVert() const { return vert; }
