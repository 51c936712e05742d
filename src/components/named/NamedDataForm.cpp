/*
 * Fills a derived form's members from data entries matched by name, and finds fields by id when
 * the form computes. The constructor registers each name with a pointer to its member, a build
 * writes through those pointers, and a compute checks the ids before the typed lookups use them.
 */
#include "components/named/NamedDataForm.h"

#include <algorithm>

#include "model/gPhenomenon.h"
#include "support/Print.h"

namespace trv {

// The pointer goes into two lists: names, through which a build writes, and ids, which checkData
// tests. Both point into the form itself, so a copied form would write into the original.
void NamedDataForm::acceptId(std::string_view name, int& id, Notation notation) {
  names.push_back({name, &id, notation});
  ids.push_back(&id);
}

int NamedDataForm::buildWeakFormObject(const DataTriple& triple) {
  if (triple.size() < names.size()) {
    return fail("Data size smaller than needed ", className, "::buildWeakFormObject - sz = ", triple.size());
  }
  for (const DataEntry& entry : triple) {
    const auto name = std::ranges::find(names, entry.def, &Name::text);
    if (name == names.end()) {
      return fail("No match for data definition - ", className, "::buildWeakFormObject - def = ", entry.def);
    }
    // Entries read before a failing one have already changed their members.
    if (!read(entry, *name)) return 0;
  }
  return 1;
}

bool NamedDataForm::read(const DataEntry& entry, const Name& name) const {
  const std::string whenUnknown = buildLine("Syst data is null");
  const auto store = [](const auto& value, auto* member) {
    if (value) *member = *value;
    return value.has_value();
  };
  if (name.notation == Notation::integer) return store(integerOf(entry, whenUnknown), std::get<int*>(name.member));
  const auto real = realOf(entry, whenUnknown);
  if (const auto* member = std::get_if<double*>(&name.member)) return store(real, *member);
  // Reached only by an id given in real notation: 3.7 sets 3, and -0.5 sets 0. The test of real
  // guards the dereference.
  return real && store(truncated(*real, entry), std::get<int*>(name.member));
}

int NamedDataForm::setSimulationData(const DataTriple& triple) {
  return simulationData == SimulationData::ignored || WeakForm::setSimulationData(triple);
}

bool NamedDataForm::checkData() const {
  if (!checkReady()) return false;
  if (std::ranges::none_of(ids, [](const int* id) { return *id < 0; })) return true;
  return fail(computeLine("WeakForm has wrong data", *ids.front()));
}

template <class Field>
Field* NamedDataForm::fieldOf(int id, std::string_view kind) const {
  // gPhen is followed untested, so beginCompute must have passed. The cast turns a null into a
  // null, so an absent id and a field of another kind end in the same line.
  if (auto* field = dynamic_cast<Field*>(gPhen->findField(id))) return field;
  return fail(computeLine(concat("the group has no such ", kind, " field"), id));
}

gVectorField_Scalar* NamedDataForm::scalarField(int id) const { return fieldOf<gVectorField_Scalar>(id, "scalar"); }

gVectorField_Vector* NamedDataForm::vectorField(int id) const { return fieldOf<gVectorField_Vector>(id, "vector"); }

gVectorField_sMatrix* NamedDataForm::matrixField(int id) const { return fieldOf<gVectorField_sMatrix>(id, "matrix"); }

}  // namespace trv
