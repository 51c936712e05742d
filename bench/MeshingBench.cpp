// Meshing a square of 3,204 points, against merely writing as many lines as its trace has.
#include <fstream>
#include <iostream>
#include <vector>

#include "Ratio.h"
#include "geometry/GEFactory.h"
#include "geometry/GeomComponent.h"
#include "geometry/GeomGraph.h"
#include "meshing/geomMeshGen_Tri.h"
#include "support/Print.h"

namespace {

using namespace trv;

// Without a put area, each character written reaches `overflow`, which counts the line ends and
// keeps nothing else. Giving the character back reports success; end-of-file would put the stream
// into a failed state.
struct LineCounter : std::streambuf {
  int overflow(int character) override {
    lines += character == '\n';
    return character;
  }

  long lines = 0;
};

struct Square {
  Square() {
    const double2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto [x, y] : corners) add(0).setCoord(x, y, 0);
    EntityList sides;
    for (int i = 0; i < 4; ++i) {
      // `entities` holds pointers, so the addresses kept in `sides` stay valid when that vector
      // grows.
      sides.push_back(&add(1));
      // The points were added first and sit at 0 to 3. Side 3 joins point 3 to point 0 and closes
      // the square.
      sides.back()->setChildren(EntityList{entities[i].get(), entities[(i + 1) % 4].get()});
    }
    GeomEntity& surface = add(2);
    surface.setChildren(sides);
    surface.extChldrn = sides;
    root.insertChild(&surface);
    graph.setRoot(&root);
    graph.box = {-10, -10, 20, 20};
  }

  GeomEntity& add(int dimension) {
    entities.push_back(GEFactory::CreatGE(dimension, 2, GEFactory::segmentType));
    entities.back()->geId = static_cast<int>(entities.size());
    return *entities.back();
  }

  std::vector<EntityPtr> entities;
  GeomComponent root;
  GeomGraph graph;
};

/// Nearly all of the trace is the lines of point-in-face tests: four, and up to two short ones.
void writeFaceTests(long lines) {
  // Each pass writes five lines and the division drops the rest: 12 lines give two passes and ten
  // lines.
  for (long face = 0; face < lines / 5; ++face) {
    const double x = static_cast<double>(face % 802) / 802;
    traceLine("face = ", face % 20000, " - ptx = ", x, " - pty = ", 1.0, " - res = ", x / 802);
    traceLine("      p0x = ", x, " - pt0y = ", 0.0);
    traceLine("      p1x = ", 1.0, " - pt1y = ", x);
    traceLine("      p2x = ", 1 - x, " - pt2y = ", 0.0);
    traceLine("                        res = ", -x);
  }
  std::cout.flush();
}

void meshSquareAgainstItsTrace(benchmark::State& state) {
  Square square;
  geomMeshGen_Tri generator;
  generator.geomGraph = &square.graph;
  generator.maxSize_1D = generator.minSize_1D = 1.0 / 800;

  LineCounter counter;
  std::streambuf* standardOutput = std::cout.rdbuf(&counter);
  // This run is not timed. It shows that the square can be meshed and counts the lines; the timed
  // runs write to `sink`, so the count stays fixed for the reference.
  if (generator.generateMesh()) {
    // A file, so that every flush costs its system call.
    std::ofstream sink("/dev/null");
    std::cout.rdbuf(sink.rdbuf());
    measureRatio(
        state, 1.5, [&] { generator.generateMesh(); }, [&] { writeFaceTests(counter.lines); });
    state.counters["lines"] = static_cast<double>(counter.lines);
  } else {
    state.SkipWithError("the square was not meshed");
  }
  // By now `sink` is gone with its block, and `counter` goes with this function, so the stream
  // needs its first buffer back before anything else is written.
  std::cout.rdbuf(standardOutput);
}
BENCHMARK(meshSquareAgainstItsTrace)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
