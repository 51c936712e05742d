/*
 * Reads a field id and a number from the data and, when computed, writes that number into the
 * field's global storage. `bindFieldAndValue` fills `field` and `value`; `compute` then picks the
 * branch by the dynamic type of the global field. For vectors it calls `fillVector`, where the
 * subclasses differ in how much they overwrite.
 */
#include "components/phenomenon/InitForms.h"

#include <algorithm>

#include "model/gPhenomenon.h"
#include "support/Print.h"

namespace trv {

using Blas = BlasOperator<GSL>;

bool InitForm::bindFieldAndValue(const DataTriple& triple, std::string_view expected) {
  if (!checkRole(triple[0], fieldRole, expected)) return false;
  const auto id = integerOf(triple[0], buildLine("Syst data is null A"));
  if (!id) return false;
  field = phen->getVectorField(*id);
  if (!field) {
    return refuse(notOf("vectorField", *id, triple[0], phen->Id), buildLine("VectorField is null"));
  }
  if (!checkRole(triple[1], "value", "expected value B")) return false;
  const auto real = realOf(triple[1], buildLine("Syst data is null B"));
  if (real) value = *real;
  return real.has_value();
}

bool InitForm::compute() {
  // `buildWeakFormObject` calls `keep` only after `bind` has succeeded, so empty data mean a form
  // that was not built.
  if (!checkBound(!data.empty())) return false;
  gVectorField* global = field->gvf;
  if (!global) return fail(computeLine("Field belongs to no global field"), " - vfId = ", field->id);

  if (const auto* scalar = dynamic_cast<const gVectorField_Scalar*>(global)) {
    if (!scalar->isAllocated()) return fail(computeLine("Scalar field is null"));
    std::ranges::fill(scalar->sclr(), value);
    return true;
  }
  // A scalar has returned by now, so its extent is not printed.
  traceExtent();
  if (auto* vector = dynamic_cast<gVectorField_Vector*>(global)) {
    if (!vector->vctr) return fail(computeLine("Vector field is null"));
    return fillVector(vector->vctr);
  }
  // The kind code separates an unknown type from a matrix; of the matrices, only the sparse
  // subtype goes on.
  if (global->stateType[0] != gVectorField::matrixKind) return fail(computeLine("Unknown vector field type"));
  const auto* matrix = dynamic_cast<const gVectorField_sMatrix*>(global);
  if (!matrix || global->stateType[1] != gVectorField::sparseSubType) {
    return fail(computeLine("This is not implemented yet"));
  }
  if (Blas::initSMtrxPartial(matrix->smtrx.get(), value, field->position, field->size)) return true;
  return fail(computeLine("Init matrix operation failed"));
}

bool WF_PhenInitVec::bind(const DataTriple& triple) {
  return checkCount(triple, 2) && bindFieldAndValue(triple, "expected value A");
}

bool WF_PhenInitVec::fillVector(GslVector& vector) const {
  // A field of size 0 skips the length test. With position 4 and size 3 the vector must hold 7
  // entries.
  if (field->size > 0 && !checkLength(fieldRole, vector.size(), field->position + field->size)) return false;
  if (Blas::initVectorPartial(vector, value, field->position, field->size)) return true;
  return fail(computeLine("Init vector operation failed"));
}

bool InitAllForm::bind(const DataTriple& triple) {
  printLine("sz = defs->size() = ", triple.size());
  // Further entries are accepted but not read here, whereas `WF_PhenInitVec` passes 2 to
  // `checkCount`.
  if (triple.size() < 2) {
    return refuse(concat("has ", triple.size(), " wfData, and code ", code, " takes at least 2"),
                  buildLine("Data size is less than 2"));
  }
  if (!bindFieldAndValue(triple, "expected")) return false;
  printLine("flg = ", triple[1].flag, "   vlue = ", value);
  return true;
}

void InitAllForm::traceExtent() const { printLine("sz = ", field->size, "   posit = ", field->position); }

bool InitAllForm::fillVector(GslVector& vector) const {
  // The last call works at entry `position`, so position 4 needs a length of 5. In this const
  // method `&value` points to a const double: the call is given the value and does not fill it in.
  return checkLength(fieldRole, vector.size(), field->position + 1) && Blas::initVector(vector, value) &&
         Blas::getDoubleVector(vector, field->position, &value);
}

bool WF_Phen3Init_All::bind(const DataTriple& triple) {
  if (!InitAllForm::bind(triple)) return false;
  printLine("vlue = ", value);
  return true;
}

}  // namespace trv
