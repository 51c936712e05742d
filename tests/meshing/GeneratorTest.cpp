/*
 * Runs the triangle mesh generator on drawn geometries and checks both the meshes and the lines it
 * prints. Tests of whole geometries fill a Drawing, lend its graph to the fixture's generator and
 * leave the judgement to expectMeshOf. Others take the steps singly, and these have an order: the
 * box first, then the corners, the samples of the curves, the recovery of their pieces as edges,
 * and last the marking of what lies outside. One test shares its generator and output capture
 * among its calls, so a later run also meets what an earlier one left behind.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <random>

#include "Drawing.h"
#include "meshing/PhenMeshGenerator.h"
#include "meshing/geomMeshGen_Tri.h"
#include "testing/Output.h"

namespace trv {
namespace {

using namespace testing;
using Corners = std::vector<double2>;

// Counter-clockwise. The refusal cases draw further shapes around this one, so their coordinates,
// such as the repeated corner (4, 4), depend on it.
const Corners square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};

struct Generator : Test {
  // Drops what was printed before, so that the lines read afterwards belong to this run. The
  // generator keeps only a pointer to the graph, so the drawing must live as long as the generator
  // uses it.
  int generate(Drawing& drawing, double step) {
    output.take();
    generator.geomGraph = &drawing.graph;
    generator.maxSize_1D = step;
    // Must be set, since sampling refuses to start without it. The tests pass steps below 1 as
    // well, so it does not act as a lower limit on them.
    generator.minSize_1D = 1;
    return generator.generateMesh();
  }

  // Only for use after a successful run: a refused one leaves geomMesh null. The reference cast
  // throws if the mesh is of another type.
  const GeomMesh_Tri& mesh() const { return dynamic_cast<const GeomMesh_Tri&>(*generator.geomMesh); }

  // The assertion leaves only this helper, not the calling test. It does keep expectMeshOf from
  // reading a mesh that was never made.
  void expectMeshes(Drawing& drawing, double step) {
    ASSERT_EQ(generate(drawing, step), 1) << PrintToString(lastLines(4));
    expectMeshOf(drawing.graph, mesh());
  }

  // Empties the capture, so a second call sees only newer lines. With fewer lines than asked for
  // it returns them all, as the minimum keeps the start of the range from falling before the first
  // line.
  Lines lastLines(long count) {
    const Lines lines = output.takeLines();
    return {lines.end() - std::min(count, std::ssize(lines)), lines.end()};
  }

  /// Starts a mesh with only the box, for a test that takes the further steps itself.
  GeomMesh_Tri& startMesh(boundingBox box) {
    generator.box = box;
    // Without this flag buildBoundingBox refuses, whatever the box holds.
    generator.hasBox = 1;
    generator.buildBoundingBox();
    return *generator.globalMesh;
  }

  geomMeshGen_Tri generator;
  CapturedOutput output;
};

// The results differ on purpose: the two generateMesh of the bases fail, while the one of
// phenMeshGen_Tri and both setParamValues succeed though they only print. The last two lines are
// equal because both classes answer with the text of GeomMeshGenerator.
TEST_F(Generator, BasesOnlySayThatTheyAreBases) {
  EXPECT_EQ(GeomMeshGenerator().generateMesh(), 0);
  EXPECT_EQ(PhenMeshGenerator().generateMesh(), 0);
  EXPECT_EQ(phenMeshGen_Tri().generateMesh(), 1);
  EXPECT_EQ(GeomMeshGenerator().setParamValues(nullptr), 1);
  EXPECT_EQ(PhenMeshGenerator().setParamValues(nullptr), 1);
  EXPECT_THAT(output.takeLines(), ElementsAre("Base class - GeomMeshGenerator::generateMesh",
                                              "Base class - PhenMeshGenerator::generateMesh",
                                              "generating phen mesh - phenMeshGen_Tri::generateMesh",
                                              "this is a base class - GeomMeshGenerator::setParamValues",
                                              "this is a base class - GeomMeshGenerator::setParamValues"));
}

TEST_F(Generator, StoresParametersByName) {
  // Listed in another order than the expected values below, so storing by place instead of by name
  // would fail.
  const NameValuePairs sizes{
      {"minSize_2D", "5e0"}, {"maxSize_2D", "3e0"}, {"geomTol", "1e0"}, {"minSize_1D", "4e0"}, {"maxSize_1D", "2.5e0"}};
  EXPECT_EQ(generator.setParamValues(&sizes), 1);
  EXPECT_THAT((std::array{generator.geomTol, generator.maxSize_1D, generator.maxSize_2D, generator.minSize_1D,
                          generator.minSize_2D}),
              ElementsAre(1, 2.5, 3, 4, 5));

  phenMeshGen_Tri phenGenerator;
  const auto store = [&](const NameValuePairs& pairs) { return phenGenerator.setParamValues(&pairs); };
  // Fractions are cut off towards zero: 2.9 becomes 2 and -2.9 becomes -2.
  EXPECT_EQ(store({{"typ", "2.9e0"}, {"maxOrder", "-2.9e0"}, {"initOrder", "1e1"}}), 1);
  // Pairs are stored one by one until the first bad one. So typ becomes 7 before "Typ" is refused,
  // and maxOrder keeps its -2 because the 9 is never reached.
  EXPECT_EQ(store({{"typ", "7e0"}, {"Typ", "8e0"}, {"maxOrder", "9e0"}}), 0);
  // 3e9 is above 2147483647, the largest 32-bit integer. As it comes first, the zeros for typ
  // behind it are not stored and typ stays 7.
  EXPECT_EQ(store({{"maxOrder", "3e9"}, {"typ", "0e0"}, {"typ", "0e0"}}), 0);
  // Five pairs where three are required, so the count is refused before a name is looked at.
  EXPECT_EQ(store(sizes), 0);
  EXPECT_EQ(generator.setParamValues(nullptr), 0);
  EXPECT_THAT((std::array{phenGenerator.maxOrder, phenGenerator.initOrder, phenGenerator.typ}), ElementsAre(-2, 10, 7));
  EXPECT_THAT(output.takeLines(),
              ElementsAre("param definition unknown - phenMeshGen_Tri::setParamValues",
                          "param value does not fit an integer - phenMeshGen_Tri::setParamValues - maxOrder = 3e9",
                          "param entries vector size is different from 3 - phenMeshGen_Tri::setParamValues",
                          "param entries vector is null - geomMeshGen_Tri::setParamValues"));
}

TEST_F(Generator, MeshesShapes) {
  // Both lambdas hold the corners by value, because the drawing happens later, in the loop, when
  // the list given here is long gone.
  const auto polygon = [](Corners corners) { return [=](Drawing& d) { d.surface(d.polygon(corners)); }; };
  const std::pair<const char*, std::function<void(Drawing&)>> shapes[] = {
      {"square", polygon(square)},
      {"clockwise square", polygon({square.rbegin(), square.rend()})},
      {"L", polygon({{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}})},
      {"comb",
       polygon(
           {{0, 0}, {5, 0}, {5, 9}, {4, 9}, {4, 1}, {3.9, 1}, {3.9, 7}, {2, 7}, {2, 1}, {1.9, 1}, {1.9, 8}, {0, 8}})},
      {"square with a reversed side",
       [](Drawing& d) {
         const EntityList sides = d.polygon(square);
         // Swaps the two ends of one side, which then runs against the loop. This has to come
         // before surface, which takes copies: a later change would not reach them.
         std::ranges::reverse(*sides[1]->children);
         d.surface(sides);
       }},
      {"two holes, and an island in one",
       [](Drawing& d) {
         // The two holes run opposite ways, the square counter-clockwise and the other clockwise,
         // so the direction of a loop must not decide what is a hole.
         d.surface(d.polygon({{-5, -5}, {15, -5}, {15, 9}, {-5, 9}}),
                   {d.polygon(square), d.polygon({{6, 0}, {6, 8}, {14, 8}, {7, 7}})});
         // Lies within the square hole, so going inwards the marking changes from outside to
         // inside, to outside and to inside again.
         d.surface(d.polygon({{1, 1}, {3, 1}, {2, 3}}));
       }},
      {"a hole filled by another surface",
       [](Drawing& d) {
         // The same curves serve as a hole and as an outline. Each surface gets its own copies, so
         // the rim is there twice at the same places.
         const EntityList rim = d.polygon(square);
         d.surface(d.polygon({{-5, -5}, {15, -5}, {0, 15}}), {rim});
         d.surface(rim);
       }},
      {"disc",
       [](Drawing& d) {
         auto *east = d.point({8, 3}), *west = d.point({-2, 3});
         // Centre (3, 3) and radius 5. Both arcs go from east to west, one over the top and one
         // under the bottom, so one of them runs against the loop.
         d.surface({d.arc(east, west, {3, 3}, 1), d.arc(east, west, {3, 3}, -1)});
       }},
      {"Bezier side",
       [](Drawing& d) {
         auto *a = d.point({0, 0}), *b = d.point({9, 0}), *c = d.point({4, -8});
         // The height of the curve is 3t(1 - t)(9 - 14t), which changes sign at t = 9/14: the side
         // bulges out of the surface first and into it afterwards.
         d.surface({d.bezier(a, {{3, 9}, {6, -5}}, b), d.segment(b, c), d.segment(c, a)});
       }},
      {"closed curves, one each way",
       [](Drawing& d) {
         auto *a = d.point({0, 0}), *b = d.point({0, -1});
         // A loop of a single curve whose two ends are one point. This one runs counter-clockwise,
         // the next one clockwise.
         d.surface({d.bezier(a, {{9, 9}, {-9, 9}}, a)});
         d.surface({d.bezier(b, {{9, -9}, {-9, -9}}, b)});
       }},
      {"two surfaces with a common side",
       [](Drawing& d) {
         const EntityList left = d.polygon(square);
         auto *low = left[1]->children->front(), *high = left[1]->children->back(), *tip = d.point({9, 1});
         d.surface(left);
         // Both loops follow left[1] from its front end to its back end, with the square on one
         // hand and this triangle on the other, so the common side needs an orientation for each
         // surface.
         d.surface({left[1], d.segment(high, tip), d.segment(tip, low)});
       }},
  };
  for (const auto& [name, draw] : shapes) {
    Drawing drawing;
    draw(drawing);
    // The drawing and the generator stay the same for the three steps, so each finer run has to
    // replace the samples and the mesh of the run before.
    for (const double step : {0.5, 0.25, 0.07}) {
      SCOPED_TRACE(Message() << name << ", step " << step);
      expectMeshes(drawing, step);
    }
  }
}

TEST_F(Generator, MeshesAwkwardPolygons) {
  // Each difficulty hangs on the exact corners, box and step. Only the finished mesh is checked,
  // so a changed number can lose the difficulty while the test still passes.
  const struct {
    const char* difficulty;
    Corners corners;
    double size;  // the box runs from -size to 2 * size
    double step;
  } cases[] = {
      {"swaps of swapped faces", {{8, 4}, {0, 3}, {2, 3}}, 10, 1},
      {"samples nearly in line", {{29, 2}, {47, 2}, {21, 4}, {30, 1}}, 100, 0.25},
      {"a walk through a vertex", {{.5, .6}, {.4, .1}, {.7, .4}}, 1, 1},
      {"edges that touch the end of a piece", {{91, 8}, {72, 9}, {5, 4}, {4, 4}, {93, 2}}, 100, 1},
      {"an edge that crosses either way", {{26, 0}, {42, 1}, {33, 0}, {56, 0}, {39, 2}, {41, 3}}, 100, 1},
  };
  for (const auto& [difficulty, corners, size, step] : cases) {
    SCOPED_TRACE(difficulty);
    Drawing drawing({-size, -size, 2 * size, 2 * size});
    drawing.surface(drawing.polygon(corners));
    expectMeshes(drawing, step);
  }
}

/// Random corners in a strip of the unit square, reordered until no two sides cross.
Corners randomPolygon(std::mt19937& random) {
  // About half of the polygons are squeezed to 0.03 of the height, which gives thin slivers and
  // sides that almost touch.
  const double height = random() % 2 ? 1 : 0.03;
  // From 3 to 16 corners.
  Corners corners(3 + random() % 14);
  // The generator yields 32 bits, so each factor lies in [0, 1). Braces fix the order of
  // evaluation, x before y, which keeps the polygons the same for a given seed.
  for (double2& corner : corners) corner = {random() * 0x1p-32, random() * 0x1p-32 * height};
  // The exchange reads the flag and clears it, so passes repeat until one finds no crossing.
  for (bool tangled = true; std::exchange(tangled, false);) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
      // Starting at i + 2 skips the neighbouring side. The first and the last side are still
      // compared, though they share corner 0: segmentsCross must not count a common end, or the
      // loop would never stop.
      for (std::size_t j = i + 2; j < corners.size(); ++j) {
        if (!segmentsCross(corners[i], corners[i + 1], corners[j], corners[(j + 1) % corners.size()])) continue;
        // Reversing corners i + 1 to j puts two uncrossed sides in place of the crossing ones. For
        // (0, 0), (1, 1), (1, 0), (0, 1), sides 0 and 2 cross, and reversing corners 1 to 2 yields
        // the unit square. Each such swap shortens the outline, so the untangling comes to an end.
        std::reverse(corners.begin() + i + 1, corners.begin() + j + 1);
        tangled = true;
      }
    }
  }
  return corners;
}

TEST_F(Generator, MeshesRandomPolygonsAtAnyScale) {
  // Scale and offset. At 1e-120 a product of four lengths underflows to zero, and at an offset of
  // 1e6 the coordinates lose about six of their digits. Tolerances that are not relative to the
  // size of the drawing would fail here.
  const std::pair<double, double> placements[] = {{1, 0}, {1e-7, 0}, {1e9, 0}, {1, 1e6}, {1e-120, 0}};
  const double steps[] = {2, 1, 0.25};
  std::mt19937 random(9);
  // Stops at the first failing trial, whose number the trace gives. Five placements and three
  // steps have no common factor, so the 150 trials meet each pairing ten times.
  for (int trial = 0; trial < 150 && !HasFailure(); ++trial) {
    SCOPED_TRACE(trial);
    const auto [scale, offset] = placements[trial % 5];
    Corners corners = randomPolygon(random);
    for (double2& corner : corners) corner = corner * scale + double2{offset, offset};
    // The box grows and moves with the polygon, whose corners lie in [0, 1) before scaling and so
    // stay clear of its sides. The steps are not scaled.
    Drawing drawing({offset - scale, offset - scale, offset + 2 * scale, offset + 2 * scale});
    drawing.surface(drawing.polygon(corners));
    expectMeshes(drawing, steps[trial % 3]);
  }
}

TEST_F(Generator, InsertionLeavesEveryCircleEmpty) {
  // A lattice is full of points in line and on one circle. The box runs from right to left.
  Corners points;
  // A lattice of 7 by 7 points from (1, 1) to (7, 7).
  for (int i = 0; i < 49; ++i) points.push_back({1.0 + i % 7, 1.0 + std::floor(i / 7.0)});
  std::mt19937 random(3);
  // Values in [0, 8), the extent of the box.
  for (int i = 0; i < 40; ++i) points.push_back({random() * 0x1p-29, random() * 0x1p-29});
  // Mixes lattice and scattered points. How a shuffle uses its random numbers is left to the
  // standard library, so the order may differ between platforms.
  std::ranges::shuffle(points, random);

  GeomMesh_Tri& mesh = startMesh({8, 0, 0, 8});
  for (const double2 point : points) ASSERT_EQ(generator.insertPoint(mesh.insertVertexWithNodalVls(point)), 1);
  // The loop below takes face numbers as consecutive indices, so the renumbering comes first.
  mesh.renumberAll();
  expectTiling(mesh);
  for (std::size_t face = 0; face < mesh.faceEdge.size(); ++face) {
    for (const double2 point : mesh.nodalVls) {
      const double2 spoke = point - mesh.circCents[face];
      // The slack is needed because the corners of a face lie on its own circle, and on the
      // lattice others do too: all four corners of a unit cell are 0.7071 from its middle. Only a
      // point clearly inside a circle fails.
      ASSERT_GT(std::hypot(spoke.x, spoke.y), mesh.circRadius[face] * (1 - 1e-9));
    }
  }
}

TEST_F(Generator, SamplesEvenlyButForADoubledLastPiece) {
  Drawing drawing;
  // Taken from the surface and not from the polygon, since the surface's own copies are what gets
  // meshed. The side runs along y = 0, so x alone gives the place of a sample.
  const GeomEntity& base = *drawing.surface(drawing.polygon({{0, 0}, {6, 0}, {0, 6}}))->children->front();
  // The last place before the end is left out each time. With 0.25 the pieces are 1 long, but 5 is
  // missing and the last piece goes from 4 to 6; with 1 they are 2 long and 4 is missing; with 1.5
  // only the middle, 3, would remain, and it goes too.
  const std::pair<double, std::vector<double>> cases[] = {{0.25, {0, 1, 2, 3, 4, 6}}, {1, {0, 2, 6}}, {1.5, {0, 6}}};
  for (const auto& [step, places] : cases) {
    ASSERT_EQ(generate(drawing, step), 1);
    std::vector<double> sampled;
    for (const double2 sample : lineMeshOf(base).nodalVls) sampled.push_back(sample.x);
    EXPECT_THAT(sampled, Pointwise(DoubleEq(), places));
  }
}

TEST_F(Generator, TracesItsStepsAndFlagsTheVertices) {
  Drawing drawing;
  drawing.surface(drawing.polygon({{0, 0}, {6, 0}, {0, 6}}));
  ASSERT_EQ(generate(drawing, 1), 1);
  constexpr int out = meshFlag::outside;
  // In order of insertion: four corners of the box, three corners of the triangle, then one sample
  // inside each of its sides.
  EXPECT_THAT(mesh().vertFlags, ElementsAre(out, out, out, out, 1, 1, 1, 2, 2, 2));
  EXPECT_EQ(generator.stage, 2);

  std::string steps;
  for (const std::string& line : output.takeLines()) {
    // Must come before the next test, which these lines would also pass, as they name
    // geomMeshGen_Tri. How many there are depends on the swaps needed.
    if (line.starts_with("recovering")) continue;
    if (line.find("geomMeshGen_Tri") != line.npos || line.starts_with("Edgeee") || line.starts_with("face-edge")) {
      // Cuts off the closing name of the method. A line without it is kept whole, because find
      // then returns npos.
      steps += line.substr(0, line.find(" - ge")) + '|';
    }
  }
  // Expected after the corners, after the curves and once more at the end.
  const std::string renumbering = "Edgeeeeeeeeeeeeee - GeomMesh_Tri::renumEdges|";
  EXPECT_EQ(
      steps,
      " entrando -----------geomMeshGen_Tri::generateInsert0D| saindo -----------geomMeshGen_Tri::generateInsert0D|" +
          renumbering +
          "face-edge:  | entrando -----------geomMeshGen_Tri::generateInsert1D|"
          "olha aqui AA|d0.first = 2 - d0.second = 0|olha aqui BB|"
          "olha aqui AA|d0.first = 4 - d0.second = 2|olha aqui BB|"
          "olha aqui AA|d0.first = 0 - d0.second = 4|olha aqui BB|"
          "entrando inside outside|passei por aqui|saindo inside outside|"
          " saindo -----------geomMeshGen_Tri::generateInsert1D|" +
          renumbering + "face-edge:  |entrando 2D|entrando 2D|saindo 2D|saindo 2D|" + renumbering);
}

TEST_F(Generator, RecoversAPieceByOneSwapAndThenFindsIt) {
  GeomMesh_Tri& mesh = startMesh({0, 0, 1, 1});
  // A curve sampled by hand: one piece between two opposite corners of the box. locGlbVerts ties
  // its vertices 0 and 1 to the vertices 1 and 3 of the mesh, which recoverBoundary needs in order
  // to search there.
  const auto line = std::make_shared<GeomMesh_Line>();
  for (const long corner : {1, 3}) line->insertVertexWithNodalVls(mesh.nodalVls[corner]);
  line->insertEdgeWithVertices({0, 1});
  line->locGlbVerts = {1, 3};
  GeomComponent curve;
  curve.ownGMesh = line;

  const auto step = [](std::string name, std::string details = "") {
    return "recovering " + name + " - geomMeshGen_Tri::recoverBoundary" + details;
  };
  ASSERT_EQ(generator.recoverBoundary(curve), 1);
  EXPECT_THAT(output.takeLines(),
              ElementsAre(step("AA"), step("BB"), step("CC", " - flg = 0 - ss = 2"), step("EE"),
                          step("FF", " - k = 0 - size = 1 - ss = 1"), step("FFAA", " - list size = 1"), step("HH"),
                          step("II"), step("GG"), step("DD")));
  // The box begins with five edges, four sides and the other diagonal, numbered 0 to 4. The edge
  // that the swap makes is therefore number 5.
  EXPECT_THAT(line->locGlbEdges, ElementsAre(5));
  EXPECT_EQ(mesh.edgeFlags[5], meshFlag::onCurve);
  // The edge now exists, so the second call finds it at once and takes the shorter path, without a
  // swap.
  ASSERT_EQ(generator.recoverBoundary(curve), 1);
  EXPECT_THAT(output.takeLines(), ElementsAre(step("AA"), step("BB"), step("CC", " - flg = 1 - ss = 3"), step("JJ"),
                                              step("KK"), step("DD")));
}

// A root without surfaces is a valid geometry, unlike a missing root, which is refused.
TEST_F(Generator, GivesTheBoxAloneForAnEmptyGeometry) {
  Drawing drawing;
  ASSERT_EQ(generate(drawing, 1), 1);
  EXPECT_EQ(mesh().nodalVls.size(), 4);
  expectTiling(mesh());
}

TEST_F(Generator, RefusesWhatItCannotMesh) {
  const auto with = [](Corners corners) { return [=](Drawing& d) { d.surface(d.polygon(corners)); }; };
  const auto nothing = [](Drawing&) {};
  // The cause must be among the last five lines and the verdict must be the very last. The point
  // (20, 5) lies on the side of the box, so a corner has to be strictly inside.
  const struct {
    std::function<void(Drawing&)> spoil;  // a drawing that has the square already
    double step;
    std::string cause;
    std::string verdict;
  } cases[] = {
      {[](Drawing& d) { d.graph.root = nullptr; }, 1, "geom graph root is null", "geom graph root is null"},
      {[](Drawing& d) { d.graph.box.reset(); }, 1, "bounding box from geom graph is null", "bounding box from"},
      {[](Drawing& d) { d.graph.box->x1 = -10; }, 1, "Face with negative id - A", "building bounding box mesh failed"},
      {[](Drawing& d) { d.surface({d.polygon(square)[0]}); }, 1, "boundary is not a closed", "boundary orientation"},
      {with({{5, 5}, {20, 5}, {5, 9}}), 1, "point (20, 5) is not inside the bounding box",
       "Generating and inserting 0D"},
      {with({{5, 5}, {9, 5}, {5, 99}}), 1, "point (5, 99) is not inside the bounding box",
       "Generating and inserting 0D"},
      {with({{4, 4}, {9, 5}, {5, 9}}), 1, "there is already a vertex at (4, 4)", "Generating and inserting 0D"},
      {nothing, 0, "maxSize_1D not set yet", "Generating and inserting 1D"},
      {nothing, std::nan(""), "maxSize_1D not set yet", "Generating and inserting 1D"},
      {nothing, 1e-300, "maxSize_1D is too small", "Generating and inserting 1D"},
      {with({{-5, -5}, {-4, -3.9}, {-4, -5}, {-5, -4.1}}), 1, "curves cross each other", "Generating and inserting 1D"},
      {with({{4, 3}, {9, 1}, {9, 5}}), 1, "swapping edges failed B",
       "Generating and inserting 1D"},  // a corner on a side
      {with({{1, 1}, {3, 1}, {2, 3}}), 1, "the outside lies on both sides", "Generating and inserting 1D"},
      {[](Drawing& d) {
         // Replaces the whole orientation map by one with a single entry. That the run then fails
         // on curve 5 shows that it works with the map it finds.
         d.graph.root->children->front()->chldrnOrient = {{{5, 2}}};
       },
       1, "curve orientation is missing - cvId = 5", "Generating and inserting 1D"},
  };
  for (const auto& [spoil, step, cause, verdict] : cases) {
    SCOPED_TRACE(cause);
    Drawing drawing;
    drawing.surface(drawing.polygon(square));
    // The first run must succeed, so that a mesh exists which the refused run has to take away.
    ASSERT_EQ(generate(drawing, 1), 1);
    spoil(drawing);
    EXPECT_EQ(generate(drawing, step), 0);
    EXPECT_EQ(generator.geomMesh, nullptr);
    const Lines lines = lastLines(5);
    EXPECT_THAT(lines, Contains(StartsWith(cause)));
    EXPECT_THAT(lines.back(), AllOf(StartsWith(verdict), EndsWith(" - geomMeshGen_Tri::generateMesh")));
  }
}

TEST_F(Generator, RefusesAStepThatComesTooEarly) {
  Drawing drawing;
  GeomEntity& surface = *drawing.surface(drawing.polygon(square));
  GeomEntity& side = *surface.children->front();
  // The call to be refused is evaluated as an argument, before the body, so its message is the
  // last line by the time lastLines reads it.
  const auto expectRefused = [&](int result, const char* line) {
    EXPECT_EQ(result, 0) << line;
    EXPECT_THAT(lastLines(1), ElementsAre(StartsWith(line)));
  };
  // Each block below supplies one more precondition, and the same steps then fail on the next one.
  // The order of the lines therefore matters.
  expectRefused(generator.generateMesh(), "geom graph is null");
  expectRefused(generator.generateInsert1D(), "geom graph root is null");
  expectRefused(generator.generateInsert2D(), "there is no GeomEntity to mesh");
  generator.geomGraph = &drawing.graph;
  expectRefused(generator.buildBoundingBox(), "There is no bounding box");
  expectRefused(generator.insertPoint(0), "vertex is nonexistent");
  expectRefused(generator._generateInsert1D(&side), "global mesh is null");
  expectRefused(generator.recoverBoundary(side), "globalMesh is null");
  expectRefused(generator.markInsideOutsideElems(), "there is no bounding box mesh");

  startMesh(*drawing.graph.box);
  expectRefused(generator.recoverBoundary(side), "curve has not been sampled");
  expectRefused(generator.markInsideOutsideElems(), "children orientation flag map is null");
  // Supplies the orientation map that was missing one line before, so the marking gets as far as
  // the missing samples.
  surface.orientBoundary();
  expectRefused(generator.markInsideOutsideElems(), "GeomMesh_Line is missing in boundary curve");
  generator.maxSize_1D = 1;
  expectRefused(generator._generateInsert1D(&side), "minSize_1D not set yet");
  generator.minSize_1D = 1;
  expectRefused(generator._generateInsert1D(&side), "retrieved 0D geom mesh is null I -");
  startMesh(*drawing.graph.box);
  // Samples one side without recovering it, on a fresh box. Sampling needs the corners inserted
  // first, hence the short-circuit.
  ASSERT_EQ(generator.generateInsert0D() && generator._generateInsert1D(&side), true);
  expectRefused(generator.markInsideOutsideElems(), "curve has not been recovered");
}

}  // namespace
}  // namespace trv
