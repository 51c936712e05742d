// The Block elements of both descriptions.
#include "support/Lookup.h"
#include "xml/CommonElements.h"
#include "xml/ParserXML.h"

using namespace xml;
using trv::lookUp;

namespace {

XMLBlockAlgorithm readAlgorithm(Element element) {
  XMLBlockAlgorithm algorithm;
  algorithm.id = element.integer("id");
  algorithm.code = element.integer("code");
  algorithm.algthPar = readPairs(element, "algthPar");
  algorithm.localGlobalExposedDt = readLocalNames(element, "localGlobalExposedDt");
  algorithm.localGlobalRequiredDt = readLocalNames(element, "localGlobalRequiredDt");
  algorithm.localGlobal = element.list("localGlobal", [&](Element group) {
    const int grpId = group.integer("grpId");
    algorithm.grpRequiredDt.emplace(grpId, readLocalNames(group, "localGlobalRequiredDt"));
    algorithm.localGlobalGrpTsk.emplace(grpId, group.positioned("localGlobalGrpTsk", "localInd", integerOf("idInGrp")));
    return grpId;
  });
  return algorithm;
}

void readBlock(Element element, XMLBlock& block, ParserXML& parser) {
  block.described = true;
  block.blkIndex = readSystemData(element.child("blkSystDt"), "blkIndex", block, parser.systData);
  block.groups.clear();
  for (const int id : element.list("Group", integerOf("id"))) {
    const auto group = std::make_shared<XMLGroup>();
    group->id = id;
    block.groups.emplace(id, group);
    group->listedBefore = !parser.groups.emplace(id, group).second;
  }
  block.glbSts = element.list("glbSts", integerOf("id"));
  block.blkAlgths = element.byId("blkAlgth", readAlgorithm);
}

}  // namespace

int ParserXML::buildAllBlocks() {
  return runPass(simulatorReader, "simulator", "ParserXML::buildAllBlocks()", [&](Element root) {
    for (const Element element : root.children("Block")) {
      const int id = element.integer("id");
      XMLBlock* const block = lookUp(blocks, id);
      if (!block) return root.reject("Block with Id = ", id, ", could not be found - ParserXML::buildAllBlocks()");
      readBlock(element, *block, *this);
    }
  });
}

int ParserXML::buildBlockSimData() {
  return runPass(simulationReader, "simulation", "ParserXML::buildBlockSimData", [&](Element root) {
    for (const Element element : root.children("Block")) {
      XMLBlock* const block = lookUp(blocks, element.integer("id"));
      if (!block) return root.reject("xmlBlock not found - ParserXML::buildBlockSimData");
      for (const Element values : element.children("blkAlgth")) {
        XMLBlockAlgorithm* const algorithm = lookUp(block->blkAlgths, values.integer("id"));
        if (!algorithm) return root.reject("xmlBlock algorithm not found - ParserXML::buildBlockSimData");
        algorithm->simAlgthPar = readPairMap(values, "algthPar");
      }
    }
  });
}
