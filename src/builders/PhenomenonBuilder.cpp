// What the phenomenon builder makes of the simulator description.
#include "builders/PhenomenonBuilder.h"

#include <cassert>

#include "builders/Where.h"
#include "builders/Wiring.h"
#include "builders/componentFactory.h"
#include "support/Lookup.h"
#include "support/Print.h"
#include "xml/ParserXML.h"

namespace trv {
namespace {

const componentFactory& factory() { return componentFactory::getInstance(); }

/// The slip of a part of a phenomenon whose code the factory does not know; or of the phenomenon, when it is its
/// own code that the factory does not know.
template <class... Items>
Slip unknownCode(const XMLPhenomenon& record, const xml::Origin& origin, const Items&... what) {
  // The parts are looked up by the phenomenon's code too, so when that code is unknown their
  // lookups fail as well. Blaming the part would then point to the wrong place.
  if (factory().phenomenonForms.contains(record.code)) return Slip(origin, what...);
  return Slip(record.origin, "Phenomenon id ", record.id, " has code ", record.code, ", which no phenomenon type has");
}

// Makes one set per phenParam record. The factory takes two codes because a set's code counts
// within its phenomenon type. A failure leaves the sets made before it in paramMap.
int buildParameterSets(const XMLPhenomenon& record, Phenomenon& phenomenon) {
  for (const auto& [def, setRecord] : record.phenParams) {
    auto set = factory().buildPhenParam(record.code, setRecord.code);
    if (!set) {
      return failAt(unknownCode(record, setRecord.origin, "phenParam id ", setRecord.id, " has code ", setRecord.code,
                                ", which no parameter set of Phenomenon type ", record.code, " has"),
                    "PhenParameter building failed - PhenomenonBuilder::buildPhenSet");
    }
    set->id = setRecord.id;
    set->name = def;
    locatingNumbers(setRecord.origin, concat("phenParam id ", setRecord.id),
                    [&, &data = setRecord.parData] { return set->buildPhenParam(data); });
    // The records are keyed by def but paramMap by id, which is how setParameters later matches a
    // set with its simulation values.
    phenomenon.paramMap.emplace(setRecord.id, std::move(set));
  }
  return 1;
}

void buildGeomMeshes(const XMLPhenomenon& record, Phenomenon& phenomenon) {
  // Without meshes geomMeshMap stays unset instead of becoming an empty map, and buildPhenMeshes
  // tests for exactly that.
  if (record.geomMeshes.empty()) return;
  auto& meshes = phenomenon.geomMeshMap.emplace();
  for (const auto& [id, meshRecord] : record.geomMeshes) {
    GeomMesh& mesh = *(meshes[id] = factory().buildGeomMeshEmpty());
    mesh.id = id;
    mesh.genId = meshRecord.geomMeshGenId;
  }
  phenomenon.masterGeomMesh = record.masterGeomMesh;
}

// Ties each phenMesh to the geomMesh it names, so buildGeomMeshes must have run. Having no
// phenMesh is fine and leaves phenMeshMap unset, which buildVectorFields reads as having no mesh
// for a field.
int buildPhenMeshes(const XMLPhenomenon& record, Phenomenon& phenomenon) {
  if (record.phenMeshes.empty()) return 1;
  const auto noGeomMesh = [&](const XMLPhenMesh& meshRecord) {
    return Slip(meshRecord.origin, "phenMesh id ", meshRecord.id, " names geomMesh ", meshRecord.geomMeshId,
                ", which Phenomenon ", record.id, " does not have");
  };
  if (!phenomenon.geomMeshMap) {
    return failAt(noGeomMesh(record.phenMeshes.begin()->second),
                  "there is a phen mesh for no geom meshes- PhenomenonBuilder::buildPhenSet");
  }
  auto& meshes = phenomenon.phenMeshMap.emplace();
  for (const auto& [id, meshRecord] : record.phenMeshes) {
    GeomMesh* geomMesh = lookUp(*phenomenon.geomMeshMap, meshRecord.geomMeshId);
    if (!geomMesh) {
      return failAt(
          noGeomMesh(meshRecord),
          "GeomMesh could not be found - PhenomenonBuilder::buildPhenSet - geomMId = ", meshRecord.geomMeshId);
    }
    PhenMesh& mesh = *(meshes[id] = factory().buildPhenMeshEmpty());
    mesh.id = id;
    mesh.genId = meshRecord.phenMeshGenId;
    // Points to a mesh that geomMeshMap holds, so that map must not be rebuilt while a phenMesh
    // refers to it.
    mesh.geomMesh = geomMesh;
    mesh.shapeFuncCode = meshRecord.phenShapeFuncCode;
    mesh.maxOrder = meshRecord.maxPhenOrder;
  }
  return 1;
}

// A field requires that the phenomenon has some phenMesh, but it is not tied to a particular one
// here.
int buildVectorFields(const XMLPhenomenon& record, Phenomenon& phenomenon) {
  if (record.vectorFields.empty()) return 1;
  if (!phenomenon.phenMeshMap) {
    const XMLVectorField& first = record.vectorFields.begin()->second;
    return failAt(
        Slip(first.origin, "vectorField id ", first.id, " needs a phenMesh, and Phenomenon ", record.id, " has none"),
        "phen mesh map is null - PhenomenonBuilder::buildPhenSet");
  }
  auto& fields = phenomenon.vfMap.emplace();
  for (const auto& [id, fieldRecord] : record.vectorFields) {
    VectorField& field = fields[id];
    field.id = id;
    field.contDim = fieldRecord.contDim;
    field.nodalDim = fieldRecord.nvDim;
  }
  return 1;
}

// The two kinds of generator come together. Without a geomMeshGenerator neither is made, even if
// there are phenMeshGenerator records, and a geomMeshGenerator without a phenMeshGenerator fails.
// An unknown phenMeshGenerator code is met when the geometric generator is already in place.
int buildGenerators(const XMLPhenomenon& record, Phenomenon& phenomenon) {
  if (!record.geomMeshGenerator) return 1;
  if (record.phenMeshGenerators.empty()) {
    return failAt(Slip(record.origin, "Phenomenon id ", record.id, " has no phenMeshGenerator"),
                  "xml phen mesh gen map is null - PhenomenonBuilder::buildPhenSet");
  }

  const XMLGeomMeshGenerator& geomRecord = *record.geomMeshGenerator;
  phenomenon.geomMeshGen = factory().buildGeomMeshGenrtr(geomRecord.code);
  if (!phenomenon.geomMeshGen) {
    return failAt(Slip(geomRecord.origin, "geomMeshGenerator id ", geomRecord.id, " has code ", geomRecord.code,
                       ", which no geometric mesh generator has"),
                  "building of geom mesh generator failed - PhenomenonBuilder::buildPhenSet");
  }
  phenomenon.geomMeshGen->id = geomRecord.id;
  phenomenon.geomMeshGen->code = geomRecord.code;
  phenomenon.geomMeshGen->shapeFuncCode = geomRecord.geomShapeFuncCode;
  phenomenon.geomMeshGen->maxOrder = geomRecord.maxGeomOrder;

  auto& generators = phenomenon.phenMeshGenMap.emplace();
  for (const auto& [id, generatorRecord] : record.phenMeshGenerators) {
    auto generator = factory().buildPhenMeshGenrtr(generatorRecord.code);
    if (!generator) {
      return failAt(Slip(generatorRecord.origin, "phenMeshGenerator id ", id, " has code ", generatorRecord.code,
                         ", which no phenomenon mesh generator has"),
                    "building of phen mesh generator failed - PhenomenonBuilder::buildPhenSet");
    }
    generator->id = id;
    generator->code = generatorRecord.code;
    generators.emplace(id, std::move(generator));
  }
  return 1;
}

/// A phenomenon keeps no integration method, so all that is left of building one is the test of its code.
int checkIntegrationMethod(const XMLPhenomenon& record) {
  // Having no integMethd passes too. What the factory returns is used only as a yes or no.
  if (!record.integMethd || factory().buildIntegMeth(record.integMethd->integMethCode)) return 1;
  return failAt(Slip(record.integMethd->origin, "integMethd of Phenomenon ", record.id, " has integMethCode ",
                     record.integMethd->integMethCode, ", which no integration method has"),
                "building of integration method failed - PhenomenonBuilder::buildPhenSet - phenId = ", record.id);
}

// Copies the plain data and then builds the parts in the order of their dependence: geomMeshes,
// the phenMeshes that point to them, the vectorFields that require a phenMesh. The && chain stops
// at the first part that fails, so only that one is reported.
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
    // An execCode without forms gets its entry too, and an old list is emptied. The list has to
    // match the record's in length and order, since completeList pairs the two by position.
    phenomenon.execCodeSets[execCode] = {};
    for (const XMLWeakForm* formRecord : formRecords) {
      auto form = factory().buildWeakForm(record.code, formRecord->code);
      if (!form) {
        return failAt(unknownCode(record, formRecord->origin, "WeakForm id ", formRecord->id, " has code ",
                                  formRecord->code, ", which no weak form of Phenomenon type ", record.code, " has"),
                      "weak form could not be built - PhenomenonBuilder::buildPhensWFs");
      }
      if (!installForm(std::move(form), *formRecord, execCode, phenomenon, gPhen)) {
        return fail("Building a WeakForm object failed - PhenomenonBuilder::buildPhenSet - wfCode = ",
                    formRecord->code);
      }
    }
  }
  return 1;
}

/// A form that can run, and where it is described.
struct DescribedForm {
  WeakForm* form;
  const xml::Origin* origin;  ///< Null for a form that the parser's records lack.
};

/// Every form that can run, by id. `wfMap` would miss a form whose id another one has taken. A list of a phenomenon
/// holds the forms of the list of its record, in the same order, until the simulation data add children.
std::multimap<int, DescribedForm> formsById(const Phenomenon& phenomenon, const XMLPhenomenon* record) {
  // Sorts the forms of all execution lists by id; forms that share an id stay together in the
  // order in which they were met.
  std::multimap<int, DescribedForm> byId;
  for (const auto& [execCode, forms] : phenomenon.execCodeSets) {
    const auto* formRecords = record ? lookUp(record->execWFs, execCode) : nullptr;
    for (std::size_t i = 0; i < forms.size(); ++i) {
      // The position must exist in the record and the ids must agree. Children shift the
      // positions: records 1, 2 against forms 1, 11, 2 give form 1 its origin, while 11 meets
      // record 2 and form 2 lies past the end, so both get null.
      const bool described = formRecords && i < formRecords->size() && (*formRecords)[i]->id == forms[i]->phenId;
      byId.emplace(forms[i]->phenId, DescribedForm{forms[i], described ? &(*formRecords)[i]->origin : nullptr});
    }
  }
  return byId;
}

}  // namespace

int PhenomenonBuilder::buildPhenSet(const Records& records, Phenomena& phenomena) {
  assert(phenomena.empty());
  // Kept for buildPhensWFs, which works on this set until makeItEmpty or the next call changes it.
  phenSet = &phenomena;
  for (const auto& [id, record] : records) {
    Phenomenon_Pp& phenomenon = *(phenomena[id] = std::make_unique<Phenomenon_Pp>());
    phenomenon.Id = id;
    // Copied as it stands now, so the group builder has to set `gPhen` before this call.
    phenomenon.gPhen = gPhen;
    // emplace keeps an entry that exists. When two groups list one id, the phenomenon built first
    // stays registered, and entries of an earlier model have to be gone before this runs.
    allPhens.emplace(id, &phenomenon);
    // Such a phenomenon fails the build as soon as its fields or forms are asked for; this line gives the cause.
    if (!record->described) {
      printLine(record->listedBefore ? "Phenomenon is listed by two Group elements"
                                     : "Phenomenon is listed but never described",
                " - PhenomenonBuilder::buildPhenSet - phenId = ", id);
    }
    // The phenomena built so far, this partly built one included, stay in `phenomena` and in
    // `allPhens`.
    if (!buildPhenomenon(*record, phenomenon)) return 0;
  }
  return 1;
}

// Second pass over the records that buildPhenSet was given, matched by id against `phenSet`. A
// form is installed into both its phenomenon and `gPhen`, so makeItEmpty must not come between the
// two passes.
int PhenomenonBuilder::buildPhensWFs(const Records& records) const {
  if (!phenSet) return fail("Phen map is null - PhenomenonBuilder::buildPhensWFs");
  if (!gPhen) return fail("gPhen is null - PhenomenonBuilder::buildPhensWFs");
  for (const auto& [id, record] : records) {
    Phenomenon* phenomenon = lookUp(*phenSet, id);
    if (!phenomenon) return fail("phen could not be found - PhenomenonBuilder::buildPhensWFs");
    if (!record->described) {
      return failAt(
          record->listedBefore
              ? Slip(record->origin, "Phenomenon id ", id, " is listed by a second gPhen; a Phenomenon has one")
              : Slip(record->origin, "Phenomenon id ", id, " is listed, and no Phenomenon element describes it"),
          "xml exec code is null - PhenomenonBuilder::buildPhensWFs");
    }
    if (!buildForms(*record, *phenomenon, *gPhen)) return 0;
  }
  return 1;
}

// Goes through `allPhens` and not just `phenSet`, because a form may be coupled to a phenomenon of
// another group; so every group must be built first. Phenomena, and the forms in each, are taken
// by rising id, which decides the failure that is reported.
int PhenomenonBuilder::workCoupledData() const {
  const auto& records = ParserXML::getInstance().phenomena;
  for (const auto& [phenomenonId, phenomenon] : allPhens) {
    for (const auto& [formId, described] : formsById(*phenomenon, lookUp(records, phenomenonId))) {
      WeakForm& form = *described.form;
      // Drops a refusal left by an earlier step, so that a slip made below speaks of this attempt.
      form.forgetRefusal();
      if (form.linkCoupledData()) continue;
      return failAt(formSlip(described.origin ? *described.origin : xml::Origin(), form,
                             "cannot be linked to the phenomena that its wfData name"),
                    "linking coupled data failed - PhenomenonBuilder::workCoupledData");
    }
  }
  return 1;
}

}  // namespace trv
