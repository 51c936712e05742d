/*
 * Stands in for a phenomenon's mesh: building reports failure, and the node count is a fixed
 * number.
 */
#include "mesh/PhenMesh.h"

#include "support/Print.h"

namespace trv {

int PhenMesh::buildPhenMesh() { return fail("This method is not implemented yet - PhenMesh::buildPhenMesh"); }

long PhenMesh::getNumOfNodes() {
  printLine("This method is not implemented yet - PhenMesh::getNumOfNodes");
  return 3;
}

}  // namespace trv
