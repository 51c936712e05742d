// What the phenomenon builder makes of the simulation description.
#include <algorithm>
#include <utility>

#include "builders/PhenomenonBuilder.h"
#include "builders/Where.h"
#include "builders/Wiring.h"
#include "support/Lookup.h"
#include "support/Print.h"
#include "xml/ParserXML.h"

namespace trv {
namespace {

/// The record of the parameter set `id`; an empty one for a set that the records lack.
const XMLPhenParameter& setRecordOf(const XMLPhenomenon& record, int id) {
  // Static, because a reference to it is returned and must outlive the call.
  static const XMLPhenParameter none;
  // phenParams is keyed by def, so the id has to be searched for in the values.
  const auto entry = std::ranges::find(record.phenParams, id, [](const auto& bySet) { return bySet.second.id; });
  return entry == record.phenParams.end() ? none : entry->second;
}

/// The slip of values for set `id` that the set does not take.
Slip unknownValue(const XMLPhenomenon& record, int id, const NameValuePairs& values) {
  // Finds the first given name that the set's record lacks: with parData k, rho and values k, mu
  // it is mu. When the record has every name, the refusal has another cause and the slip names no
  // value. A set without a record has no parData, so its first value counts as unknown.
  const XMLPhenParameter& set = setRecordOf(record, id);
  const auto taken = [&](const auto& value) {
    return std::ranges::find(set.parData, value.first, &NameValuePairs::value_type::first) != set.parData.end();
  };
  const auto unknown = std::ranges::find_if_not(values, taken);
  if (unknown == values.end()) {
    return Slip(record.simOrigin, "Phenomenon id ", record.id, " gives values that phenParam id ", id, " refuses");
  }
  return Slip(record.simOrigin, "Phenomenon id ", record.id, " gives phenParam id ", id, " a parData \"",
              unknown->first, "\", which the phenParam", at(set.origin), " does not have");
}

// Without phenParamData the sets keep their values. Otherwise every set of the phenomenon needs an
// entry: with sets 1 and 2 and data for 1 only, set 1 is changed and then 2 fails. Data for an id
// that the phenomenon lacks are not looked at.
int setParameters(const XMLPhenomenon& record, const Phenomenon& phenomenon) {
  if (!record.phenParamData) return 1;
  for (const auto& [id, set] : phenomenon.paramMap) {
    const NameValuePairs* values = lookUp(*record.phenParamData, id);
    if (!values) {
      return failAt(Slip(record.simOrigin, "Phenomenon id ", record.id, " has no phenParam id ", id,
                         ", which the phenParam", at(setRecordOf(record, id).origin), " needs"),
                    "xml phen parameter not found - PhenomenonBuilder::buildSimulationData - prId = ", id);
    }
    const std::string named = concat("Phenomenon id ", record.id, ", phenParam id ", id);
    if (!locatingNumbers(record.simOrigin, named, [&, &set = set] { return set->setSimParamValue(*values); })) {
      return failAt(unknownValue(record, id, *values),
                    "setting phen parameter values failed - PhenomenonBuilder::buildSimulationData");
    }
  }
  return 1;
}

int setGeomGeneratorData(const XMLPhenomenon& record, const Phenomenon& phenomenon) {
  if (!record.geomMeshGenerator) return 1;
  if (!phenomenon.geomMeshGen) return fail("geom mesh gen is null - PhenomenonBuilder::buildSimulationData");
  const XMLGeomMeshGenerator& generator = *record.geomMeshGenerator;
  const NameValuePairs& values = generator.gmgData;
  if (values.empty()) {
    // The reader refuses a Phenomenon element without them.
    return failAt(
        Slip(concat(ParserXML::getInstance().simulationFile, ": there is no Phenomenon id ", record.id,
                    ", and the Phenomenon", at(record.origin), " needs one")),
        "xml geom mesh gen params vector is null - PhenomenonBuilder::buildSimulationData - phenId = ", phenomenon.Id);
  }
  if (!phenomenon.geomMeshGen->setParamValues(&values)) {
    return failAt(Slip(generator.simOrigin, "geomMeshGenData of Phenomenon ", record.id,
                       " does not give what a geomMeshGenerator of code ", generator.code, " takes"),
                  "setting geom mesh generator parameter values failed - PhenomenonBuilder::buildSimulationData");
  }
  return 1;
}

// Goes by the generators that were built and finds the record of each by id. The map is unset when
// phenMeshGenerators were described without a geomMeshGenerator, since buildGenerators then makes
// none; that is refused here.
int setPhenGeneratorData(const XMLPhenomenon& record, const Phenomenon& phenomenon) {
  if (record.phenMeshGenerators.empty()) return 1;
  if (!phenomenon.phenMeshGenMap) return fail("phen mesh gen map is null - PhenomenonBuilder::buildSimulationData");
  for (const auto& [id, generator] : *phenomenon.phenMeshGenMap) {
    const XMLPhenMeshGenerator* generatorRecord = lookUp(record.phenMeshGenerators, id);
    if (!generatorRecord) return fail("xml phen mesh gen not found - PhenomenonBuilder::buildSimulationData");
    if (generatorRecord->pmgData.empty()) {
      return failAt(Slip(record.simOrigin, "Phenomenon id ", record.id, " gives no pmgData in a phenMeshGenData id ",
                         id, ", which the phenMeshGenerator", at(generatorRecord->origin), " needs"),
                    "xml phen mesh gen params vector is null - PhenomenonBuilder::buildSimulationData - phenId = ",
                    phenomenon.Id, " - phenMeshGenId = ", id);
    }
    if (!generator->setParamValues(&generatorRecord->pmgData)) {
      return failAt(Slip(generatorRecord->simOrigin, "phenMeshGenData id ", id, " of Phenomenon ", record.id,
                         " does not give what a phenMeshGenerator of code ", generatorRecord->code, " takes"),
                    "setting phen mesh generator parameter values failed - PhenomenonBuilder::buildSimulationData");
    }
  }
  return 1;
}

// Makes a newWeakForm from its parent: a clone gets its own id and place, goes to the parent's
// phenomenon, takes its data and is linked. The data come before the links because the wfData name
// the phenomena to link to.
int appendChild(const XMLWeakForm& record, const WeakForm& parent, std::vector<WeakForm*>& list) {
  auto clone = parent.cloneSmltrData();
  if (!clone) {
    return failAt(
        Slip(record.origin, "newWeakForm newId ", record.id, " cannot be made from WeakForm id ", parent.phenId),
        "cloning child weak form failed - PhenomenonBuilder::buildSimulationData");
  }
  clone->phenId = record.id;
  clone->place = record.origin.prefix();
  // The phenomenon takes the child over, and the list gets a plain pointer. A child that fails
  // further down stays with the phenomenon.
  WeakForm& child = parent.phen->adopt(std::move(clone));
  child.forgetRefusal();
  if (!child.setSimulationData(record.simData)) {
    return failAt(formSlip(record.origin, child, "cannot take its wfData"),
                  "setting simulation data in child weak form failed - PhenomenonBuilder::buildSimulationData");
  }
  list.push_back(&child);
  // workCoupledData ran while the kernel was built, before this child existed, so the child is
  // linked here.
  if (!child.linkCoupledData()) {
    return failAt(
        formSlip(record.origin, child, "cannot be linked to the phenomena that its wfData name"),
        "linking coupled simulation data for child weak form failed - PhenomenonBuilder::buildSimulationData");
  }
  return 1;
}

/// Makes the forms of one execution list ready, and puts each one's children, ready like it, right behind it.
int completeList(const std::vector<XMLWeakForm*>& records, std::vector<WeakForm*>& list) {
  // Records and forms are paired by position, which needs equal lengths. Children make the list
  // longer, so once some were added a second run ends here, for example with 2 records against 3
  // forms.
  if (records.size() != list.size()) {
    return fail(
        "sizes of xml exec code set is different from simulator exec code set - PhenomenonBuilder::buildSimulationData");
  }
  // The list is emptied and refilled so that children land behind their parent: A, B with children
  // a1, a2 of A becomes A, a1, a2, B. A failure midway leaves the list without the parents that
  // were still to come.
  const std::vector<WeakForm*> parents = std::exchange(list, {});
  for (std::size_t i = 0; i < parents.size(); ++i) {
    const XMLWeakForm& record = *records[i];
    // Refers to the form itself and not to its slot in the list, so it stays valid when
    // appendChild makes the list grow.
    WeakForm& form = *list.emplace_back(parents[i]);
    form.ready = "yes";
    // Without wfData the form keeps what it has and counts as ready; its newWeakForms are not
    // looked at.
    if (record.simData.empty()) continue;
    form.forgetRefusal();
    if (!form.setSimulationData(record.simData)) {
      return failAt(formSlip(record.simOrigin, form, "cannot take its wfData"),
                    "setting simulation data in weak form failed - PhenomenonBuilder::buildSimulationData- xmlwfId = ",
                    record.id);
    }
    for (const XMLWeakForm* childRecord : record.newWeakForms) {
      if (!appendChild(*childRecord, form, list)) return 0;
    }
  }
  return 1;
}

int setSimulationData(const XMLPhenomenon& record, Phenomenon& phenomenon) {
  if (!setParameters(record, phenomenon)) return 0;
  phenomenon.meshSharing = record.geomMeshShring;
  if (!setGeomGeneratorData(record, phenomenon) || !setPhenGeneratorData(record, phenomenon)) return 0;
  // Unlike in buildGeomMeshes, this is set even when the phenomenon has no geomMeshes.
  phenomenon.masterGeomMesh = record.masterGeomMesh;

  if (!record.described) return fail("xml exec code map is null - PhenomenonBuilder::buildSimulationData");
  // Goes by the lists of the model. The record must have a list for each execCode among them, even
  // if it is empty.
  for (auto& [execCode, list] : phenomenon.execCodeSets) {
    const auto* records = lookUp(record.execWFs, execCode);
    if (!records) return fail("xml exec code set not found - PhenomenonBuilder::buildSimulationData");
    if (!completeList(*records, list)) return 0;
  }
  return 1;
}

}  // namespace

// Goes through the parser's records by id and needs each phenomenon in `allPhens`, so the kernel
// must be built first. A failure leaves the phenomena before it with their new data. A child may
// be linked to a phenomenon whose turn comes later: that one exists already but has not yet taken
// its simulation data.
int PhenomenonBuilder::buildSimulationData() {
  printLine("building simulation data - PhenomenonBuilder::buildSimulationData");
  for (const auto& [id, record] : ParserXML::getInstance().phenomena) {
    Phenomenon* phenomenon = lookUp(allPhens, id);
    if (!phenomenon) return fail("phen not found - PhenomenonBuilder::buildSimulationData");
    if (!setSimulationData(*record, *phenomenon)) return 0;
  }
  return 1;
}

}  // namespace trv
