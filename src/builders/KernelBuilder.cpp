/*
 * Turns two descriptions into a kernel: the parser singleton reads a file into records, and the
 * model is made from them. buildKernel names the system data, has the blocks built, installs the
 * algorithm, gives it its blocks and links coupled data last. buildSimulationData comes second,
 * since it changes the algorithm and the blocks that buildKernel left behind. A step that fails
 * prints a line and ends the sequence with 0.
 */
#include "builders/KernelBuilder.h"

#include "builders/BlockBuilder.h"
#include "builders/Where.h"
#include "builders/Wiring.h"
#include "builders/componentFactory.h"
#include "support/Lookup.h"
#include "support/Print.h"
#include "xml/ParserXML.h"

namespace trv {
namespace {

/// A name that is exposed twice is one value, so the slots follow the first appearances without gaps.
void nameSystemData(const XMLSystData& names) {
  // The table is a singleton that outlives a kernel, so it is emptied before the names of the new
  // description go in. With defs a, b, a, c the second a is found and passed over, and c takes
  // slot 2.
  SystData& table = SystData::getInstance() = {};
  table.allocate(names.defIndex.size());
  for (const std::string& name : names.defs) {
    if (!table.getSysDataFromDef(name)) table.insertSysData(name, table.getSysDtSize());
  }
}

int giveBlocks(const XMLKernelAlgorithm& record, const Blocks& allBlocks, kernelAlgth& algorithm) {
  const std::vector<int>& ids = record.localGlobal;
  std::vector<Block*> blocks;
  for (const int id : ids) {
    Block* block = lookUp(allBlocks, id);
    if (!block) break;
    blocks.push_back(block);
  }
  // Counted before the move empties the vector. One block is pushed per id, so after a break the
  // count is the index of the id that failed: for ids 3, 5, 9 without a Block 5, `found` is 1 and
  // ids[1] is 5.
  const std::size_t found = blocks.size();
  algorithm.setBlockVec(std::move(blocks));
  if (found < ids.size()) {
    return failAt(Slip(record.origin, "KernelAlgth id ", record.id, " names Block ", ids[found],
                       " in a localGlobal, which the Kernel does not list"),
                  "Block not found - KernelBuilder::buildKernel - blkId = ", ids[found]);
  }
  return 1;
}

}  // namespace

int KernelBuilder::buildKernel(const std::string& fileName) {
  ParserXML& parser = ParserXML::getInstance();
  parser.simulatorFile = fileName;
  parser.readSimulatorXML();
  parser.status = parser.getSimulatorXmlData();
  // Returning here leaves a previous kernel in place; it is replaced only after a successful read.
  if (!parser.status) return failAt(Slip(parser.slip), "getting simulator data failed - KernelBuilder::buildKernel");

  const XMLKernel& record = parser.kernel;
  kernel = std::make_unique<Kernel_Pp>();
  kernel->setId(record.id);
  kernel->setExpDt(record.exposedDt);
  kernel->setReqDt(record.requiredDt);
  nameSystemData(parser.systData);

  BlockBuilder& blockBuilder = BlockBuilder::getInstance();
  if (!blockBuilder.buildBlocks(parser.blocks)) return fail("Building Blocks failed - KernelBuilder::buildKernel");
  kernel->setBlcks(&blockBuilder.blockMap);

  if (!instantiateKernelAlgth(*record.krnlAlgth)) {
    return fail("Kernel algth building failed - KernelBuilder::buildKernel");
  }
  // Needs both the blocks and the algorithm. giveBlocks has printed its own line when it fails.
  if (!giveBlocks(*record.krnlAlgth, blockBuilder.blockMap, *kernel->getKrnlAlgthm())) return 0;
  // Comes last because a coupling can reach a phenomenon of another block, so all of them must be
  // built.
  if (!blockBuilder.workCoupledData()) return fail("workCoupledData failed - KernelBuilder::buildKernel");
  return 1;
}

int KernelBuilder::instantiateKernelAlgth(const XMLKernelAlgorithm& record) {
  if (!kernel) return fail("there is no kernel yet - KernelBuilder::instantiateKernelAlgth");
  auto made = componentFactory::getInstance().buildKernelAlgorithm(record.code);
  if (!made) {
    return failAt(
        Slip(record.origin, "KernelAlgth id ", record.id, " has code ", record.code, ", which no kernel algorithm has"),
        "Building of kernelAlgth failed - KernelBuilder::instantiateKernelAlgth - kalgCd = ", record.code);
  }
  // Taken before the move, which leaves `made` null. The kernel owns the algorithm from the next
  // line on, so a failure further down leaves it there partly filled.
  kernelAlgth* const algorithm = made.get();
  kernel->setKrnlAlgthm(std::move(made));
  algorithm->setCode(record.code);
  algorithm->setId(record.id);
  algorithm->setAlgthPars(locatingNumbers(record.origin, "KernelAlgth", [&] { return ParameterList(record.sysPar); }));
  algorithm->setBlkAlgth(record.blkAlgthVec);

  BoundValues exposed;
  // On failure the values bound so far index the name that failed: with 2 values bound, it is the
  // third name, at index 2.
  if (!bindValues(record.localGlobalExposedDt, exposed)) {
    return failAt(Slip(record.origin, "KernelAlgth id ", record.id, " writes system data \"",
                       record.localGlobalExposedDt[exposed.size()], "\" (localGlobalExposedDt), ", unexposed),
                  "exp algth syst data not found - KernelBuilder::buildKernel");
  }
  algorithm->setExpDt(std::move(exposed));

  std::map<int, BoundValues> required;
  for (const auto& [blockId, names] : record.blkRequiredDt) {
    BoundValues& values = required[blockId];
    if (!bindValues(names, values)) {
      return failAt(Slip(record.origin, "KernelAlgth id ", record.id, " reads system data \"", names[values.size()],
                         "\" from Block ", blockId, " (localGlobalRequiredDt), ", unexposed),
                    "req algth syst data not found - KernelBuilder::buildKernel");
    }
  }
  algorithm->setReqDtFromBlks(std::move(required));
  return 1;
}

int KernelBuilder::buildSimulationData(const std::string& fileName) {
  printLine("building simulation data - KernelBuilder::buildSimulationData");
  ParserXML& parser = ParserXML::getInstance();
  parser.simulationFile = fileName;
  parser.readSimulationXML();
  parser.status = parser.getSimulationXmlData();
  if (!parser.status) {
    return failAt(Slip(parser.slip), "recovering simulation data failed - KernelBuilder::buildSimulationData");
  }

  kernelAlgth* algorithm = kernel ? kernel->getKrnlAlgthm() : nullptr;
  if (!algorithm) return fail("there is no kernel algorithm yet - KernelBuilder::buildSimulationData");
  const XMLKernelAlgorithm& record = *parser.kernel.krnlAlgth;
  // Only parameters that the algorithm already has can be set, and those not named here keep their
  // values. When an unknown name ends the loop, the ones before it are already overwritten.
  for (const auto& [name, text] : record.simSysPar) {
    if (!locatingNumbers(record.simOrigin, "KernelAlgth",
                         [&, &name = name, &text = text] { return algorithm->getAlgthPars().overwrite(name, text); })) {
      return failAt(Slip(record.simOrigin, "KernelAlgth sets sysPar \"", name, "\", which the KernelAlgth",
                         at(record.origin), " does not have"),
                    "parameter simulation index not found - KernelBuilder::buildSimulationData");
    }
  }
  if (!BlockBuilder::getInstance().buildSimulationData()) {
    return fail("building simulation data for blocks failed - KernelBuilder::buildSimulationData");
  }
  return 1;
}

}  // namespace trv
