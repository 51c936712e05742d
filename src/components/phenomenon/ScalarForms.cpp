/*
 * Resolves a triple's entries to a number and, for the receiving form, to a scalar field, then
 * copies or prints that number. Binding does the lookups once; computing follows the kept
 * pointers. bindNumber decides what number() means for both forms, so it has to succeed before
 * compute is of use.
 */
#include "components/phenomenon/ScalarForms.h"

#include "model/Phenomenon.h"
#include "model/PhenomenonRegistry.h"
#include "model/gVectorField.h"
#include "parallel/World.h"
#include "support/Lookup.h"
#include "support/Print.h"
#include "support/Util.h"

namespace trv {

// Flag 0 makes the entry's text a literal, so "2.5" gives 2.5. Another flag makes it refer to a
// system value, whose address is kept so that later changes are seen.
bool ScalarForm::bindNumber(const DataEntry& entry) {
  if (entry.flag == 0) {
    literal = Util::string2double(entry.data, originOf(entry));
    return true;
  }
  named = systemValueOf(entry, buildLine("Syst data is null B"));
  return named != nullptr;
}

bool ReceivingForm::bind(const DataTriple& triple) {
  if (!checkCount(triple, 3) || !checkRole(triple[0], "vecFToRec", "expected value A")) return false;
  const auto fieldId = integerOf(triple[0], buildLine("Syst data is null A"));
  if (!fieldId || !checkRole(triple[1], "coupledPhenId", "expected value B")) return false;
  const auto coupledId = integerOf(triple[1], buildLine("Syst data is null B"));
  if (!coupledId) return false;

  Phenomenon* coupled = lookUp(PhenomenonRegistry::getInstance().allPhens, *coupledId);
  if (!coupled) {
    return refuse(concat("names Phenomenon ", *coupledId, inEntry(triple[1]),
                         ", which is neither of its Group nor of one built before it"),
                  "Phenomenon object not found - ", className, "::buildWeakFormObject");
  }
  // The vector field is settled here, but its gvf is first read, and can first be found null, in
  // compute.
  field = coupled->getVectorField(*fieldId);
  if (!field) {
    return refuse(notOf("vectorField", *fieldId, triple[0], *coupledId), buildLine("VectorField is null"));
  }
  return checkRole(triple[2], "systData", "expected value B") && bindNumber(triple[2]);
}

bool ReceivingForm::compute() {
  if (!checkBound(!data.empty())) return false;
  if (!field->gvf) return fail(computeLine("gVectorField is null"));
  const auto* scalar = dynamic_cast<const gVectorField_Scalar*>(field->gvf);
  if (!scalar) return fail(computeLine("gVectorField is not a scalar"), describe(*field->gvf));
  if (scalar->sclr().empty()) return fail(computeLine("Scalar field is null"));
  if (scalar->sclr().size() > 1) return fail(computeLine("Scalar field size is too large"));
  // When a literal was bound, this changes the form's own copy and no system data.
  number() = scalar->sclr().front();
  return true;
}

std::string WF_PhenRcvrSclr::describe(const gVectorField& global) const {
  return concat(" type[0] = ", global.stateType[0], " - gvfId = ", global.id);
}

bool PrintingForm::bind(const DataTriple& triple) {
  return checkCount(triple, 1) && checkRole(triple[0], "dataToPrint", "expected value") && bindNumber(triple[0]);
}

bool PrintingForm::compute() {
  // Other ranks succeed before the test for data, so a form without data fails on rank 0 alone.
  if (worldRank() != 0) return true;
  if (data.empty()) return fail(buildLine("Value to be printed is null"));
  printLine("Scalar data = ", number());
  return true;
}

}  // namespace trv
