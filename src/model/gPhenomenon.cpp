/*
 * Runs a group's weak forms by execution code and manages the global fields they work on. The
 * fields have to be taken in with `setFields` first, because the methods that allocate, assign and
 * print find theirs through `gVectorFields` and refuse while it is absent. Vectors and matrices
 * are then sized by `computePhensPos`, allocated, and only after that given values; a scalar is
 * allocated with an explicit count and needs no sizing. The parallel variant wraps the same run in
 * a command that the head of its node sends to the members, and reduces their flags to one result.
 */
#include "model/gPhenomenon.h"

#include "parallel/Command.h"
#include "parallel/World.h"
#include "support/Lookup.h"
#include "support/Print.h"

namespace trv {
namespace {

/// The field `id` of `holder` if it is a `Field`; otherwise null, after the line for what is missing.
template <class Field>
Field* fieldOf(const gPhenomenon& holder, int id, std::string_view noFields, std::string_view noField) {
  // Tested apart from the lookup, since `findField` gives null both when there are no fields at
  // all and when the id is unknown.
  if (!holder.gVectorFields) return fail(noFields);
  // The cast of a null pointer is null, so an unknown id and a field of another kind end in the
  // same line.
  if (auto* field = dynamic_cast<Field*>(holder.findField(id))) return field;
  return fail(noField);
}

}  // namespace

int gPhenomenon::computeExecCode(int execCode) {
  const auto* forms = lookUp(execCodeSets, execCode);
  if (!forms) return fail("execCode not found - gPhenomenon::computeExecCode");
  return computeInOrder(*forms, " - gPhenomenon::computeExecCode");
}

int gPhenomenon::setFields(Fields fields) {
  // Indexed by kind, so the order must follow `Kind`: a field of kind 2 goes to `mtrxIds`.
  const std::array idsByKind{&sclrIds, &vctrIds, &mtrxIds};
  // Emptied first, so that a second call does not add to the ids of the first.
  for (auto* ids : idsByKind) ids->clear();
  for (const auto& [id, field] : fields) {
    if (!field) return fail("gVectorField is null - gPhenomenon::setFields");
    const int kind = field->stateType[0];
    // Must come before the indexing below, which has room for kinds 0 to 2 only.
    if (kind < gVectorField::scalarKind || kind > gVectorField::matrixKind) {
      return fail("There is a gvector field code of inexistent type - gPhenomenon::setFields - givenTyp = ", kind);
    }
    idsByKind[kind]->push_back(field->id);
  }
  // Moved only after each field has passed; the loop still reads from `fields`.
  gVectorFields = std::move(fields);
  return 1;
}

gVectorField* gPhenomenon::findField(int id) const { return gVectorFields ? lookUp(*gVectorFields, id) : nullptr; }

int gPhenomenon::computePhensPos() {
  if (!gVectorFields) return fail("There is no vector field to compute size - gPhenomenon::computePhensPos");
  // With no fields the result is 0, without a line.
  bool allSized = !gVectorFields->empty();
  for (const auto& [id, field] : *gVectorFields) {
    // A field that fails makes the result 0, but the ones after it are still sized. Only a field
    // without owners is left with no `size`, and that one ends the loop.
    if (!field->setAllPhenPos()) allSized = false;
    if (!field->size) return fail("null size - gPhenomenon::computePhensPos");
  }
  return allSized;
}

int gPhenomenon::allocScalar(int count, int id) {
  auto* field =
      fieldOf<gVectorField_Scalar>(*this, id, "allocating scalar where fields is empty - gPhenomenon::allocScalar",
                                   "there is no scalar field to allocate - gPhenomenon::allocScalar");
  if (!field) return 0;
  // The sign is tested before `allocate` takes the count as unsigned. `allocate` prints nothing
  // itself, so the line is given here.
  if (count < 0 || !field->allocate(count)) {
    return fail("no scalar was allocated - gPhenomenon::allocScalar - count = ", count);
  }
  return 1;
}

int gPhenomenon::allocVector(double value, int id) {
  auto* field =
      fieldOf<gVectorField_Vector>(*this, id, "allocating vector where fields is empty - gPhenomenon::allocVector",
                                   "there is no vector field to allocate - gPhenomenon::allocVector");
  if (!field) return 0;
  // The length is the owners' total, so the field must have been sized before.
  if (!field->size) return fail("returning null size - gPhenomenon::allocVector");
  if (!BlasOperator<GSL>::allcVctr(field->vctr, (*field->size)[0], value)) {
    return fail("no vector was allocated - gPhenomenon::allocVector");
  }
  return 1;
}

int gPhenomenon::allocSmatrix(int entriesPerRow, double value, int id) {
  auto* field = fieldOf<gVectorField_sMatrix>(*this, id, "allocating matrix where fields is empty",
                                              "there is no matrix field to allocate - gPhenomenon::allocSmatrix");
  if (!field) return 0;
  if (!field->size) return fail("returning null size - gPhenomenon::allocSmatrix");
  if (entriesPerRow < 0) return fail("negative number of entries - gPhenomenon::allocSmatrix - n = ", entriesPerRow);
  const auto [rows, columns] = *field->size;
  // The compressed form gets room by columns and the assembly form by rows. With 3 entries per row
  // and a size of 4 by 6, that is 18 and 12. The counts become unsigned here, which is why a
  // negative one is refused above.
  return field->allocate(capacityFor(entriesPerRow, columns), capacityFor(entriesPerRow, rows), value);
}

int gPhenomenon::assignSclrF(int id, std::span<double> values) {
  auto* field = fieldOf<gVectorField_Scalar>(*this, id, "There is no fields to assign - assignSclrF",
                                             "null scalar to assign - gPhen ");
  if (!field) return 0;
  // The length comes from the values the field has now, so it must have been allocated or lent
  // some before. A field of 3 values given 5 takes the first 3; given 2, it refuses and keeps its
  // own.
  const std::size_t count = field->sclr().size();
  if (count == 0 || values.size() < count) return fail("scalar with incorrect size to assign - gPhen ");
  field->borrow(values.first(count));
  return 1;
}

int gPhenomenon::assignVctrF(int id, double value) {
  auto* field = fieldOf<gVectorField_Vector>(*this, id, "There is no fields to assign - assignVctrF",
                                             "there is no vector field to assign - assignVctr - gPhen");
  if (!field) return 0;
  if (!field->vctr) return fail("there is no vector to operate on - assignVctr - gPhen");
  return BlasOperator<GSL>::initVector(field->vctr, value);
}

int gPhenomenon::assignSmtrx_SF(int id, double value) {
  auto* field = fieldOf<gVectorField_sMatrix>(*this, id, "There is no fields to assign - assignVctrF",
                                              "there is no matrix field to assign - assignSmtrx_SF - gPhen");
  if (!field) return 0;
  if (!field->smtrx_S) return fail("there is no matrix to operate on - assignSmtrx_SF - gPhen");
  // Only the assembly form is handed over; `assignSmtrxF` does the same for the compressed one.
  return BlasOperator<GSL>::initSMtrx_S(field->smtrx_S.get(), value);
}

int gPhenomenon::assignSmtrxF(int id, double value) {
  auto* field = fieldOf<gVectorField_sMatrix>(*this, id, "There is no fields to assign - gPhenomenon::assignSmtrxF",
                                              "there is no matrix field to assign - gPhenomenon::assignSmtrxF");
  if (!field) return 0;
  if (!field->smtrx) return fail("there is no matrix to operate on - gPhenomenon::assignSmtrxF");
  return BlasOperator<GSL>::initSMtrx(field->smtrx.get(), value);
}

int gPhenomenon::printSclrF(int id) const {
  const auto* field = fieldOf<gVectorField_Scalar>(*this, id, "There is no fields to assign - printSclrF",
                                                   "null scalar to print - gPhen ");
  if (!field) return 0;
  if (!field->isAllocated()) return fail("scalar does not exist - gPhenomenon::printSclrF - gs = ", id);
  printLine("Scalar field gs = ", id, ": ");
  for (int i = 0; i < field->sclrSize(); ++i) printLine("        value[", i, "] = ", field->sclr()[i]);
  return 1;
}

int gPhenomenon_P::computeExecCode(int execCode) {
  // Leaves before anything is broadcast.
  if (!phenNode) return 0;
  blasOp.node = phenNode;
  const int result =
      runCommand(*phenNode, {Id, execCode}, stdt->getSysData(), [&] { return gPhenomenon::computeExecCode(execCode); });
  // A negative result is not a failure and is passed on as it is; only 0 goes on to the lines
  // below.
  if (result != 0) return result;
  // The plain operation refuses an empty list without a line, which would leave the run without a reason.
  if (const auto* forms = lookUp(execCodeSets, execCode); forms && forms->empty()) {
    printLine("size of execCode vector is zero - gPhenomenon_P::computeExecCode - phenId = ", Id,
              " - execCd = ", execCode);
  }
  return fail("Execution of execcode failed - rank = ", worldRank(), " - gPhenomenon_P::computeExecCode");
}

}  // namespace trv
