// The Phenomenon elements of the simulation description.
#include "support/Lookup.h"
#include "xml/CommonElements.h"
#include "xml/ParserXML.h"

using namespace xml;
using trv::lookUp;

namespace {

void readParameterValues(Element element, XMLPhenomenon& phenomenon) {
  auto& valuesBySet = phenomenon.phenParamData.emplace();
  for (const Element set : element.children("phenParam")) {
    const int id = set.integer("id");
    trv::NameValuePairs values = readPairs(set, "parData");
    if (values.empty()) {
      return set.rejectSlip(trv::concat("phenParam id ", id, " has no parData"),
                            "there is no parameter data to read - ParserXML::buildPhenSimData");
    }
    valuesBySet.emplace(id, std::move(values));
  }
}

void readGraph(Element element, XMLPhenomenon& phenomenon, XMLGeomManager& geometry) {
  XMLGeomGraph graph;
  graph.origin = element.origin();
  graph.id = element.integer("id");
  graph.geomRel = element.list("geomRel", integerOf("geomId"));
  const Element box = element.child("boundingBox");
  if (!box) return;
  graph.box = {box.text("x0"), box.text("y0"), box.text("x1"), box.text("y1")};
  phenomenon.geomGraph = graph;
  geometry.geomGraphs.emplace(phenomenon.id, graph);
  geometry.boundingBoxes.emplace(phenomenon.id, graph.box);
}

void readSharing(Element element, XMLPhenomenon& phenomenon, XMLGeomManager& geometry) {
  phenomenon.geomMeshShring.clear();
  for (const Element sharing : element.children("geomMeshShring")) {
    const int other = sharing.integer("phenId");
    const std::vector<int> entities = sharing.list("geomEnt", integerOf("geomEntId"));
    phenomenon.geomMeshShring.emplace(other, entities);
    for (const int entity : entities) {
      geometry.geomMeshShring[{phenomenon.id, entity}].insert(other);
      geometry.geomMeshShring[{other, entity}].insert(phenomenon.id);
    }
  }
}

void readGeneratorData(Element element, XMLPhenomenon& phenomenon, const std::string& simulatorFile) {
  auto& geomGenerator = phenomenon.geomMeshGenerator;
  if (!geomGenerator) {
    return element.rejectSlip(
        trv::concat("Phenomenon id ", phenomenon.id, " is described by no Phenomenon element of ", simulatorFile),
        "geom mesh generator is null - ParserXML::buildPhenSimData");
  }
  const Element values = element.optionalChild("geomMeshGenData");
  geomGenerator->gmgData = readPairs(values, "gmgData", "data");
  if (geomGenerator->gmgData.empty()) {
    return element.rejectSlip(
        trv::concat("Phenomenon id ", phenomenon.id, " has no geomMeshGenData with gmgData"),
        "there is no xml geom mesh generator data - ParserXML::buildPhenSimData - geomMeshGenId = ", geomGenerator->id);
  }
  geomGenerator->simOrigin = values.origin();
  for (const Element data : element.children("phenMeshGenData")) {
    const int id = data.integer("id");
    XMLPhenMeshGenerator* const generator = lookUp(phenomenon.phenMeshGenerators, id);
    if (!generator) {
      return data.rejectSlip(
          trv::concat("phenMeshGenData id ", id, " names no phenMeshGenerator of Phenomenon ", phenomenon.id),
          "phen mesh generator not found - ParserXML::buildPhenSimData");
    }
    generator->pmgData = readPairs(data, "pmgData", "data");
    generator->simOrigin = data.origin();
  }
}

XMLWeakForm readChildForm(Element element, const XMLWeakForm& parent) {
  XMLWeakForm child = parent.cloneSmltrData();
  child.id = element.integer("newId");
  child.def = element.text("def");
  child.execCode = parent.execCode;
  child.simData = readDataTriple(element, "wfData", "data");
  child.origin = child.simOrigin = element.origin();
  if (child.simData.empty()) {
    element.rejectSlip(trv::concat("newWeakForm newId ", child.id, " has no wfData"),
                       "child weak form data size is equal to zero - ParserXML::buildPhenSimData - wfId = ", parent.id);
  }
  return child;
}

void readFormSimData(Element element, int execCode, XMLPhenomenon& phenomenon, const std::string& simulatorFile) {
  const int id = element.integer("id");
  XMLWeakForm* const form = lookUp(phenomenon.weakForms, id);
  if (!form) {
    return element.rejectSlip(trv::concat("WeakForm id ", id, " is in no WFexec of Phenomenon ", phenomenon.id),
                              "phen weak form not found - ParserXML::buildPhenSimData - wfId = ", id);
  }
  form->ready = "yes";
  if (form->execCode != execCode) {
    return element.rejectSlip(
        trv::concat("WeakForm id ", id, " stands under execCode ", execCode, ", and its WFexec in ", simulatorFile,
                    " has ", form->execCode),
        "recovered weak form exec code is different from simulation data - ParserXML::buildPhenSimData - wfId = ", id,
        " - sim execCode = ", execCode, " - rec execCode = ", form->execCode);
  }
  form->simOrigin = element.origin();
  form->simData = readDataTriple(element, "wfData", "data");
  if (form->simData.empty()) {
    return element.rejectSlip(
        trv::concat("WeakForm id ", id, " has no wfData"),
        "existent weak form data size is equal to zero - ParserXML::buildPhenSimData - wfId = ", id);
  }
  form->newWeakForms = element.child("newWFobjects").list("newWeakForm", [&](Element child) {
    return &phenomenon.add(readChildForm(child, *form));
  });
}

}  // namespace

int ParserXML::buildPhenSimData() {
  return runPass(simulationReader, "simulation", "ParserXML::buildPhenSimData", slip, [&](Element root) {
    XMLGeomManager& geometry = XMLGeomManager::getInstance();
    for (const Element element : root.children("Phenomenon")) {
      const int id = element.integer("id");
      XMLPhenomenon* const phenomenon = lookUp(phenomena, id);
      if (!phenomenon) {
        return element.rejectSlip(trv::concat("Phenomenon id ", id, " is not in ", simulatorFile),
                                  "xml phen not found - ParserXML::buildPhenSimData");
      }
      phenomenon->simOrigin = element.origin();
      readParameterValues(element, *phenomenon);
      readGraph(element.child("geomGraph"), *phenomenon, geometry);
      readSharing(element, *phenomenon, geometry);
      readGeneratorData(element, *phenomenon, simulatorFile);
      for (const Element exec : element.children("WFexec")) {
        const int execCode = exec.integer("execCode");
        for (const Element form : exec.children("WeakForm")) {
          readFormSimData(form, execCode, *phenomenon, simulatorFile);
        }
      }
    }
  });
}
