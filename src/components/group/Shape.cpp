/*
 * Judges a field by its recorded size and type, and refuses at the first test that fails. The
 * caller must make sure that the size is set, since it is dereferenced at once.
 */
#include "components/group/Shape.h"

#include "support/Print.h"

namespace trv {

bool checkShape(const gVectorField& field, std::string_view className) {
  const std::string where = concat(" - ", className, "::computeWF_");
  const auto [rows, columns] = *field.size;
  const auto [kind, subType] = field.stateType;
  // Columns count only for a matrix: a size of 5 by 0 passes here for a vector but is refused for
  // a matrix.
  if (kind == gVectorField::scalarKind && rows == 0) return fail("Global state scalar size has invalid value", where);
  if (kind == gVectorField::vectorKind && rows == 0) return fail("Global state vector size has invalid value", where);
  if (kind == gVectorField::matrixKind) {
    if (rows == 0 || columns == 0) return fail("Global state matrix size has invalid value", where);
    if (subType != gVectorField::sparseSubType) return fail("Unknown matrix type", where, " - Type = ", subType);
  }
  if (field.getStateSubType() < 0) return fail("Unknown gVectorField type", where);  // the base, which stores nothing
  return true;
}

}  // namespace trv
