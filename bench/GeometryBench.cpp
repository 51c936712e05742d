// Building the graphs of two phenomena that share a polygon, as a whole or side by side: 20,000 sides against 2,000.
// Linear time would give 10, to which the maps' logarithm and the caches add; quadratic time would give 100.
#include <iostream>
#include <sstream>

#include "Ratio.h"
#include "builders/GeomManager.h"
#include "model/Phenomenon.h"
#include "xml/Records.h"
#include "xml/XMLGeomManager.h"

namespace {

// Holds the records of one polygon that phenomena 0 and 1 share. Ids run without gaps through
// points, curves and the surface: 2,000 sides give points 0 to 1999, curves 2000 to 3999 and
// surface 4000. `registry` points into `phenomena`, so an object must stay where it was
// constructed.
class SharedPolygon {
 public:
  SharedPolygon(int sides, bool sideBySide) {
    const int surfaceId = 2 * sides;
    std::vector<int> curveIds;
    for (int i = 0; i < sides; ++i) {
      describe(0, i, {}).geomPar = {{"coord_x", "1e0"}, {"coord_y", "2e0"}};
      // The remainder closes the chain: the last curve joins point `sides` - 1 to point 0.
      curveIds.push_back(describe(1, sides + i, {i, (i + 1) % sides}).id);
    }
    describe(2, surfaceId, curveIds).extChldrn = curveIds;

    // Side by side, the list holds one id for each curve; otherwise it holds the surface's alone.
    const std::vector<int> shared = sideBySide ? curveIds : std::vector{surfaceId};
    for (const int id : {0, 1}) {
      phenomena[id].geomMeshGen = std::make_unique<trv::GeomMeshGenerator>();
      registry.allPhens[id] = &phenomena[id];
      geometry.geomGraphs[id] = {id, {surfaceId}, {"0e0", "0e0", "1e0", "1e0"}};
      records[id] = std::make_shared<XMLPhenomenon>();
      records[id]->geomMeshShring[1 - id] = shared;
      for (const int entityId : shared) geometry.geomMeshShring[{id, entityId}] = {1 - id};
    }
  }

  int build() const {
    // The listing goes to memory, so that the terminal's speed stays out of the times. `std::cout`
    // must get its own buffer back before `listing` is destroyed.
    std::stringbuf listing;
    std::streambuf* terminal = std::cout.rdbuf(&listing);
    const int result = trv::GeomManager(registry).buildItself(geometry, records);
    std::cout.rdbuf(terminal);
    return result;
  }

 private:
  XMLGeomEntity& describe(int structDim, int id, const std::vector<int>& children) {
    return geometry.geomEntities[id] = {structDim, 2, 0, 1, id, children, {}, {}, {}, {}};
  }

  XMLGeomManager geometry;
  trv::GeomManager::PhenomenonRecords records;
  trv::Phenomenon_Pp phenomena[2];
  trv::PhenomenonRegistry registry;
};

void tenTimesTheSides(benchmark::State& state, bool sideBySide) {
  const SharedPolygon large(20'000, sideBySide);
  const SharedPolygon small(2'000, sideBySide);
  // A build outside the timing finds a failure, since the timed ones drop their results.
  if (!large.build()) return state.SkipWithError("the geometry was not built");
  measureRatio(
      state, 20.0, [&] { large.build(); }, [&] { small.build(); });
}

BENCHMARK_CAPTURE(tenTimesTheSides, sharedSurface, false)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tenTimesTheSides, sharedCurves, true)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
