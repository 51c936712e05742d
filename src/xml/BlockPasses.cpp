// The Block elements of both descriptions.
#include "support/Lookup.h"
#include "xml/CommonElements.h"
#include "xml/ParserXML.h"

using namespace xml;
using trv::lookUp;

namespace {

// Fills only what the simulator description gives. The fields simAlgthPar and simOrigin stay as
// constructed until buildBlockSimData finds this record by its id.
XMLBlockAlgorithm readAlgorithm(Element element) {
  XMLBlockAlgorithm algorithm;
  algorithm.origin = element.origin();
  algorithm.id = element.integer("id");
  algorithm.code = element.integer("code");
  algorithm.algthPar = readPairs(element, "algthPar");
  algorithm.localGlobalExposedDt = readLocalNames(element, "localGlobalExposedDt");
  algorithm.localGlobalRequiredDt = readLocalNames(element, "localGlobalRequiredDt");
  // The list itself receives just the group ids, while the lambda files each group's names and
  // positions in two maps under the same id. A Group with grpId 4 thus adds 4 to localGlobal and
  // an entry under 4 to each map.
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
  // The record outlives one element, so a second Block element with the same id would otherwise
  // add its groups to those of the first. The other members are assigned whole and need no
  // clearing.
  block.groups.clear();
  for (const Element listed : element.children("Group")) {
    const auto group = std::make_shared<XMLGroup>();
    const int id = group->id = listed.integer("id");
    group->origin = listed.origin();
    block.groups.emplace(id, group);
    // The block and the parser share ownership of the record. When Blocks 1 and 2 both list Group
    // 3, the second emplace into parser.groups fails: the parser keeps Block 1's record, and Block
    // 2's own is marked as listed before.
    group->listedBefore = !parser.groups.emplace(id, group).second;
  }
  block.glbSts = element.list("glbSts", integerOf("id"));
  block.blkAlgths = element.byId("blkAlgth", readAlgorithm);
}

}  // namespace

// Completes records that must already be in `blocks`; an unknown id creates none and ends the pass
// at that element, leaving later Blocks unread.
int ParserXML::buildAllBlocks() {
  return runPass(simulatorReader, "simulator", "ParserXML::buildAllBlocks()", slip, [&](Element root) {
    for (const Element element : root.children("Block")) {
      const int id = element.integer("id");
      XMLBlock* const block = lookUp(blocks, id);
      if (!block) {
        return element.rejectSlip(trv::concat("Block id ", id, " is not listed by the Kernel"), "Block with Id = ", id,
                                  ", could not be found - ParserXML::buildAllBlocks()");
      }
      readBlock(element, *block, *this);
    }
  });
}

// Must follow buildAllBlocks, which makes the algorithms looked up here. Running that pass again
// afterwards would replace blkAlgths and lose the values stored by this one.
int ParserXML::buildBlockSimData() {
  return runPass(simulationReader, "simulation", "ParserXML::buildBlockSimData", slip, [&](Element root) {
    for (const Element element : root.children("Block")) {
      const int id = element.integer("id");
      XMLBlock* const block = lookUp(blocks, id);
      if (!block) {
        return element.rejectSlip(trv::concat("Block id ", id, " is not in ", simulatorFile),
                                  "xmlBlock not found - ParserXML::buildBlockSimData");
      }
      for (const Element values : element.children("blkAlgth")) {
        const int algorithmId = values.integer("id");
        XMLBlockAlgorithm* const algorithm = lookUp(block->blkAlgths, algorithmId);
        if (!algorithm) {
          return values.rejectSlip(
              trv::concat("blkAlgth id ", algorithmId, " is not in Block ", id, " of ", simulatorFile),
              "xmlBlock algorithm not found - ParserXML::buildBlockSimData");
        }
        // Kept apart from algthPar, so the values of the simulator description survive. A repeated
        // blkAlgth replaces the whole map instead of merging into it.
        algorithm->simAlgthPar = readPairMap(values, "algthPar");
        algorithm->simOrigin = values.origin();
      }
    }
  });
}
