/*
 * Works out a field's number of entries from its dimensions: per node when tied to the mesh, fixed
 * otherwise.
 */
#include "model/VectorField.h"

#include "mesh/PhenMesh.h"
#include "support/Print.h"

namespace trv {

std::uint64_t VectorField::computeSize() {
  // With 10 nodes and `nodalDim` 3 the size is 30. The count comes from a static function, so
  // `phenMesh` is not consulted.
  if (nodalDim > 0) return size = PhenMesh::getNumOfNodes() * nodalDim;
  if (nodalDim == 0 && contDim > 0) return size = contDim;
  // `nodalDim` starts at -1, so a field whose dimensions were never set ends here.
  if (nodalDim < 0) {
    printLine("nodalDim < 0 - VectorField::ComputeSize - nodalDim = ", nodalDim);
  } else {
    printLine("contDim <= 0 for scalars - VectorField::ComputeSize - contDim = ", contDim);
  }
  return 0;
}

}  // namespace trv
