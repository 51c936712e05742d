/*
 * The base mesh has nothing to print, so asking it to reports a failure.
 */
#include "mesh/GeomMesh.h"

#include "support/Print.h"

namespace trv {

int GeomMesh::printAll() const { return fail("this is a base class - GeomMesh::printAll"); }

}  // namespace trv
