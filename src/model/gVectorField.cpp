/*
 * Lays the fields of several phenomena one after another in a global field and manages the storage
 * of scalars and sparse matrices. Owners and coupled fields are first added to their sides, where
 * each starts with no width. `setAllPhenPos` then goes through a side in order, and `setPhenPos`
 * sizes each field and shifts those behind it, so the last entry of `phenPos` ends up as the total
 * that goes into `size`. The position lookups read the same lists.
 */
#include "model/gVectorField.h"

#include <limits>

#include "algebra/BlasOperator.h"
#include "model/Phenomenon.h"
#include "support/Lookup.h"
#include "support/Print.h"

namespace trv {
namespace {

constexpr std::string_view ownersName = "OWNERS";
constexpr std::string_view coupledName = "COUPLED";

}  // namespace

void gVectorField::Side::add(Phenomenon& phenomenon, VectorField& field) {
  phenInd.emplace(std::pair(phenomenon.Id, field.id), static_cast<int>(phens.size()));
  phens.push_back(&phenomenon);
  vfs.push_back(&field);
  // Repeats the total, so the new field has no width until it is sized and `phenPos` stays one
  // longer than `phens`: 0, 3 becomes 0, 3, 3.
  phenPos.push_back(phenPos.back());
}

const int* gVectorField::Side::indexOf(const Phenomenon& phenomenon, const VectorField& field) const {
  return lookUp(phenInd, std::pair(phenomenon.Id, field.id));
}

void gVectorField::addOwner(Phenomenon& phenomenon, VectorField& field) {
  field.gvf = this;
  // Read before `add` lengthens the list, so it is the index the field is about to get.
  field.gvfIndex = static_cast<int>(owners.vfs.size());
  owners.add(phenomenon, field);
}

int gVectorField::setAllPhenPos() {
  // Dropped first, so that a field without owners ends up with no size instead of an earlier one.
  size.reset();
  if (owners.phens.empty()) {
    return fail("invalid number of owner phens for a vector field - gVectorField::setAllPhenPos ");
  }
  size.emplace();
  if (!sizeSide(owners, ownersName)) return 0;
  (*size)[0] = owners.phenPos.back();
  if (stateType[0] != matrixKind) return 1;

  if (coupled.phens.empty()) return fail("invalid number of coupled phens for a matrix - gVectorField::setAllPhenPos ");
  if (!sizeSide(coupled, coupledName)) return 0;
  (*size)[1] = coupled.phenPos.back();
  return 1;
}

int gVectorField::sizeSide(const Side& side, std::string_view who) {
  for (std::size_t i = 0; i < side.phens.size(); ++i) {
    // Changes the positions of this same side, picked again by `who`, but not the two lists the
    // loop runs over.
    if (!setPhenPos(*side.phens[i], *side.vfs[i], who)) {
      return fail("setting of phen pos failed - gVectorField::setAllPhenPos - phId = ", side.phens[i]->Id,
                  ", vfId = ", side.vfs[i]->id);
    }
  }
  return 1;
}

int gVectorField::setPhenPos(const Phenomenon& phenomenon, VectorField& field, std::string_view who) {
  const int kind = stateType[0];
  const bool isOwner = who == ownersName;
  if ((kind == scalarKind || kind == vectorKind) && !isOwner) {
    return fail("gVectorField with type ", kind, " has COUPLED vector fields - gVectorField::setPhenPos - who = ", who);
  }
  if (!isOwner && who != coupledName) return 1;

  Side& side = isOwner ? owners : coupled;
  if (kind != scalarKind && side.phens.empty()) {
    return fail("Trying to compute positions for nonexistent ", isOwner ? "phenOwners" : "phenCoupled",
                " B - gVectorField::setPhenPos");
  }
  const int* index = side.indexOf(phenomenon, field);
  if (!index) return fail("Index not found - gVectorField::setPhenPos");

  auto& positions = side.phenPos;
  // Scalar owners overlap instead of following each other: each starts at 0 and the total is
  // overwritten, not added to. Two owners of size 1 give a total of 1.
  if (kind == scalarKind) {
    positions[*index] = field.position = 0;
    positions.back() = field.computeSize();
    return 1;
  }
  // Unsigned, so the growth of a field that shrank wraps round and the sums below come out smaller.
  const std::uint64_t growth = field.computeSize() - (positions[*index + 1] - positions[*index]);
  // The field's own start does not move, so the loop begins behind it. With starts 0, 3, 5 and
  // total 9, a first field that grows from 3 to 4 gives 0, 4, 6 and 10.
  for (std::size_t later = *index + 1; later < positions.size(); ++later) {
    positions[later] += growth;
    // The last entry is the total and belongs to no field. A coupled field's place is kept in the
    // side's list alone.
    if (isOwner && later < side.vfs.size()) side.vfs[later]->position = positions[later];
  }
  return 1;
}

const gVectorField::Side* gVectorField::sideOf(std::string_view who) const {
  if (who == ownersName) return &owners;
  return who == coupledName ? &coupled : nullptr;
}

const int* gVectorField::findIndex(const Phenomenon& phenomenon, const VectorField& field, std::string_view who,
                                   std::string_view operation) const {
  const Side* side = sideOf(who);
  if (!side) return fail("String is unknown - gVectorField::", operation, " - Who = ", who);
  if (const int* index = side->indexOf(phenomenon, field)) return index;
  return fail("Index not found - gVectorField::", operation);
}

std::uint64_t gVectorField::getPosition(const Phenomenon& phenomenon, const VectorField& field,
                                        std::string_view who) const {
  const int* index = findIndex(phenomenon, field, who, "getPosition");
  // The 0 given after a failure is also the start of a first field.
  return index ? sideOf(who)->phenPos[*index] : 0;
}

int gVectorField::getIndPosition(const Phenomenon& phenomenon, const VectorField& field, std::string_view who) const {
  const int* index = findIndex(phenomenon, field, who, "getIndPosition");
  return index ? *index : 0;
}

bool gVectorField_Scalar::allocate(std::uint64_t count) {
  // `sclrSize` gives the count as an int, so it must fit in one.
  if (count > std::numeric_limits<int>::max()) return false;
  GslVector zeros = GslVector::filled(count, 0.0);
  if (!zeros) return false;
  // The old values go only once the new ones exist, and `current` must then be pointed at the new
  // storage.
  owned = std::move(zeros);
  current = owned.values();
  return true;
}

void gVectorField_Scalar::borrow(std::span<double> values) {
  // The caller may lend back the field's own values, as `sclr()` gives them; releasing them then
  // would leave `current` dangling.
  if (values.data() != owned.values().data()) owned = {};
  current = values;
}

int gVectorField_sMatrix::allocate(std::uint64_t compressedCapacity, std::uint64_t assemblyCapacity, double value) {
  auto compressed = std::make_unique<sparseMatrix<GSL>>();
  if (!BlasOperator<GSL>::allcSmtrx(compressed.get(), size, compressedCapacity)) return 0;
  if (!BlasOperator<GSL>::allcSmtrx_S(smtrx_S, size, assemblyCapacity, value)) return 0;
  // Installed last, so that a failure of either allocation leaves the old compressed form in
  // place.
  smtrx = std::move(compressed);
  return 1;
}

std::uint64_t capacityFor(std::uint64_t perLine, std::uint64_t lines) {
  constexpr auto largest = std::numeric_limits<std::uint64_t>::max();
  // Dividing tests for overflow without causing it, and zero lines must be kept out of the
  // division. 5 entries in 4 lines give 20; 2^63 in 2 lines exceed the limit of 2^63 - 1 and give
  // the largest count.
  return lines != 0 && perLine > largest / lines ? largest : perLine * lines;
}

}  // namespace trv
