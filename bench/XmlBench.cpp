// Reading a large geometry into records, against the bare DOM parse of the same file.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <xercesc/parsers/XercesDOMParser.hpp>

#include "Ratio.h"
#include "support/Print.h"
#include "xml/ParserXML.h"

namespace {

/// A closed chain of `count` curves through `count` points.
void writeGeometry(const std::string& path, int count) {
  std::ofstream file(path);
  file << "<Simulation><geometry ifFile='no' spaceDim='2' strutDim='1'>\n<volQtty qtty='0'/><surfQtty qtty='0'/>"
       << "<curvQtty qtty='" << count << "'/><pntsQtty qtty='" << count << "'/>\n";
  // Points take the ids from 0 and curves the next `count`: with three of each, curves 3, 4 and 5
  // join points 0-1, 1-2 and 2-0. The curves come first in the file, so they name points that are
  // described only later.
  for (int i = 0; i < count; ++i) {
    file << "<ge1D id='" << count + i << "' code='0' typ='1' parameters='no'><childG id='" << i << "'/><childG id='"
         << (i + 1) % count << "'/></ge1D>\n";
  }
  for (int i = 0; i < count; ++i) {
    file << "<ge0D id='" << i << "' code='0' parameters='yes'><geomPar def='x' value='" << i
         << "e-3'/><geomPar def='y' value='1.5e0'/></ge0D>\n";
  }
  file << "</geometry></Simulation>\n";
}

void geometryOverBareParse(benchmark::State& state) {
  constexpr int count = 20'000;
  // The process id keeps two runs at the same time from writing one file.
  const std::string path = std::filesystem::temp_directory_path() / trv::concat("simcase-geometry-", getpid(), ".xml");
  writeGeometry(path, count);
  // Xerces must be initialised before the bare parser is made. Both parsers are destroyed at the
  // end of their lambdas, before `Terminate`.
  xercesc::XMLPlatformUtils::Initialize();
  measureRatio(
      state, 2.0,
      [&] {
        ParserXML parser;
        parser.simulationReader.emplace(path);
        parser.buildGeometry();
      },
      [&] { xercesc::XercesDOMParser().parse(path.c_str()); });
  xercesc::XMLPlatformUtils::Terminate();
  std::filesystem::remove(path);
  // The records outlive the parsers in one shared instance. Every pass reads the same ids, so
  // 20,000 curves and 20,000 points leave 40,000 entities, not a multiple.
  if (XMLGeomManager::getInstance().geomEntities.size() != 2 * count) state.SkipWithError("entities are missing");
}

BENCHMARK(geometryOverBareParse)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
