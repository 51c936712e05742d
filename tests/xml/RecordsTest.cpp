/*
 * Checks, record by record, what the parser makes of the two descriptions. Before each test the
 * fixture reads the simulator and then the simulation, so a test starts with filled records. Whole
 * records are compared with FieldsAre, which goes by the order in which members are declared: a
 * member added or moved in a record has to be added or moved here too. The wildcards at the end
 * skip members such as the origins, which have a test of their own. The last tests read changed
 * texts with the same parser, to show what becomes of repeated ids and of earlier data.
 */
#include <gmock/gmock.h>

#include "Descriptions.h"

using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;
using Ids = std::vector<int>;
using Names = std::vector<std::string>;
using Indices = std::map<std::string, int>;
using Pairs = trv::NameValuePairs;
using trv::DataTriple;

namespace {

struct Records : DescriptionTest {
  // A fatal failure here keeps the test's body from running, so the bodies may use at and value
  // without checking first.
  void SetUp() override {
    ASSERT_EQ(readSimulator(), 1);
    ASSERT_EQ(readSimulation(), 1);
    ASSERT_THAT(lines, IsEmpty());
  }

  /// An origin in `file`, whose content is `text`: of the element that starts with `piece`.
  static auto readFrom(const std::string& file, const std::string& text, const std::string& piece) {
    // Takes the name between the bracket and the first blank, slash or closing bracket. For the
    // piece that lists Block 2 the blank is at index 6, so five characters from index 1 give
    // "Block".
    const std::string tag = piece.substr(1, piece.find_first_of(" />") - 1);
    return AllOf(Field(&xml::Origin::file, file), Field(&xml::Origin::line, lineOf(text, piece)),
                 Field(&xml::Origin::element, tag));
  }

  // Called for entities inside the simulation and in a file of their own. The records must be
  // equal, and only the origin may differ.
  void expectEntities(const std::string& file, const std::string& text) const {
    EXPECT_THAT(geometry.geomEntities.at(4).origin, readFrom(file, text, R"(<ge1D id="4")"));
    // Both dimensions are attributes of the geometry element, so they come from the simulation
    // even when the entities come from a file.
    EXPECT_EQ(geometry.spaceDim, 2);
    EXPECT_EQ(geometry.strutDim, 1);
    const auto none = IsEmpty();
    // The map is ordered by id and must hold exactly these five. Entity 2 lists its children as
    // external 4, 3, then internal 7, 8, then isolated 9, the reverse of the order of those lists
    // in the text, and its empty intChldrn remains as an empty second list. A ge0D has no typ,
    // which reads as -1.
    EXPECT_THAT(
        geometry.geomEntities,
        ElementsAre(Pair(1, FieldsAre(3, 2, 11, 8, 1, Ids{2}, none, Ids{2}, none, none, _)),
                    Pair(2, FieldsAre(2, 2, 12, 7, 2, Ids{4, 3, 7, 8, 9}, none, Ids{4, 3}, ElementsAre(Ids{7, 8}, none),
                                      ElementsAre(Ids{9}), _)),
                    Pair(3, FieldsAre(1, 2, 13, 1, 3, Ids{5, 6}, none, none, none, none, _)),
                    Pair(4, FieldsAre(1, 2, 14, 2, 4, none, Pairs{{"radius", "3e0"}}, none, none, none, _)),
                    Pair(5, FieldsAre(0, 2, 15, -1, 5, none, Pairs{{"x", "1e0"}, {"y", "2e0"}}, none, none, none, _))));
  }
};

TEST_F(Records, Kernel) {
  const XMLKernel& kernel = parser.kernel;
  EXPECT_EQ(kernel.id, 9);
  EXPECT_EQ(kernel.exposedDt, (Names{"t", "dt"}));
  EXPECT_EQ(kernel.requiredDt, (Names{"dt", "norm"}));
  // The kernel both requires dt, with index 7, and exposes it, with index 4. The index of the
  // exposed one is kept.
  EXPECT_EQ(kernel.krnlIndex, (Indices{{"t", 5}, {"dt", 4}, {"norm", 6}}));
  // Names and blocks are placed by localInd and localId: block 2 is written first but has localId
  // 1, so the order is 1, 2. A block without entries still has an empty list in both maps. Of the
  // two values that the simulation gives tEnd, the first is kept.
  EXPECT_THAT(kernel.krnlAlgth.value(),
              FieldsAre(3, 8, Pairs{{"tEnd", "1e0"}, {"dt0", "1e-1"}}, Names{"dt", "t"}, Ids{1, 2},
                        ElementsAre(Pair(1, Names{"norm"}), Pair(2, IsEmpty())),
                        ElementsAre(Pair(1, Ids{12, 11}), Pair(2, IsEmpty())), ElementsAre(Pair("tEnd", "5e0")), _, _));
  // Exposed names are gathered from the kernel, the blocks, the groups and the phenomena in turn.
  // The group exposes t again, so t is listed twice, at 0 and 4, but its index stays 0, and stress
  // gets 5.
  EXPECT_EQ(parser.systData.defs, (Names{"t", "dt", "norm", "error", "t", "stress"}));
  EXPECT_EQ(parser.systData.defIndex, (Indices{{"t", 0}, {"dt", 1}, {"norm", 2}, {"error", 3}, {"stress", 5}}));
}

TEST_F(Records, Blocks) {
  const XMLBlock& block = parser.blocks.at(1);
  EXPECT_TRUE(block.described);
  EXPECT_EQ(block.exposedDt, Names{"norm"});
  EXPECT_EQ(block.requiredDt, Names{"t"});
  EXPECT_EQ(block.blkIndex, (Indices{{"norm", 2}, {"t", 3}}));
  // Pointers compare by address, so this says that the block and the parser share the same group
  // objects.
  EXPECT_EQ(block.groups, parser.groups);
  EXPECT_EQ(block.glbSts, (Ids{31, 30}));
  // Here localGlobal has no localId, so the groups keep the document's order, 21 before 20, while
  // the names and tasks within group 20 are still placed by localInd.
  EXPECT_THAT(block.blkAlgths.at(11), FieldsAre(11, 4, Pairs{{"tol", "1e-6"}}, Names{"norm"}, Names{"t"}, Ids{21, 20},
                                                ElementsAre(Pair(20, Names{"error", "dt"}), Pair(21, IsEmpty())),
                                                ElementsAre(Pair(20, Ids{41, 40}), Pair(21, IsEmpty())),
                                                ElementsAre(Pair("tol", "1e-9")), _, _));
  // The kernel lists block 2, but no element describes it. It has a record with its id all the
  // same.
  EXPECT_EQ(parser.blocks.at(2).id, 2);
  EXPECT_FALSE(parser.blocks.at(2).described);
}

TEST_F(Records, Groups) {
  const XMLGroup& group = *parser.groups.at(20);
  EXPECT_EQ(group.id, 20);
  EXPECT_EQ(group.exposedDt, (Names{"error", "t"}));
  EXPECT_EQ(group.grpIndex, (Indices{{"error", 1}, {"t", 2}, {"dt", 3}}));
  EXPECT_EQ(group.phenomena, parser.phenomena);
  EXPECT_THAT(group.glbSts.at(30),
              FieldsAre(30, "u", 1, 2, ElementsAre(FieldsAre(60, 3, _)), ElementsAre(FieldsAre(61, 4, _)), _));
  // The second phenId, 50, is the id of the group's own gPhen and not that of a Phenomenon.
  EXPECT_THAT(group.groupTasks.at(40),
              FieldsAre(40, "step", ElementsAre(FieldsAre(60, 72, "first", _), FieldsAre(50, 70, "second", _))));
  EXPECT_FALSE(parser.groups.at(21)->gPhen);

  const XMLgPhen& gPhen = group.gPhen.value();
  EXPECT_EQ(std::tuple(gPhen.id, gPhen.code, gPhen.group), std::tuple(50, 2, &group));
  EXPECT_EQ(gPhen.requiredDt, Names{"norm"});
  EXPECT_THAT(gPhen.solvers, ElementsAre(Pair("cg", FieldsAre(1, 6, _))));
  EXPECT_THAT(gPhen.phenRequiredDt, ElementsAre(Pair(60, Names{"dt", "t"}), Pair(61, IsEmpty())));
  EXPECT_THAT(gPhen.execDefs, ElementsAre(Pair(70, "fill"), Pair(71, "idle")));
  // The lists below hold pointers to the forms in this map, so they are compared by address.
  XMLWeakForm* const zero = gPhen.weakForms.at(81);
  XMLWeakForm* const copy = gPhen.weakForms.at(80);
  EXPECT_THAT(*zero, FieldsAre(81, 5, "zero", 70, "yes", DataTriple{{"v", "dt", 1}}, IsEmpty(), IsEmpty(), _, _));
  // A form of a group without a ready attribute has an empty one. The execCode remains 70,
  // although the simulation names this form under 999.
  EXPECT_THAT(*copy, FieldsAre(80, 6, "copy", 70, "", IsEmpty(), DataTriple{{"a", "1e0", 0}}, IsEmpty(), _, _));
  EXPECT_THAT(gPhen.execWFs, ElementsAre(Pair(70, ElementsAre(zero, copy)), Pair(71, IsEmpty())));
  // Holds just the forms that the simulation names, under the simulator's code: form 81 is left
  // out, and 71 has no entry at all.
  EXPECT_THAT(gPhen.simExecWFs, ElementsAre(Pair(70, ElementsAre(copy))));
}

TEST_F(Records, Phenomena) {
  const XMLPhenomenon& solid = *parser.phenomena.at(60);
  EXPECT_TRUE(solid.described);
  EXPECT_EQ(solid.group, parser.groups.at(20).get());
  EXPECT_THAT(std::tuple(solid.id, solid.code, solid.def, solid.strutDim, solid.spaceDim, solid.masterGeomMesh),
              FieldsAre(60, 1, "solid", 2, 3, 6));
  EXPECT_EQ(solid.phnIndex, (Indices{{"stress", 8}, {"dt", 9}}));
  EXPECT_THAT(solid.phenParams.at("elastic"), FieldsAre(2, 3, "elastic", Pairs{{"E", "2e5"}}, _));
  // The simulation's value is kept beside the simulator's, 3e5 here and 2e5 above, and is found by
  // the id of the phenParam instead of its def.
  EXPECT_EQ(solid.phenParamData.value().at(2), (Pairs{{"E", "3e5"}}));
  EXPECT_THAT(solid.vectorFields.at(3), FieldsAre(3, 30, 1, 6, 4, _));
  EXPECT_THAT(solid.phenMeshes.at(4), FieldsAre(4, 5, 6, 7, 8, _));
  EXPECT_THAT(solid.geomMeshes.at(6), FieldsAre(6, 9, _));
  EXPECT_THAT(solid.phenMeshGenerators.at(5), FieldsAre(5, 1, Pairs{{"maxOrder", "2e0"}}, _, _));
  EXPECT_THAT(solid.geomMeshGenerator.value(), FieldsAre(9, 1, 2, 3, Pairs{{"geomTol", "1e-3"}}, _, _));
  EXPECT_THAT(solid.integMethd.value(), FieldsAre(4, 5, _));

  XMLWeakForm* const parent = solid.weakForms.at(90);
  XMLWeakForm* const unnamed = solid.weakForms.at(91);
  XMLWeakForm* const child = solid.weakForms.at(92);
  const DataTriple data{{"u", "3e0", 0}};
  // The simulator says that form 90 is not ready. Being named in the simulation makes it "yes",
  // while form 91, which is not named, stays at "no".
  EXPECT_THAT(*parent,
              FieldsAre(90, 7, "strain", 72, "yes", data, DataTriple{{"k", "t", 1}}, ElementsAre(child), _, _));
  // A new form takes its code, execCode and data from its parent, and only its id, def and simData
  // from its own element.
  EXPECT_THAT(*child, FieldsAre(92, 7, "child", 72, "yes", data, DataTriple{{"k", "4e0", 0}}, IsEmpty(), _, _));
  EXPECT_EQ(unnamed->ready, "no");
  // The child is reached through its parent and the map, and is not listed here.
  EXPECT_THAT(solid.execWFs, ElementsAre(Pair(72, ElementsAre(parent, unnamed))));

  const XMLPhenomenon& listed = *parser.phenomena.at(61);
  EXPECT_FALSE(listed.described || listed.phenParamData || listed.geomGraph);
}

TEST_F(Records, GraphsAndSharing) {
  const auto box = FieldsAre("1e0", "2e0", "3e0", "4e0");
  const auto graph = FieldsAre(7, Ids{2, 1}, box, _);
  EXPECT_THAT(parser.phenomena.at(60)->geomGraph.value(), graph);
  // Keyed by the phenomenon, 60, and not by the graph's own id, 7.
  EXPECT_THAT(geometry.geomGraphs, ElementsAre(Pair(60, graph)));
  EXPECT_THAT(geometry.boundingBoxes, ElementsAre(Pair(60, box)));
  EXPECT_THAT(parser.phenomena.at(60)->geomMeshShring, ElementsAre(Pair(61, Ids{4, 3})));
  // Maps a phenomenon and an entity to the phenomena that share it. Only 60 declares the sharing,
  // yet two entities give four entries, because each is also entered from the side of 61.
  const decltype(geometry.geomMeshShring) bothWays{{{60, 3}, {61}}, {{60, 4}, {61}}, {{61, 3}, {60}}, {{61, 4}, {60}}};
  EXPECT_EQ(geometry.geomMeshShring, bothWays);
}

TEST_F(Records, GeometryInlineAndByFile) {
  expectEntities("Simulation.xml", simulationText);
  const std::string file = "<GeomSim>" + entitiesText + "</GeomSim>";
  directory.write("Geometry.xml", file);
  ASSERT_EQ(readSimulation(replaced(replaced(simulationText, entitiesText, ""), R"(ifFile="no")", "")), 1);
  expectEntities("Geometry.xml", file);
}

TEST_F(Records, KnowTheElementsThatTheyWereReadFrom) {
  const auto simulator = [](const std::string& piece) { return readFrom("Simulator.xml", simulatorText, piece); };
  const auto simulation = [](const std::string& piece) { return readFrom("Simulation.xml", simulationText, piece); };
  EXPECT_THAT(parser.kernel.krnlAlgth->origin, simulator(R"(<KernelAlgth id="3")"));
  EXPECT_THAT(parser.kernel.krnlAlgth->simOrigin, simulation("<KernelAlgth>"));
  EXPECT_THAT(parser.blocks.at(2).origin, simulator(R"(<Block id="2"/>)"));  // listed, never described
  EXPECT_THAT(parser.blocks.at(1).blkAlgths.at(11).simOrigin, simulation(R"(<blkAlgth id="11">)"));
  EXPECT_THAT(parser.groups.at(21)->origin, simulator(R"(<Group id="21"/>)"));

  const XMLGroup& group = *parser.groups.at(20);
  EXPECT_THAT(group.glbSts.at(30).coupled.at(0).origin, simulator(R"(<coupled phnId="61")"));
  EXPECT_THAT(group.groupTasks.at(40).grpTskDt.at(1).origin, simulator(R"(<grpTskDt phenId="50")"));
  EXPECT_THAT(group.gPhen->solvers.at("cg").origin, simulator(R"(<solver id="1")"));
  EXPECT_THAT(group.gPhen->weakForms.at(80)->origin, simulator(R"(<WeakForm id="80")"));
  EXPECT_THAT(group.gPhen->weakForms.at(80)->simOrigin, simulation(R"(<WeakForm id="80">)"));

  const XMLPhenomenon& solid = *parser.phenomena.at(60);
  // The gPhen lists this phenomenon earlier in the text. The origin is that of the describing
  // element, which the code attribute tells apart.
  EXPECT_THAT(solid.origin, simulator(R"(<Phenomenon id="60" code="1")"));
  EXPECT_THAT(solid.simOrigin, simulation(R"(<Phenomenon id="60">)"));
  EXPECT_THAT(parser.phenomena.at(61)->origin, simulator(R"(<Phenomenon id="61"/>)"));
  EXPECT_THAT(solid.phenParams.at("elastic").origin, simulator(R"(<phenParam id="2")"));
  // The element that supplies the data need not have the same tag as the one that described the
  // record.
  EXPECT_THAT(solid.phenMeshGenerators.at(5).simOrigin, simulation(R"(<phenMeshGenData id="5">)"));
  // Form 92 exists only through the simulation, so even its plain origin lies there.
  EXPECT_THAT(solid.weakForms.at(92)->origin, simulation(R"(<newWeakForm newId="92")"));
  EXPECT_THAT(solid.geomGraph->origin, simulation(R"(<geomGraph id="7">)"));
}

TEST_F(Records, MapsKeepTheFirstEntryAndPositionsTheLast) {
  // Forms 90 and 91 now share an id. The map keeps the first, but the list of its WFexec still
  // holds both.
  std::string simulator = replaced(simulatorText, R"(<WeakForm id="91")", R"(<WeakForm id="90")");
  // Both entries now claim position 1. The later one, 12, replaces 11, and position 0, which
  // nothing fills, holds 0.
  simulator = replaced(simulator, R"(localInd="0" indInBlk="12")", R"(localInd="1" indInBlk="12")");
  simulator = replaced(simulator, "<masterGeomMesh", R"(<geomMesh id="6" geomMeshGenId="0"/><masterGeomMesh)");
  // Block 2 lists group 20 after its description has been read. Block 1 keeps the group with its
  // gPhen, while block 2 gets a record without one.
  simulator = replaced(simulator, "</Simulator>", R"(<Block id="2"><blkSystDt/><Group id="20"/></Block></Simulator>)");
  ASSERT_EQ(readSimulator(simulator), 1);
  // The ge0D stands before the ge2D of the same id in the text, and yet the ge2D is kept, so
  // between kinds the document's order does not decide.
  ASSERT_EQ(readSimulation(replaced(simulationText, R"(<ge0D id="5")", R"(<ge0D id="2")")), 1);

  const XMLPhenomenon& solid = *parser.phenomena.at(60);
  EXPECT_EQ(solid.weakForms.at(90)->def, "strain");
  EXPECT_EQ(solid.execWFs.at(72).at(1)->def, "unnamed");
  EXPECT_EQ(solid.geomMeshes.at(6).geomMeshGenId, 9);
  EXPECT_EQ(geometry.geomEntities.at(2).structDim, 2);
  EXPECT_TRUE(parser.blocks.at(1).groups.at(20)->gPhen);
  EXPECT_FALSE(parser.blocks.at(2).groups.at(20)->gPhen);
  EXPECT_EQ(parser.kernel.krnlAlgth->blkAlgthVec.at(1), (Ids{0, 12}));
}

TEST_F(Records, AGroupFormNamedAgainIsListedOnceWithItsLastData) {
  // Names group 20 twice more. The first time adds form 81 and gives form 80 other data; the
  // second has an empty gPhen, which must not clear what came before.
  const std::string again = R"(<Group id="20"><gPhen><WFexec>
    <WeakForm id="81"><wfParam flag="0"/></WeakForm> <WeakForm id="80"><wfParam def="b" value="t" flag="1"/></WeakForm>
    </WFexec></gPhen></Group> <Group id="20"><gPhen/></Group> </Simulation>)";
  ASSERT_EQ(readSimulation(replaced(simulationText, "</Simulation>", again)), 1);
  const XMLgPhen& gPhen = *parser.groups.at(20)->gPhen;
  // Forms stand in the order in which they were first named, so 80 comes before 81.
  EXPECT_THAT(gPhen.simExecWFs, ElementsAre(Pair(70, ElementsAre(gPhen.weakForms.at(80), gPhen.weakForms.at(81)))));
  EXPECT_EQ(gPhen.weakForms.at(80)->simData, (DataTriple{{"b", "t", 1}}));
}

TEST_F(Records, ReadingAgainLeavesNothingStale) {
  // Cuts the text before its Block, which leaves the geometry and the kernel. What the first
  // reading gave the blocks, groups and phenomena must go, form 92 included.
  ASSERT_EQ(readSimulation(simulationText.substr(0, simulationText.find("<Block")) + "</Simulation>"), 1);
  EXPECT_THAT(parser.blocks.at(1).blkAlgths.at(11).simAlgthPar, IsEmpty());
  EXPECT_THAT(parser.phenomena.at(60)->weakForms, ElementsAre(Key(90), Key(91)));
  EXPECT_THAT(geometry.geomGraphs, IsEmpty());

  // The least that is accepted here, under a root of another name. Reading a simulator also
  // empties the shared geometry, even before a simulation follows.
  ASSERT_EQ(readSimulator(R"(<S><Kernel id="1"><krnlSystData/><KernelAlgth id="1" code="0"/></Kernel></S>)"), 1);
  EXPECT_TRUE(parser.systData.defs.empty() && parser.blocks.empty() && parser.groups.empty() &&
              parser.phenomena.empty() && geometry.geomEntities.empty());
}

}  // namespace
