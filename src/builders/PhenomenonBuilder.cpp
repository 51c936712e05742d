// What the phenomenon builder makes of the simulator description.
#include "builders/PhenomenonBuilder.h"

#include <cassert>

#include "builders/Wiring.h"
#include "builders/componentFactory.h"
#include "support/Lookup.h"
#include "support/Print.h"

namespace trv {
namespace {

const componentFactory& factory() { return componentFactory::getInstance(); }

int buildParameterSets(const XMLPhenomenon& record, Phenomenon& phenomenon) {
  for (const auto& [def, setRecord] : record.phenParams) {
    auto set = factory().buildPhenParam(record.code, setRecord.code);
    if (!set) return fail("PhenParameter building failed - PhenomenonBuilder::buildPhenSet");
    set->id = setRecord.id;
    set->name = def;
    set->buildPhenParam(setRecord.parData);
    phenomenon.paramMap.emplace(setRecord.id, std::move(set));
  }
  return 1;
}

void buildGeomMeshes(const XMLPhenomenon& record, Phenomenon& phenomenon) {
  if (record.geomMeshes.empty()) return;
  auto& meshes = phenomenon.geomMeshMap.emplace();
  for (const auto& [id, meshRecord] : record.geomMeshes) {
    GeomMesh& mesh = *(meshes[id] = factory().buildGeomMeshEmpty());
    mesh.id = id;
    mesh.genId = meshRecord.geomMeshGenId;
  }
  phenomenon.masterGeomMesh = record.masterGeomMesh;
}

int buildPhenMeshes(const XMLPhenomenon& record, Phenomenon& phenomenon) {
  if (record.phenMeshes.empty()) return 1;
  if (!phenomenon.geomMeshMap) return fail("there is a phen mesh for no geom meshes- PhenomenonBuilder::buildPhenSet");
  auto& meshes = phenomenon.phenMeshMap.emplace();
  for (const auto& [id, meshRecord] : record.phenMeshes) {
    GeomMesh* geomMesh = lookUp(*phenomenon.geomMeshMap, meshRecord.geomMeshId);
    if (!geomMesh) {
      return fail("GeomMesh could not be found - PhenomenonBuilder::buildPhenSet - geomMId = ", meshRecord.geomMeshId);
    }
    PhenMesh& mesh = *(meshes[id] = factory().buildPhenMeshEmpty());
    mesh.id = id;
    mesh.genId = meshRecord.phenMeshGenId;
    mesh.geomMesh = geomMesh;
    mesh.shapeFuncCode = meshRecord.phenShapeFuncCode;
    mesh.maxOrder = meshRecord.maxPhenOrder;
  }
  return 1;
}

int buildVectorFields(const XMLPhenomenon& record, Phenomenon& phenomenon) {
  if (record.vectorFields.empty()) return 1;
  if (!phenomenon.phenMeshMap) return fail("phen mesh map is null - PhenomenonBuilder::buildPhenSet");
  auto& fields = phenomenon.vfMap.emplace();
  for (const auto& [id, fieldRecord] : record.vectorFields) {
    VectorField& field = fields[id];
    field.id = id;
    field.contDim = fieldRecord.contDim;
    field.nodalDim = fieldRecord.nvDim;
  }
  return 1;
}

int buildGenerators(const XMLPhenomenon& record, Phenomenon& phenomenon) {
  if (!record.geomMeshGenerator) return 1;
  if (record.phenMeshGenerators.empty()) return fail("xml phen mesh gen map is null - PhenomenonBuilder::buildPhenSet");

  const XMLGeomMeshGenerator& geomRecord = *record.geomMeshGenerator;
  phenomenon.geomMeshGen = factory().buildGeomMeshGenrtr(geomRecord.code);
  if (!phenomenon.geomMeshGen) return fail("building of geom mesh generator failed - PhenomenonBuilder::buildPhenSet");
  phenomenon.geomMeshGen->id = geomRecord.id;
  phenomenon.geomMeshGen->code = geomRecord.code;
  phenomenon.geomMeshGen->shapeFuncCode = geomRecord.geomShapeFuncCode;
  phenomenon.geomMeshGen->maxOrder = geomRecord.maxGeomOrder;

  auto& generators = phenomenon.phenMeshGenMap.emplace();
  for (const auto& [id, generatorRecord] : record.phenMeshGenerators) {
    auto generator = factory().buildPhenMeshGenrtr(generatorRecord.code);
    if (!generator) return fail("building of phen mesh generator failed - PhenomenonBuilder::buildPhenSet");
    generator->id = id;
    generator->code = generatorRecord.code;
    generators.emplace(id, std::move(generator));
  }
  return 1;
}

/// A phenomenon keeps no integration method, so all that is left of building one is the test of its code.
int checkIntegrationMethod(const XMLPhenomenon& record) {
  if (!record.integMethd || factory().buildIntegMeth(record.integMethd->integMethCode)) return 1;
  return fail("building of integration method failed - PhenomenonBuilder::buildPhenSet - phenId = ", record.id);
}

int buildPhenomenon(const XMLPhenomenon& record, Phenomenon& phenomenon) {
  phenomenon.code = record.code;
  phenomenon.strutDim = record.strutDim;
  phenomenon.spaceDim = record.spaceDim;
  phenomenon.def = record.def;
  phenomenon.expDefs = record.exposedDt;
  phenomenon.reqDefs = record.requiredDt;
  if (!buildParameterSets(record, phenomenon)) return 0;
  buildGeomMeshes(record, phenomenon);
  return buildPhenMeshes(record, phenomenon) && buildVectorFields(record, phenomenon) &&
         buildGenerators(record, phenomenon) && checkIntegrationMethod(record);
}

int buildForms(const XMLPhenomenon& record, Phenomenon& phenomenon, gPhenomenon& gPhen) {
  for (const auto& [execCode, formRecords] : record.execWFs) {
    phenomenon.execCodeSets[execCode] = {};
    for (const XMLWeakForm* formRecord : formRecords) {
      auto form = factory().buildWeakForm(record.code, formRecord->code);
      if (!form) return fail("weak form could not be built - PhenomenonBuilder::buildPhensWFs");
      if (!installForm(std::move(form), *formRecord, execCode, phenomenon, gPhen)) {
        return fail("Building a WeakForm object failed - PhenomenonBuilder::buildPhenSet - wfCode = ",
                    formRecord->code);
      }
    }
  }
  return 1;
}

/// Every form that can run, by id. `wfMap` would miss a form whose id another one has taken.
std::multimap<int, WeakForm*> formsById(const Phenomenon& phenomenon) {
  std::multimap<int, WeakForm*> byId;
  for (const auto& [execCode, forms] : phenomenon.execCodeSets) {
    for (WeakForm* form : forms) byId.emplace(form->phenId, form);
  }
  return byId;
}

}  // namespace

int PhenomenonBuilder::buildPhenSet(const Records& records, Phenomena& phenomena) {
  assert(phenomena.empty());
  phenSet = &phenomena;
  for (const auto& [id, record] : records) {
    Phenomenon_Pp& phenomenon = *(phenomena[id] = std::make_unique<Phenomenon_Pp>());
    phenomenon.Id = id;
    phenomenon.gPhen = gPhen;
    allPhens.emplace(id, &phenomenon);
    // Such a phenomenon fails the build as soon as its fields or forms are asked for; this line gives the cause.
    if (!record->described) {
      printLine(record->listedBefore ? "Phenomenon is listed by two Group elements"
                                     : "Phenomenon is listed but never described",
                " - PhenomenonBuilder::buildPhenSet - phenId = ", id);
    }
    if (!buildPhenomenon(*record, phenomenon)) return 0;
  }
  return 1;
}

int PhenomenonBuilder::buildPhensWFs(const Records& records) const {
  if (!phenSet) return fail("Phen map is null - PhenomenonBuilder::buildPhensWFs");
  if (!gPhen) return fail("gPhen is null - PhenomenonBuilder::buildPhensWFs");
  for (const auto& [id, record] : records) {
    Phenomenon* phenomenon = lookUp(*phenSet, id);
    if (!phenomenon) return fail("phen could not be found - PhenomenonBuilder::buildPhensWFs");
    if (!record->described) return fail("xml exec code is null - PhenomenonBuilder::buildPhensWFs");
    if (!buildForms(*record, *phenomenon, *gPhen)) return 0;
  }
  return 1;
}

int PhenomenonBuilder::workCoupledData() const {
  for (const auto& [phenomenonId, phenomenon] : allPhens) {
    for (const auto& [formId, form] : formsById(*phenomenon)) {
      if (!form->linkCoupledData()) return fail("linking coupled data failed - PhenomenonBuilder::workCoupledData");
    }
  }
  return 1;
}

}  // namespace trv
