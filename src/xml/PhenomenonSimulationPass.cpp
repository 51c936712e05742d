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
    if (values.empty()) return set.reject("there is no parameter data to read - ParserXML::buildPhenSimData");
    valuesBySet.emplace(id, std::move(values));
  }
}

void readGraph(Element element, XMLPhenomenon& phenomenon, XMLGeomManager& geometry) {
  XMLGeomGraph graph;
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

void readGeneratorData(Element element, XMLPhenomenon& phenomenon) {
  auto& geomGenerator = phenomenon.geomMeshGenerator;
  if (!geomGenerator) return element.reject("geom mesh generator is null - ParserXML::buildPhenSimData");
  geomGenerator->gmgData = readPairs(element.optionalChild("geomMeshGenData"), "gmgData", "data");
  if (geomGenerator->gmgData.empty()) {
    return element.reject("there is no xml geom mesh generator data - ParserXML::buildPhenSimData - geomMeshGenId = ",
                          geomGenerator->id);
  }
  for (const Element data : element.children("phenMeshGenData")) {
    XMLPhenMeshGenerator* const generator = lookUp(phenomenon.phenMeshGenerators, data.integer("id"));
    if (!generator) return data.reject("phen mesh generator not found - ParserXML::buildPhenSimData");
    generator->pmgData = readPairs(data, "pmgData", "data");
  }
}

XMLWeakForm readChildForm(Element element, const XMLWeakForm& parent) {
  XMLWeakForm child = parent.cloneSmltrData();
  child.id = element.integer("newId");
  child.def = element.text("def");
  child.execCode = parent.execCode;
  child.simData = readDataTriple(element, "wfData", "data");
  if (child.simData.empty()) {
    element.reject("child weak form data size is equal to zero - ParserXML::buildPhenSimData - wfId = ", parent.id);
  }
  return child;
}

void readFormSimData(Element element, int execCode, XMLWeakFormSet& forms) {
  const int id = element.integer("id");
  XMLWeakForm* const form = lookUp(forms.weakForms, id);
  if (!form) return element.reject("phen weak form not found - ParserXML::buildPhenSimData - wfId = ", id);
  form->ready = "yes";
  if (form->execCode != execCode) {
    return element.reject(
        "recovered weak form exec code is different from simulation data - ParserXML::buildPhenSimData - wfId = ", id,
        " - sim execCode = ", execCode, " - rec execCode = ", form->execCode);
  }
  form->simData = readDataTriple(element, "wfData", "data");
  if (form->simData.empty()) {
    return element.reject("existent weak form data size is equal to zero - ParserXML::buildPhenSimData - wfId = ", id);
  }
  form->newWeakForms = element.child("newWFobjects").list("newWeakForm", [&](Element child) {
    return &forms.add(readChildForm(child, *form));
  });
}

}  // namespace

int ParserXML::buildPhenSimData() {
  return runPass(simulationReader, "simulation", "ParserXML::buildPhenSimData", [&](Element root) {
    XMLGeomManager& geometry = XMLGeomManager::getInstance();
    for (const Element element : root.children("Phenomenon")) {
      XMLPhenomenon* const phenomenon = lookUp(phenomena, element.integer("id"));
      if (!phenomenon) return root.reject("xml phen not found - ParserXML::buildPhenSimData");
      readParameterValues(element, *phenomenon);
      readGraph(element.child("geomGraph"), *phenomenon, geometry);
      readSharing(element, *phenomenon, geometry);
      readGeneratorData(element, *phenomenon);
      for (const Element exec : element.children("WFexec")) {
        const int execCode = exec.integer("execCode");
        for (const Element form : exec.children("WeakForm")) readFormSimData(form, execCode, *phenomenon);
      }
    }
  });
}
