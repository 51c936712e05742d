/*
 * Turns parsed block records into blocks with their groups and algorithms, and later passes
 * simulation parameters to them. buildBlocks discards the earlier build, then buildBlock makes a
 * block's groups before its algorithms, because the algorithms point at the groups. buildAlgth
 * supplies each algorithm with its parameters and bound values. buildSimulationData comes after
 * all this and finds blocks and algorithms by the ids they were built under. The first failure
 * ends a build, and what was made up to then stays in blockMap.
 */
#include "builders/BlockBuilder.h"

#include "builders/GroupBuilder.h"
#include "builders/PhenomenonBuilder.h"
#include "builders/Where.h"
#include "builders/Wiring.h"
#include "builders/componentFactory.h"
#include "support/Lookup.h"
#include "support/Print.h"
#include "xml/ParserXML.h"

namespace trv {
namespace {

// Overwrites parameters that the algorithm already has and adds none. It stops at the first that
// fails, with those before it already changed.
int setParameters(const XMLBlockAlgorithm& record, int blockId, blockAlgth& algorithm) {
  for (const auto& [def, text] : record.simAlgthPar) {
    // A lambda, so that the text is put together only when something fails.
    const auto slip = [&, &name = def] {
      return Slip(record.simOrigin, "blkAlgth id ", record.id, " of Block ", blockId, " sets algthPar \"", name,
                  "\", which the blkAlgth", at(record.origin), " does not have");
    };
    // buildAlgth leaves algthPars unset when the block's own record lists no parameters, and then
    // there is nothing to overwrite.
    if (!algorithm.algthPars) return failAt(slip(), "block parInd map is null - BlockBuilder::buildSimulationData");
    const std::string named = concat("blkAlgth id ", record.id);
    if (!locatingNumbers(record.simOrigin, named,
                         [&, &def = def, &text = text] { return algorithm.algthPars->overwrite(def, text); })) {
      return failAt(slip(), "parameter simulation index not found - BlockBuilder::buildSimulationData - def = ", def);
    }
  }
  return 1;
}

}  // namespace

int BlockBuilder::buildBlocks(const std::map<int, XMLBlock>& records) {
  discardBlocks();
  for (const auto& [id, record] : records) {
    // The block enters the map before it is built, so the map owns it even if buildBlock fails.
    Block& block = *(blockMap[id] = std::make_unique<Block_P>());
    block.Id = id;
    if (!buildBlock(record, block)) return 0;
  }
  return 1;
}

// Empties the group list, the phenomena and the registry along with the blocks, so that nothing
// from an earlier build mixes with the new one. The blocks go last, after the tables that refer to
// what lies below them.
void BlockBuilder::discardBlocks() {
  GroupBuilder::getInstance().allGroups.clear();
  PhenomenonBuilder::getInstance().makeItEmpty();
  PhenomenonRegistry::getInstance() = {};
  blockMap.clear();
}

int BlockBuilder::buildBlock(const XMLBlock& record, Block& block) const {
  if (!record.described) {
    printLine("Block is listed but never described - BlockBuilder::buildBlocks - blkId = ", block.Id);
    return failAt(
        Slip(record.origin, "Block id ", block.Id, " is listed by the Kernel, and no Block element describes it"),
        "xmlGroups is null - BlockBuilder::buildBlocks");
  }
  block.expDefs = record.exposedDt;
  block.reqDefs = record.requiredDt;
  block.glbStIds = record.glbSts;
  // Must precede the algorithms, whose localGlobal ids are looked up in grpvec below.
  if (!GroupBuilder::getInstance().buildGroupsSet(record.groups, block.grpvec)) {
    return fail("Building of Groups failed - BlockBuilder::buildBlocks");
  }
  for (const auto& [id, algorithmRecord] : record.blkAlgths) {
    auto made = buildAlgth(algorithmRecord);
    if (!made) return fail("Block algth building failed = ", block.Id, " - BlockBuilder::buildBlocks");
    // The map takes ownership first; the reference stays good for attaching the groups.
    blockAlgth& algorithm = *(block.algthMap[id] = std::move(made));
    for (const int groupId : algorithmRecord.localGlobal) {
      Group* group = lookUp(block.grpvec, groupId);
      if (!group) {
        return failAt(Slip(algorithmRecord.origin, "blkAlgth id ", id, " names Group ", groupId,
                           " in a localGlobal, which Block ", block.Id, " does not list"),
                      "Group not found - BlockBuilder::buildBlocks - grpId = ", groupId);
      }
      // A plain pointer, in the order of localGlobal. The group belongs to the block and must
      // outlive this list.
      algorithm.grpVec.push_back(group);
    }
  }
  return 1;
}

std::unique_ptr<blockAlgth> BlockBuilder::buildAlgth(const XMLBlockAlgorithm& record) const {
  auto algorithm = componentFactory::getInstance().buildBlockAlgth(record.code);
  if (!algorithm) {
    return failAt(
        Slip(record.origin, "blkAlgth id ", record.id, " has code ", record.code, ", which no block algorithm has"),
        "Block algorithm building returned NULL - BlockBuilder::buildAlgth");
  }
  algorithm->Id = record.id;
  algorithm->code = record.code;
  if (!record.algthPar.empty()) {
    algorithm->algthPars = locatingNumbers(record.origin, concat("blkAlgth id ", record.id),
                                           [&] { return ParameterList(record.algthPar); });
  }
  algorithm->grpTskVec = record.localGlobalGrpTsk;

  // Makes the slip for a name that could not be bound; `from` adds where the name was listed.
  const auto unbound = [&](std::string_view verb, const std::string& name, const auto&... from) {
    return Slip(record.origin, "blkAlgth id ", record.id, " ", verb, " system data \"", name, "\"", from..., unexposed);
  };
  if (!bindValues(record.localGlobalExposedDt, algorithm->expDt)) {
    // The number of values bound so far serves as the index of the name that failed. This relies
    // on bindValues adding one value a name, in order, up to the failure: with two bound, index 2
    // is the third name.
    return failAt(unbound("writes", record.localGlobalExposedDt[algorithm->expDt.size()], " (localGlobalExposedDt), "),
                  "exp algth syst data not found - KernelBuilder::buildAlgth");
  }
  if (!bindValues(record.localGlobalRequiredDt, algorithm->reqDtNotGrps)) {
    return failAt(
        unbound("reads", record.localGlobalRequiredDt[algorithm->reqDtNotGrps.size()], " (localGlobalRequiredDt), "),
        "reqNot algth syst data not found - KernelBuilder::buildAlgth");
  }
  for (const auto& [groupId, names] : record.grpRequiredDt) {
    // The values are kept apart by group, under the group's id, and in the order of that group's
    // names.
    BoundValues& values = algorithm->reqDtFromGrps[groupId];
    if (!bindValues(names, values)) {
      return failAt(unbound("reads", names[values.size()], " from Group ", groupId, " (localGlobalRequiredDt), "),
                    "blkGrp reqDt not found - KernelBuilder::buildAlgth - GrpId = ", groupId,
                    " - data def = ", names[values.size()]);
    }
  }
  return algorithm;
}

std::unique_ptr<blockAlgth> BlockBuilder::instantiateBlkAlgth(int code) const {
  // Any code but 0 is refused before the factory is asked, whereas buildAlgth passes on whatever
  // code its record has.
  if (code != 0) return fail("Unknown blockAlgth code - BlockBuilder::instantiateBlkAlgth");
  return componentFactory::getInstance().buildBlockAlgth(code);
}

int BlockBuilder::workCoupledData() const {
  if (!GroupBuilder::getInstance().workCoupledData()) {
    return fail("workCoupledData failed - KernelBuilder::workCoupledData");
  }
  return 1;
}

int BlockBuilder::buildSimulationData() {
  printLine("building simulation data - BlockBuilder::buildSimulationData");
  // Goes by the parser's own records, not by those given to buildBlocks, so a block known to the
  // parser but not built ends the work here.
  for (const auto& [blockId, record] : ParserXML::getInstance().blocks) {
    const Block* block = lookUp(blockMap, blockId);
    if (!block) return fail("block not found - BlockBuilder::buildSimulationData");
    if (!record.described) return fail("xml block algth map is null - BlockBuilder::buildSimulationData");
    for (const auto& [id, algorithmRecord] : record.blkAlgths) {
      blockAlgth* algorithm = lookUp(block->algthMap, id);
      if (!algorithm) return fail("block algth not found - BlockBuilder::buildSimulationData");
      if (!setParameters(algorithmRecord, blockId, *algorithm)) return 0;
    }
  }
  // The groups follow once the algorithms of all blocks have their parameters.
  if (!GroupBuilder::getInstance().buildSimulationData()) {
    return fail("group simulation building failed - BlockBuilder::buildSimulationData");
  }
  return 1;
}

}  // namespace trv
