/*
 * Builds a small model from two XML texts, first a simulator description and then its simulation
 * data, and checks the result: the registries and fields, the calls made on the weak forms, or the
 * refusal with its messages. A test replaces pieces of the correct texts, writes them to a scratch
 * directory and hands the file name to KernelBuilder. The factory is told to make a Probe for form
 * code 90, and the probes note their calls in one shared list. Simulation data can only be given
 * to a simulator that was built before, and the tests run the kernel after both builds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builders/SmallModel.h"
#include "parallel/H_Node.h"
#include "support/Print.h"
#include "support/Util.h"
#include "testing/FreshModel.h"
#include "testing/Output.h"
#include "testing/ScratchDirectory.h"

namespace trv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// Shared by all probes because the factory creates them deep inside the builders, where a test has
// no handle on them. write() and run() clear it, so it holds the calls since the last build or
// run.
Lines calls;

/// Notes what is done to it in `calls`. Data that reads "bad" or "unlinkable" makes it fail.
struct Probe final : WeakForm {
  // Keeps the triple for linkCoupledData(), which looks at it again. A form without wfData is
  // accepted, since the emptiness check comes before the access to entry 0. This call is not noted
  // in `calls`.
  int buildWeakFormObject(const DataTriple& triple) override {
    data = triple;
    return triple.empty() || triple[0].data != "bad";
  }
  // The call is noted before the result is known, so a refused link shows up in `calls` too.
  // Either source can refuse: `data` makes the link fail while the simulator is built,
  // `simulationData` while the simulation data is read.
  int linkCoupledData() override {
    calls.push_back(concat("link ", def, " ", phenId));
    return simulationData != "unlinkable" && (data.empty() || data[0].data != "unlinkable");
  }
  // Needs at least one entry, as at(0) throws std::out_of_range on an empty triple. The value is
  // stored and noted before "bad" is refused.
  int setSimulationData(const DataTriple& triple) override {
    simulationData = triple.at(0).data;
    calls.push_back(concat("give ", def, " ", phenId, " ", simulationData));
    return simulationData != "bad";
  }
  // Reads both back pointers, so `phen` and `gPhen` must be set by the time the kernel runs. For a
  // form of the group level the two ids are the same, as in "run sum 1 of 100 in 100".
  int computeWF() override {
    calls.push_back(concat("run ", def, " ", phenId, " of ", phen->Id, " in ", gPhen->Id, " ready ", ready));
    return 1;
  }

  // Stays empty until setSimulationData() is called, so a link during the simulator build is
  // decided by `data` alone.
  std::string simulationData;
};

// One textual replacement in an XML text. It works on the characters, not on elements, so `from`
// has to contain enough of its surroundings to hit the intended place, as "id='8' code='0'" does.
struct Edit {
  std::string from;
  std::string to;
};

// One row of a table of faults: the edits that spoil a correct text, and the two reports expected
// for it. `lines` must not be empty, because its first entry labels the row in a failure message.
struct Fault {
  std::vector<Edit> edits;
  Lines lines;        ///< Printed one after another.
  std::string where;  ///< The last line on standard error: what the author got wrong, and where.
};

// Gives each test the two small texts, captured output streams and direct access to the registries
// of the builders. The builds return 1 when they succeed and 0 when they refuse.
class Builders : public testing::Test {
 protected:
  // Registers Probe under code 90 for group-level phenomena of code 0 and for phenomena of types 1
  // and 3, the ones that the small model uses. This has to happen before a build, which looks the
  // codes up. Code 91 stays unregistered, and a row of the simulator faults relies on that.
  Builders() {
    componentFactory& factory = componentFactory::getInstance();
    factory.groupForms[0][90] = factory.phenomenonForms[1][90] = factory.phenomenonForms[3][90] = WeakForm::make<Probe>;
  }

  // The bare file name matters: the expected messages start with "Simulator.xml, line ".
  int buildSimulator(const std::vector<Edit>& edits = {}) {
    write("Simulator.xml", smallSimulator, edits);
    return builder.buildKernel("Simulator.xml");
  }

  // Needs a successful buildSimulator() first; without a kernel algorithm the builder refuses with
  // "there is no kernel algorithm yet". It clears `calls`, so the links of the simulator build are
  // no longer in the list afterwards.
  int buildSimulation(const std::vector<Edit>& edits = {}) {
    write("Simulation.xml", smallSimulation, edits);
    return builder.buildSimulationData("Simulation.xml");
  }

  // Takes `text` by value, so the shared correct text stays as it is for the next row or test.
  // Emptying the call list and both captures here makes the later expectations speak of the coming
  // build alone.
  void write(const std::string& fileName, std::string text, const std::vector<Edit>& edits) {
    // The edits are applied in order, each to the result of the one before, so a later `from` must
    // match the text as already changed.
    for (const auto& [from, to] : edits) text = replaced(text, from, to);
    directory.write(fileName, text);
    calls.clear();
    output.take();
    errors.take();
  }

  /// The last line on standard error since the last build.
  std::string lastError() {
    // Taking the lines empties the capture, so a second call without a new build returns an empty
    // string.
    const Lines lines = errors.takeLines();
    return lines.empty() ? "" : lines.back();
  }

  /// Runs the kernel on this process alone.
  int run() {
    // Drops the calls of the build, so that the list holds just the "run" lines.
    calls.clear();
    builder.getKernel()->krnlNode = &node;
    builder.getKernel()->setFlag(1);
    // Blocks, groups, phenomena and group-level phenomena all share the one node of the fixture.
    // They are given it before execKernel(), and it lives as long as the test.
    for (const auto& [id, block] : blocks) block->blkNode = &node;
    for (const auto& [id, group] : groups) group->setGroupNode(&node);
    for (const auto& [id, phenomenon] : phenomena) phenomenon->phenNode = &node;
    for (const auto& [id, gPhen] : gPhens) gPhen->phenNode = &node;
    return builder.getKernel()->execKernel(0);
  }

  /// The lines stand together in the output.
  void expectLines(const Lines& lines) {
    // The line break in front of both texts makes the match start at the beginning of a line, and
    // the one after each line makes it end there. For {"b"} the search is for "\nb\n", which is
    // found in "\na\nb\n" but not in "\nab\n". Taking the output empties it, so a second call sees
    // only what is printed later.
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    EXPECT_THAT('\n' + output.take(), testing::HasSubstr('\n' + text));
  }

  /// Follows every pointer of the registries and the fields; the sanitizers see one that dangles.
  void expectNothingDangles() {
    // Comparing the id with the key also forces a read through the raw pointer, which is what lets
    // a sanitizer notice a destroyed object.
    for (const auto& [id, group] : groups) EXPECT_EQ(group->Id, id);
    for (const auto& [id, gPhen] : gPhens) EXPECT_EQ(gPhen->Id, id);
    for (const auto& [id, phenomenon] : phenomena) {
      EXPECT_EQ(phenomenon->Id, id);
      // A form must point back to the phenomenon that lists it, not to one from an earlier build.
      for (const auto& [formId, form] : phenomenon->wfMap) EXPECT_EQ(form->phen, phenomenon);
      // The map is null, not empty, for a phenomenon without vector fields, such as Phenomenon 4.
      if (!phenomenon->vfMap) continue;
      for (const auto& [fieldId, field] : *phenomenon->vfMap) {
        // A field outside any global field has a null `gvf`. Otherwise the pointer must be the
        // very object that the group-level phenomenon returns for that id, so a stale pointer to
        // an equal field fails as well.
        EXPECT_TRUE(!field.gvf || field.gvf == phenomenon->gPhen->findField(field.gvf->id));
      }
    }
  }

  // Declared first, so it is constructed before the other members and destroyed after them.
  FreshModel model;
  ScratchDirectory directory;
  CapturedOutput output;
  // A refusal is reported twice: the trace through the builders goes to `output`, and the sentence
  // that names the place in the XML goes to standard error.
  CapturedOutput errors{std::cerr};
  H_Node node;
  KernelBuilder& builder = KernelBuilder::getInstance();
  Blocks& blocks = BlockBuilder::getInstance().blockMap;
  // This map and the two below hold raw pointers and own nothing. The Group that `groups` points
  // to owns its gPhen, for instance, and `gPhens` lists the same object.
  std::map<int, Group_Pp*>& groups = GroupBuilder::getInstance().allGroups;
  std::map<int, Phenomenon_Pp*>& phenomena = PhenomenonBuilder::getInstance().allPhens;
  std::map<int, gPhenomenon_P*>& gPhens = PhenomenonBuilder::getInstance().allGPhens;
};

// Follows the model from the description to a run. The probes make the order visible in which
// forms are linked, given their data and executed.
TEST_F(Builders, BuildAModelThatRunsAsDescribed) {
  ASSERT_EQ(buildSimulator(), 1) << output.take();
  // The message after ASSERT_EQ is evaluated only on failure, so the output is still there to be
  // checked: a good description prints nothing.
  EXPECT_THAT(output.takeLines(), IsEmpty());
  // Forms 33 and 34 are missing here, since they come into being with the simulation data.
  EXPECT_THAT(calls, ElementsAre("link load 31", "link stiffness 32", "link print 41"));
  EXPECT_EQ(builder.getKernel()->getId(), 7);

  ASSERT_EQ(buildSimulation(), 1) << output.take();
  // A child form is given its data and linked at once, before the next child has its turn. The
  // children keep the order of the file, 34 before 33, and not that of their ids.
  EXPECT_THAT(calls, ElementsAre("give sum 1 forSum", "give stiffness 32 forParent", "give stiffness 34 forElder",
                                 "link stiffness 34", "give stiffness 33 forYounger", "link stiffness 33"));

  // Both algorithms with parameters refuse those of the simulator description.
  ASSERT_EQ(run(), 1) << output.take();
  // The parent 32 runs first, then its children in file order, and form 31 after them in spite of
  // its lower id. The forms of the group level follow those of its phenomenon, and Group 20 comes
  // after Group 10. A form that is not ready is called all the same.
  EXPECT_THAT(calls, ElementsAre("run stiffness 32 of 3 in 100 ready yes", "run stiffness 34 of 3 in 100 ready yes",
                                 "run stiffness 33 of 3 in 100 ready yes", "run load 31 of 3 in 100 ready yes",
                                 "run sum 1 of 100 in 100 ready yes", "run idle 2 of 100 in 100 ready no",
                                 "run print 41 of 4 in 200 ready yes"));
  // t, dt, a, b, c, g: a slot a name, though t and dt are exposed twice.
  EXPECT_THAT(SystData::getInstance().getSystDataD(), ElementsAre(1e5, 5e3, 1e4, 1e4, 1e5, 1e4));
}

// Checks what belongs to Group 10: the names of its system data, its solver, and one matrix with
// its owners and coupled fields.
TEST_F(Builders, FillAGroupAndItsGlobalFields) {
  ASSERT_EQ(buildSimulator(), 1);
  const gPhenomenon_P& gPhen = *groups.at(10)->gPhen;
  EXPECT_THAT(gPhen.expDefs, ElementsAre("g"));
  // gPhenomenon_P has a `reqDefs` of its own that hides the one of its base class Phenomenon. The
  // two lists differ, "b" here and "a" in the base, so the qualified name on the next line is
  // essential.
  EXPECT_THAT(gPhen.reqDefs, ElementsAre("b"));
  EXPECT_THAT(gPhen.Phenomenon::reqDefs, ElementsAre("a"));
  // The description of this gPhen also has a solver "second" with id 1. A single entry remains,
  // with key 0, and it is "first" with id 2.
  ASSERT_THAT(gPhen.solvers, ElementsAre(Key(0)));
  EXPECT_EQ(gPhen.solvers.at(0)->name, "first");
  EXPECT_EQ(gPhen.solvers.at(0)->id, 2);

  ASSERT_THAT(gPhen.mtrxIds, ElementsAre(0));
  gVectorField& matrix = *gPhen.findField(0);
  ASSERT_EQ(matrix.setAllPhenPos(), 1);
  // The positions are running sums that start at 0. The owners take 3 * 2 = 6 and 4 places, which
  // gives 0, 6 and 10; the coupled field takes 5, which gives 0 and 5.
  EXPECT_THAT(matrix.getOwners().phenPos, ElementsAre(0, 3 * 2, 3 * 2 + 4));
  EXPECT_THAT(matrix.getCoupled().phenPos, ElementsAre(0, 5));
  const auto& fields = *phenomena.at(3)->vfMap;
  EXPECT_EQ(fields.at(0).gvf, &matrix);
  EXPECT_EQ(fields.at(0).gvfIndex, 1);
  // Field 2 is merely coupled to the matrix. Coupling does not attach a field, so its `gvf` stays
  // null.
  EXPECT_EQ(fields.at(2).gvf, nullptr);
}

// Needs both builds, because the values of Phenomenon 3 come from both files: "nu" from the
// simulator description and "E" from the simulation data.
TEST_F(Builders, FillAPhenomenon) {
  ASSERT_TRUE(buildSimulator() && buildSimulation());
  const Phenomenon& solid = *phenomena.at(3);
  EXPECT_EQ(std::tie(solid.code, solid.def, solid.strutDim, solid.spaceDim, solid.masterGeomMesh),
            std::make_tuple(1, "solid", 2, 3, 3));
  EXPECT_EQ(solid.paramMap.at(8)->getParFromDef("E"), 2000.0);
  EXPECT_DOUBLE_EQ(solid.paramMap.at(8)->getParFromDef("nu"), 0.3);
  // The map of forms includes the children 33 and 34, whereas `execCodeDefs` has entries for the
  // two forms of the description alone.
  EXPECT_THAT(solid.wfMap, ElementsAre(Key(31), Key(32), Key(33), Key(34)));
  EXPECT_THAT(solid.execCodeDefs, ElementsAre(Key(31), Key(32)));
  EXPECT_THAT(solid.meshSharing.at(4), ElementsAre(1));

  const PhenMesh& mesh = *solid.phenMeshMap->at(1);
  // The mesh must refer to the object that the phenomenon owns, not to an equal copy.
  ASSERT_EQ(mesh.geomMesh, solid.geomMeshMap->at(3).get());
  // The six values are all different, so two fields that were filled the wrong way round cannot
  // pass unnoticed.
  EXPECT_EQ(std::tie(mesh.id, mesh.genId, mesh.geomMesh->id, mesh.shapeFuncCode, mesh.maxOrder, mesh.geomMesh->genId),
            std::make_tuple(1, 2, 3, 4, 5, 6));
  const GeomMeshGenerator& generator = *solid.geomMeshGen;
  EXPECT_EQ(std::tie(generator.id, generator.code, generator.shapeFuncCode, generator.maxOrder),
            std::make_tuple(6, 0, 7, 8));
  // The cast to a reference throws std::bad_cast if the generator is of another class, so this
  // line checks the type made for code 1 as well as the order.
  EXPECT_EQ(dynamic_cast<const phenMeshGen_Tri&>(*solid.phenMeshGenMap->at(2)).maxOrder, 4);

  const Phenomenon& recorder = *phenomena.at(4);
  // Phenomenon 4 has no fields or meshes, and its maps are null in that case. Code that walks them
  // has to test the pointer first.
  EXPECT_FALSE(recorder.vfMap || recorder.geomMeshMap || recorder.phenMeshMap);
}

TEST_F(Builders, ServeEveryFormThatSharesAnId) {
  // The edits give load the id of stiffness, 32, and the second form of the group level the id of
  // the first, 1.
  ASSERT_EQ(buildSimulator({{"id='31'", "id='32'"}, {"id='2' code='90'", "id='1' code='90'"}}), 1);
  // Both forms 32 are linked, although a map with one form per id can hold just one of them.
  EXPECT_THAT(calls, ElementsAre("link stiffness 32", "link load 32", "link print 41"));

  // The data is for the first form 1 in the file, which is not the first by execution code.
  ASSERT_EQ(buildSimulation({{"newId='34'", "newId='32'"}}), 1);
  EXPECT_THAT(calls, Contains("give sum 1 forSum"));
  // The four forms are load, stiffness and the two children; three of them now have id 32. The set
  // keeps them all, while `wfMap` leads to the one at the front.
  EXPECT_EQ(phenomena.at(3)->execCodeSets.at(0).size(), 4u);
  EXPECT_EQ(phenomena.at(3)->wfMap.at(32), phenomena.at(3)->execCodeSets.at(0).front());
}

// The second gPhen takes id 100, and the task of Group 20 is changed to name that id. The build
// reports the clash and still succeeds, the registry keeps the gPhen of Group 10, and the run is
// refused instead of executing that one in the place of the other.
TEST_F(Builders, AGroupLevelPhenomenonWhoseIdIsTakenIsReportedAndNeverRunsAsTheOther) {
  const Edit sameId{"gPhen id='200'", "gPhen id='100'"};
  ASSERT_EQ(buildSimulator({sameId, {"phenId='4' execCode='0'", "phenId='100' execCode='6'"}}), 1);
  expectLines(
      {"gPhen id is taken by another Group, so this gPhen cannot run - GroupBuilder::buildGroupsSet - grpId = 20 - gPhenId = 100"});
  EXPECT_EQ(gPhens.at(100), groups.at(10)->gPhen.get());
  ASSERT_EQ(buildSimulation(), 1);
  EXPECT_EQ(run(), 0);
}

// Each row spoils one correct description. The replacements contain no line breaks, so the line
// numbers in the messages are those of the unchanged text; a line added to the small simulator
// would shift them.
TEST_F(Builders, RefuseAFaultySimulator) {
  // clang-format off
  const Fault faults[] = {
      {{{"<Block id='2'>", "<Block id='9'>"}}, {"getting simulator data failed - KernelBuilder::buildKernel"},
       "Simulator.xml, line 35: Block id 9 is not listed by the Kernel"},
      {{{"KernelAlgth id='0' code='0'", "KernelAlgth id='0' code='2'"}},
       {"Building of kernelAlgth failed - KernelBuilder::instantiateKernelAlgth - kalgCd = 2",
        "Kernel algth building failed - KernelBuilder::buildKernel"},
       "Simulator.xml, line 7: KernelAlgth id 0 has code 2, which no kernel algorithm has"},
      {{{"localInd='0' def='t'", "localInd='0' def='z'"}}, {"exp algth syst data not found - KernelBuilder::buildKernel"},
       R"(Simulator.xml, line 7: KernelAlgth id 0 writes system data "z" (localGlobalExposedDt), which no level exposes)"},
      {{{"localInd='0' def='c'", "localInd='0' def='z'"}}, {"req algth syst data not found - KernelBuilder::buildKernel"},
       R"(Simulator.xml, line 7: KernelAlgth id 0 reads system data "z" from Block 2 (localGlobalRequiredDt), which no level exposes)"},
      {{{"blkId='2'", "blkId='9'"}}, {"Block not found - KernelBuilder::buildKernel - blkId = 9"},
       "Simulator.xml, line 7: KernelAlgth id 0 names Block 9 in a localGlobal, which the Kernel does not list"},

      {{{"<Block id='1'/>", "<Block id='1'/><Block id='9'/>"}},
       {"Block is listed but never described - BlockBuilder::buildBlocks - blkId = 9",
        "xmlGroups is null - BlockBuilder::buildBlocks", "Building Blocks failed - KernelBuilder::buildKernel"},
       "Simulator.xml, line 6: Block id 9 is listed by the Kernel, and no Block element describes it"},
      {{{"id='13' code='9'", "id='13' code='10'"}},
       {"Block algorithm building returned NULL - BlockBuilder::buildAlgth",
        "Block algth building failed = 2 - BlockBuilder::buildBlocks"},
       "Simulator.xml, line 38: blkAlgth id 13 has code 10, which no block algorithm has"},
      {{{"def='b' localInd", "def='z' localInd"}}, {"exp algth syst data not found - KernelBuilder::buildAlgth"},
       R"(Simulator.xml, line 26: blkAlgth id 12 writes system data "z" (localGlobalExposedDt), which no level exposes)"},
      {{{"def='dt' localInd", "def='z' localInd"}}, {"reqNot algth syst data not found - KernelBuilder::buildAlgth"},
       R"(Simulator.xml, line 26: blkAlgth id 12 reads system data "z" (localGlobalRequiredDt), which no level exposes)"},
      {{{"def='g' localInd='0'/>", "def='g' localInd='0'/><localGlobalRequiredDt def='z' localInd='1'/>"}},
       {"blkGrp reqDt not found - KernelBuilder::buildAlgth - GrpId = 10 - data def = z"},
       R"(Simulator.xml, line 26: blkAlgth id 12 reads system data "z" from Group 10 (localGlobalRequiredDt), which no level exposes)"},
      {{{"grpId='20'", "grpId='10'"}}, {"Group not found - BlockBuilder::buildBlocks - grpId = 10"},
       "Simulator.xml, line 38: blkAlgth id 13 names Group 10 in a localGlobal, which Block 2 does not list"},

      {{{"<Group id='20'/>", "<Group id='20'/><Group id='30'/>"}},
       {"Group is listed but never described - GroupBuilder::buildGroupsSet - grpId = 30",
        "Building of Groups failed - BlockBuilder::buildBlocks"},
       "Simulator.xml, line 37: Group id 30 is listed, and no Group element describes it"},
      {{{"<Group id='20'/>", "<Group id='20'/><Group id='10'/>"}},
       {"Group is listed by two Block elements - GroupBuilder::buildGroupsSet - grpId = 10"},
       "Simulator.xml, line 37: Group id 10 is listed by a second Block; a Group has one"},
      {{{"</Simulator>", "<Block id='1'><blkSystDt/><Group id='10'/></Block></Simulator>"}},
       {"Group is listed by two Block elements - GroupBuilder::buildGroupsSet - grpId = 10"},
       "Simulator.xml, line 91: Group id 10 is listed by a second Block; a Group has one"},
      {{{"subType='1'", "subType='0'"}}, {"gVectorField is null - GroupBuilder::buildGroupsSet"},
       "Simulator.xml, line 52: glbSts id 0 has glbData type 2 and subType 0, which no matrix has"},
      {{{"phnId='3' vectorFieldId='0'", "phnId='4' vectorFieldId='0'"}},
       {"Phenomenon was not found I - GroupBuilder::buildGroupsSet"},
       "Simulator.xml, line 54: phnShring of glbSts 0 names Phenomenon 4, which Group 10 does not have"},
      {{{"vectorFieldId='0'", "vectorFieldId='9'"}},
       {"VectorField could not be found I - GroupBuilder::buildGroupsSet - vfCd = 9 - phenId = 3 - GlobalStateId = 0"},
       "Simulator.xml, line 54: phnShring of glbSts 0 names vectorField 9 of Phenomenon 3, which it does not have"},
      {{{"vectorFieldId='0'", "vectorFieldId='1'"}},
       {"VectorField is listed twice as an owner - GroupBuilder::buildGroupsSet - vfCd = 1 - phenId = 3 - GlobalStateId = 0"},
       "Simulator.xml, line 54: phnShring of glbSts 0 names vectorField 1 of Phenomenon 3 a second time"},
      {{{"coupled phnId='3'", "coupled phnId='4'"}}, {"Phenomenon was not found II - GroupBuilder::buildGroupsSet"},
       "Simulator.xml, line 55: coupled of glbSts 0 names Phenomenon 4, which Group 10 does not have"},
      {{{"vectorFieldId='2'", "vectorFieldId='9'"}}, {"coupled field could not be found II - GroupBuilder::buildGroupsSet"},
       "Simulator.xml, line 55: coupled of glbSts 0 names vectorField 9 of Phenomenon 3, which it does not have"},
      {{{"<grpSystDt/>", "<grpSystDt/><glbSts id='0'><glbData type='1' subType='0'/><phnShring phnId='4' vectorFieldId='0'/></glbSts>"}},
       {"VectorField Map is null I - GroupBuilder::buildGroupsSet"},
       "Simulator.xml, line 61: phnShring of glbSts 0 names vectorField 0 of Phenomenon 4, which has no vectorField"},
      {{{"<grpSystDt/>", "<grpSystDt/><glbSts id='0'><glbData type='1' subType='0'/><coupled phnId='4' vectorFieldId='0'/></glbSts>"}},
       {"Coupled VectorField map is null II - GroupBuilder::buildGroupsSet"},
       "Simulator.xml, line 61: coupled of glbSts 0 names vectorField 0 of Phenomenon 4, which has no vectorField"},
      {{{"id='100' code='0'", "id='100' code='1'"}},
       {"Unknown Phenomenon code - componentFactory::buildGphenWF - code = 1", "Building of gPhen failed - GroupBuilder::buildGroupSet"},
       "Simulator.xml, line 45: gPhen id 100 has code 1, which no group-level phenomenon has"},
      {{{"ready='yes'/>", "ready='yes'><wfData def='u' data='bad' flag='0'/></WeakForm>"}},
       {"Building a WeakForm object failed - GroupBuilder::buildGPhen - wfCode = 90"},
       "Simulator.xml, line 49: WeakForm id 1 (code 90) cannot be built from its wfData"},
      {{{"code='0' def='second'", "code='4' def='second'"}}, {"Building of Solver failed - GroupBuilder::buildGPhen"},
       "Simulator.xml, line 47: solver id 1 has code 4, which no solver has"},
      {{{"phenId='4'", "phenId='3'"}},
       {"Phenomenon of a GroupTask is not in its Group - GroupBuilder::buildGroupsSet - grpId = 20 - taskId = 1 - phenId = 3"},
       "Simulator.xml, line 63: grpTskDt of GroupTask 1 names Phenomenon 3, which Group 20 does not have"},

      {{{"<Phenomenon id='4'/>", "<Phenomenon id='4'/><Phenomenon id='9'/>"}},
       {"Phenomenon is listed but never described - PhenomenonBuilder::buildPhenSet - phenId = 9",
        "xml exec code is null - PhenomenonBuilder::buildPhensWFs", "Building of WeakForms failed II - GroupBuilder::buildGroupSet"},
       "Simulator.xml, line 62: Phenomenon id 9 is listed, and no Phenomenon element describes it"},
      {{{"<Phenomenon id='4'/>", "<Phenomenon id='4'/><Phenomenon id='3'/>"}},
       {"Phenomenon is listed by two Group elements - PhenomenonBuilder::buildPhenSet - phenId = 3"},
       "Simulator.xml, line 62: Phenomenon id 3 is listed by a second gPhen; a Phenomenon has one"},
      {{{"id='8' code='0'", "id='8' code='9'"}},
       {"PhenParameter building failed - PhenomenonBuilder::buildPhenSet", "Building of Phenomena failed - GroupBuilder::buildGroupsSet"},
       "Simulator.xml, line 68: phenParam id 8 has code 9, which no parameter set of Phenomenon type 1 has"},
      {{{"<geomMesh ", "<ignored "}}, {"there is a phen mesh for no geom meshes- PhenomenonBuilder::buildPhenSet"},
       "Simulator.xml, line 73: phenMesh id 1 names geomMesh 3, which Phenomenon 3 does not have"},
      {{{"geomMeshId='3'", "geomMeshId='9'"}}, {"GeomMesh could not be found - PhenomenonBuilder::buildPhenSet - geomMId = 9"},
       "Simulator.xml, line 73: phenMesh id 1 names geomMesh 9, which Phenomenon 3 does not have"},
      {{{"<phenMesh ", "<ignored "}}, {"phen mesh map is null - PhenomenonBuilder::buildPhenSet"},
       "Simulator.xml, line 70: vectorField id 0 needs a phenMesh, and Phenomenon 3 has none"},
      {{{"<phenMeshGenerator ", "<ignored "}}, {"xml phen mesh gen map is null - PhenomenonBuilder::buildPhenSet"},
       "Simulator.xml, line 66: Phenomenon id 3 has no phenMeshGenerator"},
      {{{"id='6' code='0'", "id='6' code='2'"}}, {"building of geom mesh generator failed - PhenomenonBuilder::buildPhenSet"},
       "Simulator.xml, line 77: geomMeshGenerator id 6 has code 2, which no geometric mesh generator has"},
      {{{"id='2' code='1'", "id='2' code='2'"}}, {"building of phen mesh generator failed - PhenomenonBuilder::buildPhenSet"},
       "Simulator.xml, line 76: phenMeshGenerator id 2 has code 2, which no phenomenon mesh generator has"},
      {{{"integMethCode='0'", "integMethCode='1'"}},
       {"building of integration method failed - PhenomenonBuilder::buildPhenSet - phenId = 3"},
       "Simulator.xml, line 78: integMethd of Phenomenon 3 has integMethCode 1, which no integration method has"},
      {{{"id='41' code='90'", "id='41' code='91'"}}, {"weak form could not be built - PhenomenonBuilder::buildPhensWFs"},
       "Simulator.xml, line 89: WeakForm id 41 has code 91, which no weak form of Phenomenon type 3 has"},
      {{{"good", "bad"}}, {"Building a WeakForm object failed - PhenomenonBuilder::buildPhenSet - wfCode = 90"},
       "Simulator.xml, line 80: WeakForm id 32 (code 90) cannot be built from its wfData"},
      {{{"good", "unlinkable"}},
       {"linking coupled data failed - PhenomenonBuilder::workCoupledData",
        "error asking phenBldr to link coupled data - GroupBuilder::workCoupledData",
        "workCoupledData failed - KernelBuilder::workCoupledData", "workCoupledData failed - KernelBuilder::buildKernel"},
       "Simulator.xml, line 80: WeakForm id 32 (code 90) cannot be linked to the phenomena that its wfData name"},
  };
  // clang-format on
  for (const auto& [edits, lines, where] : faults) {
    // Names the row by its first expected line when a check below fails.
    SCOPED_TRACE(lines.front());
    // The rows share one fixture, so every build starts on what the refused one before it left
    // behind. EXPECT instead of ASSERT lets the remaining rows run after a failure.
    EXPECT_EQ(buildSimulator(edits), 0);
    expectLines(lines);
    EXPECT_EQ(lastError(), where);
    // A refused build stops halfway. Whatever it leaves in the registries must still point to
    // living objects.
    expectNothingDangles();
  }
}

// These edits go into the simulation data, while the simulator description stays correct. Many of
// the messages therefore name two places: the faulty one and the element of the simulator that
// needs the data.
TEST_F(Builders, RefuseAFaultySimulation) {
  // clang-format off
  const Fault faults[] = {
      {{{"<Block id='1'>", "<Block id='9'>"}}, {"recovering simulation data failed - KernelBuilder::buildSimulationData"},
       "Simulation.xml, line 7: Block id 9 is not in Simulator.xml"},
      {{{"nCalls", "z"}}, {"parameter simulation index not found - KernelBuilder::buildSimulationData"},
       R"(Simulation.xml, line 6: KernelAlgth sets sysPar "z", which the KernelAlgth at Simulator.xml, line 7 does not have)"},
      {{{"par3", "z"}},
       {"parameter simulation index not found - BlockBuilder::buildSimulationData - def = z",
        "building simulation data for blocks failed - KernelBuilder::buildSimulationData"},
       R"(Simulation.xml, line 7: blkAlgth id 12 of Block 1 sets algthPar "z", which the blkAlgth at Simulator.xml, line 26 does not have)"},
      {{{"blkAlgth id='12'", "blkAlgth id='11'"}}, {"block parInd map is null - BlockBuilder::buildSimulationData"},
       R"(Simulation.xml, line 7: blkAlgth id 11 of Block 1 sets algthPar "par3", which the blkAlgth at Simulator.xml, line 23 does not have)"},
      {{{"phenParam id='8'", "phenParam id='9'"}},
       {"xml phen parameter not found - PhenomenonBuilder::buildSimulationData - prId = 8",
        "phenomenon simulation building failed - GroupBuilder::buildSimulationData",
        "group simulation building failed - BlockBuilder::buildSimulationData"},
       "Simulation.xml, line 11: Phenomenon id 3 has no phenParam id 8, which the phenParam at Simulator.xml, line 68 needs"},
      {{{"def='E'", "def='z'"}}, {"setting phen parameter values failed - PhenomenonBuilder::buildSimulationData"},
       R"(Simulation.xml, line 11: Phenomenon id 3 gives phenParam id 8 a parData "z", which the phenParam at Simulator.xml, line 68 does not have)"},
      {{{"<Phenomenon id='4'>", "<!--"}, {"</Phenomenon>\n</Simulation>", "--></Simulation>"}},
       {"xml geom mesh gen params vector is null - PhenomenonBuilder::buildSimulationData - phenId = 4"},
       "Simulation.xml: there is no Phenomenon id 4, and the Phenomenon at Simulator.xml, line 84 needs one"},
      {{{"<pmgData def='any'", "<ignored"}},
       {"xml phen mesh gen params vector is null - PhenomenonBuilder::buildSimulationData - phenId = 4 - phenMeshGenId = 0"},
       "Simulation.xml, line 29: Phenomenon id 4 gives no pmgData in a phenMeshGenData id 0, which the phenMeshGenerator at Simulator.xml, line 86 needs"},
      {{{"initOrder", "z"}}, {"setting phen mesh generator parameter values failed - PhenomenonBuilder::buildSimulationData"},
       "Simulation.xml, line 16: phenMeshGenData id 2 of Phenomenon 3 does not give what a phenMeshGenerator of code 1 takes"},
      {{{"forParent", "bad"}}, {"setting simulation data in weak form failed - PhenomenonBuilder::buildSimulationData- xmlwfId = 32"},
       "Simulation.xml, line 20: WeakForm id 32 (code 90) cannot take its wfData"},
      {{{"forElder", "bad"}}, {"setting simulation data in child weak form failed - PhenomenonBuilder::buildSimulationData"},
       "Simulation.xml, line 23: WeakForm id 34 (code 90) cannot take its wfData"},
      {{{"forYounger", "unlinkable"}},
       {"linking coupled simulation data for child weak form failed - PhenomenonBuilder::buildSimulationData"},
       "Simulation.xml, line 24: WeakForm id 33 (code 90) cannot be linked to the phenomena that its wfData name"},
  };
  // clang-format on
  for (const auto& [edits, lines, where] : faults) {
    SCOPED_TRACE(lines.front());
    // Built anew for each row, so that nothing a refused simulation has already set carries over.
    // ASSERT, because the row means nothing without a simulator.
    ASSERT_EQ(buildSimulator(), 1);
    EXPECT_EQ(buildSimulation(edits), 0);
    expectLines(lines);
    EXPECT_EQ(lastError(), where);
    expectNothingDangles();
  }

  // This fault needs a change in the simulator description, so it does not fit the table above.
  // Code 1 is a known generator and the first build succeeds; the unchanged simulation data then
  // does not give what that generator takes.
  ASSERT_EQ(buildSimulator({{"id='6' code='0'", "id='6' code='1'"}}), 1);
  EXPECT_EQ(buildSimulation(), 0);
  expectLines({"setting geom mesh generator parameter values failed - PhenomenonBuilder::buildSimulationData"});
  EXPECT_EQ(lastError(),
            "Simulation.xml, line 15: geomMeshGenData of Phenomenon 3 does not give what a "
            "geomMeshGenerator of code 1 takes");
}

// A malformed number leaves the builder as an exception, unlike the faults above, which make it
// return 0.
TEST_F(Builders, ARealWithoutItsExponentThrowsWithItsNameAndPlace) {
  try {
    buildSimulator({{"3e-1", "0.3"}});
    // Reached only if the build does not throw, which would otherwise let the test pass without a
    // check.
    FAIL();
  } catch (const Util::FormatError& error) {
    EXPECT_THAT(error.explanation(), testing::StartsWith("Simulator.xml, line "));
    EXPECT_THAT(error.explanation(), testing::HasSubstr(R"(, phenParam id 8: nu: found "0.3")"));
  }
  // The exception interrupts the build at the parameter, and the registries must be sound after
  // that too.
  expectNothingDangles();
  // The interrupted build leaves no kernel algorithm, so the simulation data is refused in an
  // orderly way.
  EXPECT_EQ(buildSimulation(), 0);
  expectLines({"there is no kernel algorithm yet - KernelBuilder::buildSimulationData"});
}

TEST_F(Builders, NameTheSlipOfARecordMadeInCodeWithoutAPlace) {
  // Filled by hand and not read from a file, so there is no file name or line to report, and the
  // message starts with the element itself.
  XMLGeomManager geometry;
  XMLGeomEntity& curve = geometry.geomEntities[5];
  // Assigns four members at once, in the order of the tie: structDim 1, spaceDim 2, typ 7 and id
  // 5. The typ is the fault.
  std::tie(curve.structDim, curve.spaceDim, curve.typ, curve.id) = std::tuple(1, 2, 7, 5);
  const PhenomenonRegistry registry;
  EXPECT_EQ(GeomManager(registry).buildItself(geometry, {}), 0);
  EXPECT_EQ(lastError(), "ge1D id 5 has typ 7, which no curve has");
}

// Takes the geometry through the steps in their order: the manager, then the geometric meshes,
// then the phenomenon meshes. Both builds have to come first.
TEST_F(Builders, ThePreProcessorBuildsTheGeometryOrSaysThatItCannot) {
  ASSERT_TRUE(buildSimulator() && buildSimulation());
  preProcessor& steps = preProcessor::getInstance();
  ASSERT_EQ(steps.buildGmanager(), 1) << output.take();
  EXPECT_NE(phenomena.at(4)->geomGraph, nullptr);
  // The && keeps the order and skips the phenomenon meshes if the geometric ones fail.
  EXPECT_TRUE(steps.generateGeomMeshes() && steps.generatePhenMeshes());

  // Spoils the geometry already read, so that a second call on the same preProcessor has to refuse
  // what the first one accepted.
  XMLGeomManager::getInstance().geomEntities.at(1).spaceDim = 9;
  EXPECT_EQ(steps.buildGmanager(), 0);
  expectLines({"building of geom manager failed - - preProcessor::buildGmanager"});
}

}  // namespace
}  // namespace trv
