// The Kernel element of both descriptions.
#include "xml/CommonElements.h"
#include "xml/ParserXML.h"

using namespace xml;

namespace {

XMLKernelAlgorithm readAlgorithm(Element element) {
  XMLKernelAlgorithm algorithm;
  algorithm.origin = element.origin();
  algorithm.id = element.integer("id");
  algorithm.code = element.integer("code");
  algorithm.sysPar = readPairs(element, "sysPar");
  algorithm.localGlobalExposedDt = readLocalNames(element, "localGlobalExposedDt");
  algorithm.localGlobal = element.positioned("localGlobal", "localId", [&](Element block) {
    const int blkId = block.integer("blkId");
    algorithm.blkRequiredDt.emplace(blkId, readLocalNames(block, "localGlobalRequiredDt"));
    algorithm.blkAlgthVec.emplace(blkId, block.positioned("BlkAlgthVec", "localInd", integerOf("indInBlk")));
    return blkId;
  });
  return algorithm;
}

}  // namespace

int ParserXML::buildKernel() {
  return runPass(simulatorReader, "simulator", "ParserXML::buildKernel", slip, [&](Element root) {
    const Element element = root.child("Kernel");
    kernel.id = element.integer("id");
    kernel.krnlIndex = readSystemData(element.child("krnlSystData"), "krnlIndex", kernel, systData);
    for (const Element listed : element.children("Block")) {
      const int id = listed.integer("id");
      XMLBlock& block = blocks[id];
      block.id = id;
      if (!block.origin) block.origin = listed.origin();
    }
    XMLKernelAlgorithm algorithm = readAlgorithm(element.child("KernelAlgth"));
    if (element) kernel.krnlAlgth = std::move(algorithm);
  });
}

int ParserXML::buildKernelSimData() {
  return runPass(simulationReader, "simulation", "ParserXML::buildKernelSimData", slip, [&](Element root) {
    if (!buildGeometry()) {
      return root.reject("building geometry simulation data failed - ParserXML::buildKernelSimData");
    }
    const Element element = root.child("Kernel");
    if (!kernel.krnlAlgth) return root.reject("kernel xml algth is null - ParserXML::buildKernelSimData");
    const Element values = element.child("KernelAlgth");
    kernel.krnlAlgth->simSysPar = readPairMap(values, "sysPar");
    if (values) kernel.krnlAlgth->simOrigin = values.origin();
  });
}
