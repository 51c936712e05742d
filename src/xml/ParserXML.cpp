#include "xml/ParserXML.h"

#include "support/Print.h"

using trv::fail;
using trv::printLine;

int ParserXML::readSimulatorXML() {
  if (simulatorFile.empty()) return fail("The file path is empty - ParserXML::readSimulatorXML");
  simulatorReader.emplace(simulatorFile);
  return 1;
}

int ParserXML::readSimulationXML() {
  if (simulationFile.empty()) return fail("The file path is empty - ParserXML::readSimulationXML");
  simulationReader.emplace(simulationFile);
  printLine("I am reading simulation - ParserXML::readSimulationXML");
  return 1;
}

int ParserXML::getSimulatorXmlData() {
  if (!simulatorReader) return fail("There is no simulator reader yet - ParserXML::getSimulatorXmlData");
  systData = {};
  kernel = {};
  blocks.clear();
  groups.clear();
  phenomena.clear();
  XMLGeomManager::getInstance() = {};
  holdsSimulationData = false;
  return buildKernel() && buildAllBlocks() && buildAllGroups() && buildAllPhens();
}

int ParserXML::getSimulationXmlData() {
  if (!simulationReader) return fail("There is no simulation reader yet - ParserXML::getSimulationXmlData");
  printLine("ParserXML::getSimulationXmlData");
  if (holdsSimulationData && !getSimulatorXmlData()) return 0;
  holdsSimulationData = true;
  return buildKernelSimData() && buildBlockSimData() && buildGroupSimData() && buildPhenSimData();
}
