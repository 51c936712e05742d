/*
 * Sizes a group's fields and gives them storage. `WF_gPhenAllocGvf` works in two stages:
 * `buildWeakFormObject` reads the data into `allocList` and `nonzeroEntries`, and `computeWF`
 * later allocates the listed fields. The sizes must be set between or before these stages, because
 * a field whose size is still null is refused.
 */
#include "components/group/Allocation.h"

#include "components/group/Shape.h"
#include "model/gPhenomenon.h"
#include "support/Print.h"
#include "support/Util.h"

namespace trv {

int WF_gPhenCpteSizes::computeWF() {
  if (!beginCompute()) return 0;
  for (const auto& [id, field] : *gPhen->gVectorFields) {
    if (!field->setAllPhenPos()) {
      return fail("Computation of global states sizes failed  - WF_gPhenCpteSizes::computeWF");
    }
  }
  return 1;
}

int WF_gPhenAllocGvf::buildWeakFormObject(const DataTriple& triple) {
  announceBuild();
  if (triple.empty() || triple[0].def != "allocType") {
    return fail("Allocation type is missing - WF_gPhenAllocGvf::buildWeakFormObject");
  }
  const auto allocType = integerOf(triple[0], buildLine("Syst data is null A"));
  if (!allocType) return 0;

  // "nonzeroEntries" is recognised only right after "allocType"; what follows is read as ids, and
  // only for `listedFields`. Without it the member keeps its value, 0 in a new object.
  auto rest = std::span(triple).subspan(1);
  if (!rest.empty() && rest[0].def == "nonzeroEntries") {
    nonzeroEntries = Util::string2int(rest[0].data, originOf(rest[0]));  // a literal, whatever its flag
    if (nonzeroEntries < 0) return fail(buildLine("Negative value for nonzeroEntries"), " - n = ", nonzeroEntries);
    rest = rest.subspan(1);
  }

  // Emptied so that a second build doesn't add to the fields of the first.
  allocList.clear();
  if (*allocType == allFields) return listAllFields() && keep(triple);
  if (*allocType == listedFields) return listFields(rest) && keep(triple);
  return fail(buildLine("Wrong value for allocType"));
}

int WF_gPhenAllocGvf::listAllFields() {
  if (!gPhen || !gPhen->gVectorFields) return fail("Global state map is null - WF_gPhenAllocGvf::buildWeakFormObject");
  if (gPhen->gVectorFields->empty()) return fail("Global state map is empty - WF_gPhenAllocGvf::buildWeakFormObject");
  // The list borrows the pointers, so the map must keep these fields alive. A field that joins the
  // map after this build is not allocated.
  for (const auto& [id, field] : *gPhen->gVectorFields) allocList.push_back(field.get());
  return 1;
}

int WF_gPhenAllocGvf::listFields(std::span<const DataEntry> ids) {
  if (ids.empty()) return fail(buildLine("There is no globalState to allocate"));
  for (const DataEntry& entry : ids) {
    const auto id = integerOf(entry, buildLine("Syst data is null B"));
    if (!id) return 0;
    gVectorField* field = findField(*id);
    if (!field) {
      return refuse(noSuchField(*id, entry), "Vector field is null A - WF_gPhenAllocGvf::buildWeakFormObject");
    }
    // Ids are not compared with each other, so one given twice is allocated twice in a run.
    allocList.push_back(field);
  }
  return 1;
}

int WF_gPhenAllocGvf::computeWF() {
  announceCompute();
  return checkReady() && allocateFields();
}

int WF_gPhenAllocGvf::allocateFields() const {
  for (gVectorField* field : allocList) {
    // Tested field by field, so the fields before a failing one have already received their new
    // storage.
    if (!field->size) return fail(computeLine("Global state size is null"));
    if (!computeWF_(*field)) return fail(computeLine("Building of global state failed"));
  }
  return 1;
}

int WF_gPhenAllocGvf::computeWF_(gVectorField& field) const {
  if (!checkShape(field, className)) return 0;
  const std::uint64_t length = (*field.size)[0];
  if (auto* scalar = dynamic_cast<gVectorField_Scalar*>(&field)) {
    if (!scalar->allocate(length)) return fail("No scalar was allocated - WF_gPhenAllocGvf::computeWF_");
    return 1;
  }
  if (auto* vector = dynamic_cast<gVectorField_Vector*>(&field)) {
    if (!BlasOperator<GSL>::allcVctr(vector->vctr, length, 0.0)) {
      return fail("No vector was allocated - WF_gPhenAllocGvf::computeWF_");
    }
    return 1;
  }
  const std::uint64_t capacity = capacityFor(nonzeroEntries, length);
  // A cast to a reference throws `std::bad_cast` for a field that isn't a matrix, whereas the
  // pointer casts above give null and let the next kind be tried.
  return dynamic_cast<gVectorField_sMatrix&>(field).allocate(capacity, capacity, 0.0);
}

}  // namespace trv
