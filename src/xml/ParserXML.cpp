#include "xml/ParserXML.h"

#include <iostream>
#include <utility>

#include "support/Output.h"
#include "support/Print.h"

using trv::fail;
using trv::printLine;

namespace xml {
namespace {

bool warningsShown = true;

}  // namespace

void showWarnings(bool show) { warningsShown = show; }

void warnOfUnread(const SXMLReader& reader) {
  if (!warningsShown) return;
  std::string text;
  for (const std::string& line : reader.document().unreadParts()) text += line + '\n';
  std::cerr << text;
}

}  // namespace xml

namespace {

/// Warns of what the passes did not read, unless that was done for this file already. Gives `passed`.
int warnOnceOfUnread(int passed, const SXMLReader& reader, bool& warned) {
  if (passed && !std::exchange(warned, true)) xml::warnOfUnread(reader);
  return passed;
}

}  // namespace

int ParserXML::readSimulatorXML() {
  if (simulatorFile.empty()) return fail("The file path is empty - ParserXML::readSimulatorXML");
  simulatorReader.emplace(simulatorFile);
  simulatorWarned = false;
  return 1;
}

int ParserXML::readSimulationXML() {
  if (simulationFile.empty()) return fail("The file path is empty - ParserXML::readSimulationXML");
  simulationReader.emplace(simulationFile);
  simulationWarned = false;
  printLine("I am reading simulation - ParserXML::readSimulationXML");
  return 1;
}

int ParserXML::closeFiles() {
  simulatorReader.reset();
  simulationReader.reset();
  const std::string problem = xml::stopToolkit();
  if (problem.empty()) return 1;
  trv::writeErrorLine({"The XML toolkit could not stop: ", problem});
  return 0;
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
  return warnOnceOfUnread(buildKernel() && buildAllBlocks() && buildAllGroups() && buildAllPhens(), *simulatorReader,
                          simulatorWarned);
}

int ParserXML::getSimulationXmlData() {
  if (!simulationReader) return fail("There is no simulation reader yet - ParserXML::getSimulationXmlData");
  printLine("ParserXML::getSimulationXmlData");
  if (holdsSimulationData && !getSimulatorXmlData()) return 0;
  holdsSimulationData = true;
  return warnOnceOfUnread(buildKernelSimData() && buildBlockSimData() && buildGroupSimData() && buildPhenSimData(),
                          *simulationReader, simulationWarned);
}
