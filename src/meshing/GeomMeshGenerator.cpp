/*
 * Gives a generator without overrides a mesh step that fails and a parameter step that ignores the
 * pairs and returns 1.
 */
#include "meshing/GeomMeshGenerator.h"

#include "support/Print.h"

namespace trv {

int GeomMeshGenerator::generateMesh() { return fail("Base class - GeomMeshGenerator::generateMesh"); }

int GeomMeshGenerator::setParamValues(const NameValuePairs* /*pairs*/) {
  printLine("this is a base class - GeomMeshGenerator::setParamValues");
  return 1;
}

}  // namespace trv
