/*
 * Pairs a base whose mesh step fails and whose parameter step ignores its input with a triangle
 * generator that does read its parameters.
 */
#include "meshing/PhenMeshGenerator.h"

#include "meshing/Parameters.h"
#include "support/Print.h"

namespace trv {

int PhenMeshGenerator::generateMesh() { return fail("Base class - PhenMeshGenerator::generateMesh"); }

int PhenMeshGenerator::setParamValues(const NameValuePairs* /*pairs*/) {
  printLine("this is a base class - GeomMeshGenerator::setParamValues");
  return 1;
}

int phenMeshGen_Tri::generateMesh() {
  printLine("generating phen mesh - phenMeshGen_Tri::generateMesh");
  return 1;
}

int phenMeshGen_Tri::setParamValues(const NameValuePairs* pairs) {
  // All three names must be there. A value of 2.7 is stored as 2.
  return storeParameters<int>(pairs, {{"maxOrder", &maxOrder}, {"initOrder", &initOrder}, {"typ", &typ}},
                              "phenMeshGen_Tri::setParamValues");
}

}  // namespace trv
