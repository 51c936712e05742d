/*
 * Fills a field with one constant: a whole vector with zeros, or the three central diagonals of a
 * matrix with `value`. The matrix is first written to `smtrx_S`, from which `smtrx` is then
 * stored. Counting and writing share `forEachTridiagonalPlace`, so the room is checked for exactly
 * the places that are filled.
 */
#include "components/group/Fills.h"

#include <algorithm>

#include "algebra/BlasOperator.h"
#include "support/Print.h"

namespace trv {
namespace {

/// Calls `visit(row, column)` for the places on the three central diagonals of an n by n matrix, row by row.
template <class Visit>
void forEachTridiagonalPlace(std::uint64_t n, Visit&& visit) {
  for (std::uint64_t row = 0; row < n; ++row) {
    // Row 0 is a case of its own because `row - 1` would wrap round in unsigned arithmetic. For n
    // = 4 the rows have 2, 3, 3 and 2 places.
    for (std::uint64_t column = row == 0 ? 0 : row - 1; column < std::min(row + 2, n); ++column) visit(row, column);
  }
}

}  // namespace

VectorClear::VectorClear(std::string_view className)
    : FieldForm(className, {{"gs", gVectorField::vectorKind, Trace::always}}) {}

int VectorClear::operate() {
  return sizeAt(0) == 0 || BlasOperator<GSL>::initVectorPartial(vectorAt(0), 0.0, 0, sizeAt(0));
}

TridiagonalFill::TridiagonalFill(std::string_view className, double value)
    : FieldForm(className, {{"gs", gVectorField::matrixKind, Trace::always}}), value(value) {}

int TridiagonalFill::operate() {
  gVectorField_sMatrix& field = matrixAt(0);
  const std::uint64_t rows = sizeAt(0);
  if (!checkRoom(field, rows)) return 0;
  auto& assembly = *field.smtrx_S;
  forEachTridiagonalPlace(rows, [&](auto row, auto column) { assembly.storeEntry(row, column, value, 0); });
  return field.smtrx->storeDynMat(&assembly);
}

bool TridiagonalFill::checkRoom(const gVectorField_sMatrix& field, std::uint64_t rows) const {
  const auto& assembly = *field.smtrx_S;
  if (rows < 2) return fail(computeLine("Matrix has fewer than two rows", field.id));
  if (assembly.size()[0] < rows) return fail(computeLine("Matrix has grown since it was allocated", field.id));
  if (assembly.size()[1] < rows) return fail(computeLine("Matrix has fewer columns than rows", field.id));

  // Places that are already stored take no new room, so only the missing ones are added.
  std::uint64_t needed = assembly.nEntries();
  forEachTridiagonalPlace(rows, [&](auto row, auto column) { needed += !assembly.stores(row, column); });
  if (needed <= assembly.capacity()) return true;
  // Rounds up to whole entries per row: 10 places in 4 rows give (10 + 3) / 4 = 3.
  return fail(computeLine("Matrix has no room for three diagonals", field.id),
              " - needs nonzeroEntries = ", (needed + rows - 1) / rows);
}

}  // namespace trv
