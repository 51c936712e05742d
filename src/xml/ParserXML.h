// Reads the simulator description and then the simulation description into records, in four passes each.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "support/Singleton.h"
#include "xml/Records.h"
#include "xml/SXMLReader.h"

namespace xml {

/// Whether `warnOfUnread` prints; on unless set off. Every process reads the descriptions, so that one should speak.
void showWarnings(bool show);

/// Prints on standard error a line for each part of the reader's file that no pass has read. A description may
/// carry more than is read, so this is no failure; it is for misspelt names.
void warnOfUnread(const SXMLReader& reader);

}  // namespace xml

/// Every operation gives 1, or 0 after a line that says why. An integer attribute that is absent or no number
/// throws `Util::FormatError`. The geometry goes to `XMLGeomManager::getInstance()`.
class ParserXML : public trv::Singleton<ParserXML> {
 public:
  int status = 1;    ///< The result of the last step; the kernel builder keeps it here.
  std::string slip;  ///< After a pass that failed on an author's slip, "file, line N: " and what it is; else empty.
  std::string simulatorFile;
  std::string simulationFile;
  std::optional<SXMLReader> simulatorReader;
  std::optional<SXMLReader> simulationReader;

  XMLSystData systData;
  XMLKernel kernel;
  std::map<int, XMLBlock> blocks;
  std::map<int, std::shared_ptr<XMLGroup>> groups;          ///< Never null.
  std::map<int, std::shared_ptr<XMLPhenomenon>> phenomena;  ///< Never null.

  // Each opens its file. A file that cannot be parsed is reported on standard error, and fails the step below.
  // Once all passes over a file have succeeded, what they did not read is named on standard error, once for each
  // reading of the file.
  int readSimulatorXML();
  int readSimulationXML();
  /// Closes both descriptions and stops the XML toolkit, which nothing may use after it; the records stay. Gives
  /// 0 after a line on standard error when the toolkit could not stop.
  int closeFiles();

  /// Replaces all records, so that pointers into earlier ones end here.
  int getSimulatorXmlData();
  /// Adds to the records. A second simulation starts from new ones, as if `getSimulatorXmlData` had been called.
  int getSimulationXmlData();

  // The passes over the simulator description, in order. Each lists the records that the next one fills.
  int buildKernel();
  int buildAllBlocks();
  int buildAllGroups();
  int buildAllPhens();

  // The passes over the simulation description, in order. The first one starts with `buildGeometry`.
  int buildKernelSimData();
  int buildBlockSimData();
  int buildGroupSimData();
  int buildPhenSimData();

  int buildGeometry();
  /// Reads the entities below the element on which `reader` stands.
  int _buildGeometry(const SXMLReader& reader);

 private:
  bool holdsSimulationData = false;
  bool simulatorWarned = false;
  bool simulationWarned = false;
};
