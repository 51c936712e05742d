/*
 * Binds global fields to a form's data positions by integer id, then checks them before a derived
 * form works on them. A build looks each id up in the group and stores the pointer in gs. A
 * compute tests readiness, group, null pointers, sizes, kinds and storage, in that order, and
 * calls operate() last, so a refusal by these checks comes before any field is touched. The build
 * has to come first, because gs holds only nulls until then.
 */
#include "components/group/GroupForm.h"

#include <array>

#include "model/gPhenomenon.h"
#include "support/Print.h"

namespace trv {
namespace {

// Goes by the run-time class, not by the recorded stateType. Any kind other than scalar or vector
// is tested as a sparse matrix.
bool isOfKind(const gVectorField& field, gVectorField::Kind kind) {
  if (kind == gVectorField::scalarKind) return dynamic_cast<const gVectorField_Scalar*>(&field) != nullptr;
  if (kind == gVectorField::vectorKind) return dynamic_cast<const gVectorField_Vector*>(&field) != nullptr;
  return dynamic_cast<const gVectorField_sMatrix*>(&field) != nullptr;
}

}  // namespace

int GroupForm::buildWeakFormObject(const DataTriple& triple) {
  announceBuild();
  return keep(triple);
}

int GroupForm::computeWF() {
  announceCompute();
  return 1;
}

void GroupForm::beginBuild(const DataTriple& triple) const {
  announceBuild();
  printLine("sz = ", triple.size());
}

gVectorField* GroupForm::findField(int id) const { return gPhen ? gPhen->findField(id) : nullptr; }

std::string GroupForm::noSuchField(int id, const DataEntry& entry) const {
  return concat("names global field ", id, inEntry(entry), ", which gPhen ", gPhen ? gPhen->Id : -1, " does not have");
}

gVectorField* GroupForm::bindField(const DataEntry& entry, std::string_view label, Trace trace) const {
  const auto id = integerOf(entry, buildLine("Syst data is null"));
  if (!id) return nullptr;
  gVectorField* field = findField(*id);
  // An id that the group lacks is still traced under idOnly and always; under whenFound only the
  // refusal below appears.
  if (trace == Trace::idOnly) {
    printLine(label, " = ", *id);
  } else if (field || trace == Trace::always) {
    printLine(label, " = ", *id, "  -  ", entry.def);
  }
  if (!field) return refuse(noSuchField(*id, entry), buildLine("gVectorField is null"));
  return field;
}

bool GroupForm::beginCompute() const {
  announceCompute();
  if (!checkReady() || !checkGroup()) return false;
  if (!gPhen->gVectorFields) return fail(computeLine("Global state map is null"));
  return true;
}

bool GroupForm::checkKind(const gVectorField& field, gVectorField::Kind kind) const {
  // The kind is the index into these texts, so they must stay in the order of the enumerators.
  constexpr std::array problems{"Global state is not a scalar", "Global state is not a vector",
                                "Global state is not a matrix"};
  if (!isOfKind(field, kind)) return fail(computeLine(problems[kind], field.id));
  return true;
}

bool GroupForm::checkStorage(const gVectorField& field, gVectorField::Kind kind) const {
  if (!checkKind(field, kind)) return false;
  if (!field.isAllocated()) return fail(computeLine("Global state is not allocated", field.id));
  return true;
}

// Members are set in the order the header declares them: gs takes its length from the parameter
// before the parameter is moved into the member. Declaring positions ahead of gs would size gs
// from a moved-from vector.
FieldForm::FieldForm(std::string_view className, std::vector<Position> positions)
    : GroupForm(className), gs(positions.size()), positions(std::move(positions)) {}

int FieldForm::buildWeakFormObject(const DataTriple& triple) {
  beginBuild(triple);
  // The count goes first because bindPositions indexes the triple without a bounds check.
  return checkCount(triple, positions.size()) && bindPositions(triple);
}

int FieldForm::bindPositions(const DataTriple& triple) {
  for (std::size_t i = 0; i < positions.size(); ++i) {
    gs[i] = bindField(triple[i], positions[i].label, positions[i].trace);
    // Stopping here leaves this position null, and computeWF refuses a null position.
    if (!gs[i]) return 0;
  }
  return keep(triple);
}

int FieldForm::computeWF() {
  if (!beginCompute()) return 0;
  for (const gVectorField* field : gs) {
    if (!field) return fail(computeLine("Vector field is null"));
    if (!field->size) return fail(computeLine("Size of gvectorField is null"));
  }
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const auto kind = positions[i].kind;
    // Where needsStorage is false only the kind is checked, so operate() cannot presume allocated
    // storage there.
    if (!(positions[i].needsStorage ? checkStorage(*gs[i], kind) : checkKind(*gs[i], kind))) return 0;
  }
  return operate();
}

// A cast to a reference throws on the wrong class; the kind checks in computeWF rule that out
// before operate() runs.
GslVector& FieldForm::vectorAt(std::size_t position) const {
  return dynamic_cast<gVectorField_Vector&>(*gs[position]).vctr;
}

gVectorField_sMatrix& FieldForm::matrixAt(std::size_t position) const {
  return dynamic_cast<gVectorField_sMatrix&>(*gs[position]);
}

bool checkAddable(GslVector& sum, const GslVector& a, const GslVector& b) {
  if (sum.size() == a.size() && sum.size() == b.size()) return true;
  BlasOperator<GSL>::vctrAdd(sum, a, b);  // refuses, with its line
  return false;
}

}  // namespace trv
