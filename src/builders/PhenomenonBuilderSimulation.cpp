// What the phenomenon builder makes of the simulation description.
#include <utility>

#include "builders/PhenomenonBuilder.h"
#include "support/Lookup.h"
#include "support/Print.h"
#include "xml/ParserXML.h"

namespace trv {
namespace {

int setParameters(const XMLPhenomenon& record, const Phenomenon& phenomenon) {
  if (!record.phenParamData) return 1;
  for (const auto& [id, set] : phenomenon.paramMap) {
    const NameValuePairs* values = lookUp(*record.phenParamData, id);
    if (!values) return fail("xml phen parameter not found - PhenomenonBuilder::buildSimulationData - prId = ", id);
    if (!set->setSimParamValue(*values)) {
      return fail("setting phen parameter values failed - PhenomenonBuilder::buildSimulationData");
    }
  }
  return 1;
}

int setGeomGeneratorData(const XMLPhenomenon& record, const Phenomenon& phenomenon) {
  if (!record.geomMeshGenerator) return 1;
  if (!phenomenon.geomMeshGen) return fail("geom mesh gen is null - PhenomenonBuilder::buildSimulationData");
  const NameValuePairs& values = record.geomMeshGenerator->gmgData;
  if (values.empty()) {
    return fail("xml geom mesh gen params vector is null - PhenomenonBuilder::buildSimulationData - phenId = ",
                phenomenon.Id);
  }
  if (!phenomenon.geomMeshGen->setParamValues(&values)) {
    return fail("setting geom mesh generator parameter values failed - PhenomenonBuilder::buildSimulationData");
  }
  return 1;
}

int setPhenGeneratorData(const XMLPhenomenon& record, const Phenomenon& phenomenon) {
  if (record.phenMeshGenerators.empty()) return 1;
  if (!phenomenon.phenMeshGenMap) return fail("phen mesh gen map is null - PhenomenonBuilder::buildSimulationData");
  for (const auto& [id, generator] : *phenomenon.phenMeshGenMap) {
    const XMLPhenMeshGenerator* generatorRecord = lookUp(record.phenMeshGenerators, id);
    if (!generatorRecord) return fail("xml phen mesh gen not found - PhenomenonBuilder::buildSimulationData");
    if (generatorRecord->pmgData.empty()) {
      return fail("xml phen mesh gen params vector is null - PhenomenonBuilder::buildSimulationData - phenId = ",
                  phenomenon.Id, " - phenMeshGenId = ", id);
    }
    if (!generator->setParamValues(&generatorRecord->pmgData)) {
      return fail("setting phen mesh generator parameter values failed - PhenomenonBuilder::buildSimulationData");
    }
  }
  return 1;
}

int appendChild(const XMLWeakForm& record, const WeakForm& parent, std::vector<WeakForm*>& list) {
  auto clone = parent.cloneSmltrData();
  if (!clone) return fail("cloning child weak form failed - PhenomenonBuilder::buildSimulationData");
  clone->phenId = record.id;
  WeakForm& child = parent.phen->adopt(std::move(clone));
  if (!child.setSimulationData(record.simData)) {
    return fail("setting simulation data in child weak form failed - PhenomenonBuilder::buildSimulationData");
  }
  list.push_back(&child);
  if (!child.linkCoupledData()) {
    return fail("linking coupled simulation data for child weak form failed - PhenomenonBuilder::buildSimulationData");
  }
  return 1;
}

/// Makes the forms of one execution list ready, and puts each one's children, ready like it, right behind it.
int completeList(const std::vector<XMLWeakForm*>& records, std::vector<WeakForm*>& list) {
  if (records.size() != list.size()) {
    return fail(
        "sizes of xml exec code set is different from simulator exec code set - PhenomenonBuilder::buildSimulationData");
  }
  const std::vector<WeakForm*> parents = std::exchange(list, {});
  for (std::size_t i = 0; i < parents.size(); ++i) {
    const XMLWeakForm& record = *records[i];
    WeakForm& form = *list.emplace_back(parents[i]);
    form.ready = "yes";
    if (record.simData.empty()) continue;
    if (!form.setSimulationData(record.simData)) {
      return fail("setting simulation data in weak form failed - PhenomenonBuilder::buildSimulationData- xmlwfId = ",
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
  phenomenon.masterGeomMesh = record.masterGeomMesh;

  if (!record.described) return fail("xml exec code map is null - PhenomenonBuilder::buildSimulationData");
  for (auto& [execCode, list] : phenomenon.execCodeSets) {
    const auto* records = lookUp(record.execWFs, execCode);
    if (!records) return fail("xml exec code set not found - PhenomenonBuilder::buildSimulationData");
    if (!completeList(*records, list)) return 0;
  }
  return 1;
}

}  // namespace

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
