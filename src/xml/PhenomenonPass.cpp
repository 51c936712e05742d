// The Phenomenon elements of the simulator description.
#include "support/Lookup.h"
#include "xml/CommonElements.h"
#include "xml/ParserXML.h"

using namespace xml;

namespace {

std::map<std::string, XMLPhenParameter> readParameterSets(Element phenomenon) {
  std::map<std::string, XMLPhenParameter> sets;
  for (const Element element : phenomenon.children("phenParam")) {
    const XMLPhenParameter set{element.integer("id"), element.integer("code"), element.text("def"),
                               readPairs(element, "parData"), element.origin()};
    if (set.parData.empty()) {
      element.rejectSlip(trv::concat("phenParam id ", set.id, " has no parData"),
                         "number of param data is zero - ParserXML::buildAllPhens()");
    }
    sets.emplace(set.def, set);
  }
  return sets;
}

XMLVectorField readVectorField(Element element) {
  return {element.integer("id"),    element.integer("glbSt"),    element.integer("contDim"),
          element.integer("nvDim"), element.integer("phenMesh"), element.origin()};
}

XMLPhenMesh readPhenMesh(Element element) {
  return {element.integer("id"),           element.integer("phenMeshGenId"),
          element.integer("geomMeshId"),   element.integer("phenShapeFuncCode"),
          element.integer("maxPhenOrder"), element.origin()};
}

XMLGeomMesh readGeomMesh(Element element) {
  return {element.integer("id"), element.integer("geomMeshGenId"), element.origin()};
}

XMLPhenMeshGenerator readPhenMeshGenerator(Element element) {
  return {.id = element.integer("id"), .code = element.integer("code"), .origin = element.origin()};
}

XMLGeomMeshGenerator readGeomMeshGenerator(Element element) {
  return {.id = element.integer("id"),
          .code = element.integer("code"),
          .geomShapeFuncCode = element.integer("geomShapeFuncCode"),
          .maxGeomOrder = element.integer("maxGeomOrder"),
          .origin = element.origin()};
}

XMLIntegMethd readIntegrationMethod(Element element) {
  return {element.integer("integMethCode"), element.integer("maxIntegOrder"), element.origin()};
}

void readPhenomenon(Element element, XMLPhenomenon& phenomenon, XMLSystData& systData) {
  phenomenon.described = true;
  phenomenon.origin = element.origin();
  phenomenon.code = element.integer("code");
  phenomenon.def = element.text("def");
  phenomenon.phnIndex = readSystemData(element.child("phnSystDt"), "phnIndex", phenomenon, systData);
  phenomenon.phenParams = readParameterSets(element);
  const Element dims = element.child("dims");
  phenomenon.strutDim = dims.integer("strutDim");
  phenomenon.spaceDim = dims.integer("spaceDim");
  phenomenon.vectorFields = element.byId("vectorField", readVectorField);
  phenomenon.phenMeshes = element.byId("phenMesh", readPhenMesh);
  phenomenon.geomMeshes = element.byId("geomMesh", readGeomMesh);
  phenomenon.masterGeomMesh = element.child("masterGeomMesh").integer("meshId");
  phenomenon.phenMeshGenerators = element.byId("phenMeshGenerator", readPhenMeshGenerator);
  phenomenon.geomMeshGenerator = readGeomMeshGenerator(element.child("geomMeshGenerator"));
  phenomenon.integMethd = readIntegrationMethod(element.child("integMethd"));
  XMLWeakFormSet& forms = phenomenon;
  forms = {};  // those of an earlier element with this id
  readWeakForms(element, forms);
}

}  // namespace

int ParserXML::buildAllPhens() {
  return runPass(simulatorReader, "simulator", "ParserXML::buildAllPhens()", slip, [&](Element root) {
    for (const Element element : root.children("Phenomenon")) {
      const int id = element.integer("id");
      XMLPhenomenon* const phenomenon = trv::lookUp(phenomena, id);
      if (!phenomenon) {
        return element.rejectSlip(trv::concat("Phenomenon id ", id, " is listed by no gPhen"),
                                  "Phenomenon not found - phenId = ", id, " - ParserXML::buildAllPhens()");
      }
      readPhenomenon(element, *phenomenon, systData);
    }
  });
}
