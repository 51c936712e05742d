/*
 * Turns a `FormDescription` into bound fields and parameter sets, then prints the parameters and
 * hands them to `work`. The constructor lays out one slot for each field and each set, the form's
 * own first. `bind` fills the own slots from the build data, and `linkCoupledData` later fills the
 * rest from the kept data; both go through `bindStage`. A computation reads the slots again, and
 * the helpers for `work` test storage, node dimension and lengths before values are used.
 */
#include "components/phenomenon/PositionalForm.h"

#include <utility>

#include "model/PhenomenonRegistry.h"
#include "model/gPhenomenon.h"
#include "support/Lookup.h"
#include "support/Print.h"
#include "support/Util.h"

namespace trv {

/// The build or the link at work.
struct PositionalForm::Stage {
  // A stage holds references and spans into the description, the data and the form's slots, so it
  // must not outlive the call that it is made for.
  const Positions& positions;
  const DataTriple& triple;
  std::size_t first;  ///< The first data position of `positions`.
  Phenomenon& owner;
  std::span<BoundField> fields;
  std::span<BoundSet> sets;
  std::string_view operation = "buildWeakFormObject";
  std::string_view traceIndent = {};
  std::string_view unknownName = "Syst data is null";

  // Under `firstAThenB` only the stage's first position gets wording A. If a link's fields begin
  // at position 5, that one gets A, and 6 onwards get B.
  bool usesWordingA(std::size_t position) const {
    using enum Positions::Wording;
    return positions.wording == allA || (positions.wording == firstAThenB && position == first);
  }
  void trace(std::size_t position, int id) const {
    printLine(traceIndent, "vfId = ", id, "  -  ", triple[position].def);
  }
};

PositionalForm::PositionalForm(FormDescription described, Trace trace)
    : PhenForm(described.name, described.kind, trace), description(std::move(described)) {
  // The slots point into this form's own `description`, which is therefore declared before them
  // and const. A copied form would point into the other form's description; the copy constructor
  // is deleted.
  addSlots(description.own, 0);
  // The extra 1 skips the id of the coupled phenomenon: with 3 own positions the id is at 3 and
  // the coupled fields start at 4.
  if (description.coupled) addSlots(description.coupled->positions, description.own.count() + 1);
}

// Fields take one position each, and a set takes one for each of its values. From `first` = 0, two
// fields and sets of 2 and 3 values put the sets at 2 and 4. A field slot stores no position;
// `bindStage` derives it from the slot's index.
void PositionalForm::addSlots(const Positions& positions, std::size_t first) {
  for (const FieldPosition& field : positions.fields) fields.push_back({&field});
  first += positions.fields.size();
  for (const SetPositions& set : positions.sets) {
    sets.push_back({&set, first});
    first += set.values.size();
  }
}

// With 4 own positions and 3 coupled ones this gives 8, the id between them included.
std::size_t PositionalForm::positionCount() const {
  return description.own.count() + (description.coupled ? 1 + description.coupled->positions.count() : 0);
}

// Binding.

bool PositionalForm::bind(const DataTriple& triple) {
  printLine("sz = ", triple.size());
  if (triple.size() != positionCount()) {
    // The reason gives the true count, while the printed line uses the description's
    // `countInSizeLine` if there is one.
    return refuse(concat("has ", triple.size(), " wfData, and code ", code, " takes ", positionCount()),
                  "Data size is different from ", description.odd.countInSizeLine.value_or(positionCount()), " -  ",
                  nameOr(description.odd.nameInSizeLine), "::buildWeakFormObject");
  }
  const Positions& own = description.own;
  // The constructor added the own slots first, so they are at the front of both lists; the link
  // takes its slots from the back.
  return bindStage(
      {own, triple, 0, *phen, std::span(fields).first(own.fields.size()), std::span(sets).first(own.sets.size())});
}

int PositionalForm::linkCoupledData() {
  // A form without a coupling has nothing to link, which counts as success.
  if (!description.coupled) return 1;
  const Coupling& coupling = *description.coupled;
  announceLink();
  // The link reads the entries kept by the build. `bind` has tested their number, so `position`
  // and those after it exist.
  if (data.empty()) return fail(buildLine("WeakForm was not built", "linkCoupledData"));

  const std::size_t position = description.own.count();
  const DataEntry& entry = data[position];
  printLine(Coupling::indent, coupling.echo.def, " = ", entry.def, "   - ", coupling.echo.data, " = ", entry.data,
            "    - ", coupling.echo.flag, " = ", entry.flag);
  const std::optional<int> id =
      coupling.idIsLiteral ? Util::string2int(entry.data, originOf(entry))
                           : integerOf(entry, buildLine(concat(coupling.unknownName, " A"), coupling.operation));
  if (!id) return 0;
  Phenomenon* coupled = lookUp(PhenomenonRegistry::getInstance().allPhens, *id);
  if (!coupled) {
    return refuse(concat("names Phenomenon ", *id, inEntry(entry), ", which does not exist"),
                  "Building of Phenomena failed - ", className, "::", coupling.operation, " ");
  }

  const Positions& theirs = coupling.positions;
  return bindStage({theirs, data, position + 1, *coupled, std::span(fields).last(theirs.fields.size()),
                    std::span(sets).last(theirs.sets.size()), coupling.operation, coupling.traceIndent,
                    coupling.unknownName});
}

// Stops at the first position that fails; slots filled before it stay filled.
bool PositionalForm::bindStage(const Stage& stage) {
  using enum Positions::Listing;
  for (std::size_t i = 0; i < stage.fields.size(); ++i) {
    if (!bindField(stage, stage.first + i, stage.fields[i])) return false;
  }
  for (BoundSet& bound : stage.sets) {
    if (!bindSet(stage, bound)) return false;
    // Lists a set before the next one is bound, so a later failure is reported after this listing.
    // The other two modes list nothing until the whole stage is bound.
    if (stage.positions.listing == eachOnceBound) listNamesAndValues(*bound.set);
  }
  if (stage.positions.listing == setBySetAtTheEnd) {
    for (const BoundSet& bound : stage.sets) listNamesAndValues(*bound.set);
  } else if (stage.positions.listing == allNamesThenAllValues) {
    for (const BoundSet& bound : stage.sets) bound.set->listParDefs();
    for (const BoundSet& bound : stage.sets) bound.set->listParDefsandValues();
  }
  for (BoundField& bound : stage.fields) {
    // A position that records its nodes must not be `onlyPrinted` as well, because such a position
    // has no `field` to read the dimension from.
    if (!bound.position->recordsNodes) continue;
    bound.nodalDim = bound.field->nodalDim;
    bound.nodeCount = PhenMesh::getNumOfNodes();
  }
  return true;
}

bool PositionalForm::bindField(const Stage& stage, std::size_t position, BoundField& bound) const {
  const auto id = integerOf(stage.triple[position], unknownNameLine(stage, position));
  if (!id) return false;
  // An `onlyPrinted` position leaves `field` null, so `checkStorage`, and with it `operands`,
  // fails for a form that has one.
  if (!bound.position->onlyPrinted) {
    bound.field = stage.owner.getVectorField(*id);
    if (!bound.field) {
      // The two wordings differ only in the space before the hyphen.
      const char* text = stage.usesWordingA(position) ? "VectorField is null- " : "VectorField is null - ";
      return refuse(notOf("vectorField", *id, stage.triple[position], stage.owner.Id),
                    buildLine(text + bound.position->label, stage.operation));
    }
  }
  stage.trace(position, *id);
  return true;
}

bool PositionalForm::bindSet(const Stage& stage, BoundSet& bound) const {
  const SetPositions& positions = *bound.positions;
  // The id at each position is looked up, so one unknown id refuses the data even if the others
  // are good. The ids are not compared: with 7, 7 and 8, all known, the slot ends up with set 8.
  for (std::size_t position = bound.first; position < bound.first + positions.values.size(); ++position) {
    const DataEntry& entry = stage.triple[position];
    const auto id = integerOf(entry, unknownNameLine(stage, position));
    if (!id) return false;
    const PhenParameter* set = lookUp(stage.owner.paramMap, *id);
    if (!set) {
      std::string why = notOf("phenParam", *id, entry, stage.owner.Id);
      // An empty optional equals no position, so without this oddity the usual line is printed.
      // The position counts from the start of the whole data, not from the set.
      if (position == description.odd.positionWithOwnSetLine) {
        return refuse(std::move(why), buildLine(description.odd.ownSetLine));
      }
      return refuse(std::move(why), buildLine("Parameter set not found", stage.operation), " - role = ", entry.def,
                    " - parId = ", *id, " - phenId = ", stage.owner.Id);
    }
    printLine(positions.idLabel, " = ", *id);
    printLine(positions.tag, " code =", set->paramCode, ",  def = ", set->name, ",  Id = ", set->id);
    stage.trace(position, *id);
    bound.owner = &stage.owner;
    bound.set = set;
  }
  return true;
}

std::string PositionalForm::unknownNameLine(const Stage& stage, std::size_t position) const {
  return buildLine(concat(stage.unknownName, stage.usesWordingA(position) ? " A" : " B"), stage.operation);
}

void PositionalForm::listNamesAndValues(const PhenParameter& set) {
  set.listParDefs();
  set.listParDefsandValues();
}

// Computing.

bool PositionalForm::compute() {
  if (!checkBound(!data.empty())) return false;
  const auto parameters = printParameters();
  return parameters && work(*parameters);
}

std::optional<PositionalForm::Parameters> PositionalForm::printParameters() const {
  // Tests all sets before printing the first, so a form that was not linked does not leave half a
  // list.
  for (const BoundSet& bound : sets) {
    if (!checkBound(bound.set != nullptr)) return std::nullopt;
  }
  for (const BoundSet& bound : sets) {
    printLine("PhenId = ", bound.owner->Id, ",  pardef = ", bound.set->name, ",  parId = ", bound.set->id,
              ",  code =", bound.set->paramCode);
  }
  Parameters parameters;
  for (const BoundSet& bound : sets) {
    printLine(bound.positions->heading);
    std::string line;
    for (const auto& [label, offset] : bound.positions->values) {
      // The order is that of `values`, but the name comes from the data: for a set that starts at
      // position 4, a value with offset 1 is looked up under the name at position 5.
      parameters.push_back(bound.set->getParFromDef(data[bound.first + offset].def));
      line += concat(label, parameters.back());
    }
    printLine(line);
  }
  return parameters;
}

bool PositionalForm::checkStorage() const {
  const auto& odd = description.odd;
  if (odd.testsFieldMap && !(gPhen && gPhen->gVectorFields)) {
    return fail("Global state map is null - ", nameOr(odd.nameInMapLine), "::computeWF");
  }
  const std::string_view name = nameOr(odd.nameInFieldLines);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!checkBound(fields[i].field != nullptr)) return false;
    if (!fields[i].field->gvf) return fail("gvf", i, " is null - ", name, "::computeWF");
  }
  // A second loop, so that a missing global field at any position is reported before missing
  // storage at another.
  for (const BoundField& bound : fields) {
    if (bound.field->gvf->isAllocated()) continue;
    return fail("Vector field vec", bound.position->storageName, " is null - ", name, "::computeWF");
  }
  return true;
}

std::optional<PositionalForm::Operands> PositionalForm::operands() const {
  if (!checkStorage()) return std::nullopt;
  Operands result;
  for (const auto& [position, field, nodalDim, nodeCount] : fields) {
    // `checkStorage` accepts storage of any kind, so an allocated scalar or matrix field gets this
    // far and is turned away here.
    auto* global = dynamic_cast<gVectorField_Vector*>(field->gvf);
    if (!global) return fail(computeLine("Global field is not a vector"), " - role = ", position->role);
    result.push_back({position->role, global->vctr, global->vctr.values(), field->size, nodalDim, nodeCount});
  }
  return result;
}

std::optional<Nodes> PositionalForm::nodesOf(const Operand& operand, std::size_t leastDim) const {
  // `cmp_less` compares the true values. A plain `<` would convert a `nodalDim` of -1 to a huge
  // unsigned number and let it pass. A field that has not recorded its nodes has 0 and fails for
  // any `leastDim` above 0.
  if (std::cmp_less(operand.nodalDim, leastDim)) {
    return fail(computeLine("Too few values a node"), " - role = ", operand.role, " - nodalDim = ", operand.nodalDim,
                " - needed = ", leastDim);
  }
  return Nodes{operand.nodeCount, static_cast<std::size_t>(operand.nodalDim)};
}

bool PositionalForm::checkHolds(const Operand& operand, std::size_t needed) const {
  return checkLength(operand.role, operand.values.size(), needed);
}

bool PositionalForm::checkSameLength(const Operand& operand, const Operand& other) const {
  if (operand.values.size() == other.values.size()) return true;
  return fail(computeLine("Vector field lengths differ"), " - role = ", operand.role,
              " - length = ", operand.values.size(), " - needed = ", other.values.size(), " as ", other.role);
}

}  // namespace trv
