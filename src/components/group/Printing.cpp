/*
 * Prints the values of one bound field, chosen by id at build time. A compute checks the size and
 * shape, picks the branch by the field's run-time class, and passes the values on to printValues
 * or printMatrix. These make the last checks, and only then do ranks other than 0 leave.
 */
#include "components/group/Printing.h"

#include "components/group/Shape.h"
#include "parallel/World.h"
#include "support/Print.h"

namespace trv {

// The lines of the build spell the class's name with Ptr.
int WF_gPhenPrtGlbSt::buildWeakFormObject(const DataTriple& triple) {
  if (triple.size() != 1) return fail("Data size is different from 1 -  WF_gPhenPtrGlbSt::buildWeakFormObject");
  const auto id = integerOf(triple[0], "Syst data is null -  WF_gPhenPtrGlbSt::buildWeakFormObject");
  if (!id) return 0;
  gs = findField(*id);
  if (!gs) return refuse(noSuchField(*id, triple[0]), "gVectorField is null -  WF_gPhenPtrGlbSt::buildWeakFormObject");
  return keep(triple);
}

int WF_gPhenPrtGlbSt::computeWF() {
  if (!checkReady()) return 0;
  if (!gs) return fail(computeLine("Vector field is null"));
  // Has to precede checkShape, which dereferences the size without testing it.
  if (!gs->size) return fail(computeLine("Size of gvectorField is null", gs->id));
  if (!checkShape(*gs, className)) return 0;

  if (const auto* scalar = dynamic_cast<const gVectorField_Scalar*>(gs)) {
    if (!scalar->isAllocated()) return fail("Global state scalar is null - WF_gPhenPrtGlbSt::computeWF_");
    return printValues("sclr", scalar->sclr());
  }
  if (const auto* vector = dynamic_cast<const gVectorField_Vector*>(gs)) {
    if (!vector->vctr) return fail("Global state vector is null - WF_gPhenPrtGlbSt::computeWF_");
    return printValues("vctr", vector->vctr.values());
  }
  // Scalars and vectors have returned above and checkShape has refused the base class, so a matrix
  // is left; for another class this cast would throw.
  return printMatrix(dynamic_cast<const gVectorField_sMatrix&>(*gs).smtrx.get());
}

int WF_gPhenPrtGlbSt::printValues(const char* name, std::span<const double> values) const {
  const std::uint64_t count = (*gs->size)[0];
  // The loop runs to the recorded size, so a shorter span would be read past its end: size 5 with
  // 3 values is refused. Values beyond the size are not printed.
  if (values.size() < count) return fail(computeLine("Global state has fewer values than its size", gs->id));
  if (worldRank() != 0) return 1;
  for (std::uint64_t i = 0; i < count; ++i) traceLine("rank = 0 - ", name, "[", i, "] = ", values[i]);
  std::cout.flush();
  return 1;
}

int WF_gPhenPrtGlbSt::printMatrix(const sparseMatrix<GSL>* matrix) const {
  if (!matrix) return fail("Global state smatrix is null - WF_gPhenPrtGlbSt::computeWF_");
  const auto [rows, columns] = *gs->size;
  // A matrix larger than the recorded size passes, and only its leading rows and columns are
  // printed.
  if (matrix->size()[0] < rows || matrix->size()[1] < columns) {
    return fail(computeLine("Matrix has grown since it was allocated", gs->id));
  }
  if (worldRank() != 0) return 1;
  for (std::uint64_t i = 0; i < rows; ++i) {
    for (std::uint64_t j = 0; j < columns; ++j) traceLine("rank = 0 - smtrx[", i, ",", j, "] = ", (*matrix)(i, j));
  }
  std::cout.flush();
  return 1;
}

}  // namespace trv
