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

Lines calls;

/// Notes what is done to it in `calls`. Data that reads "bad" or "unlinkable" makes it fail.
struct Probe final : WeakForm {
  int buildWeakFormObject(const DataTriple& triple) override {
    data = triple;
    return triple.empty() || triple[0].data != "bad";
  }
  int linkCoupledData() override {
    calls.push_back(concat("link ", def, " ", phenId));
    return simulationData != "unlinkable" && (data.empty() || data[0].data != "unlinkable");
  }
  int setSimulationData(const DataTriple& triple) override {
    simulationData = triple.at(0).data;
    calls.push_back(concat("give ", def, " ", phenId, " ", simulationData));
    return simulationData != "bad";
  }
  int computeWF() override {
    calls.push_back(concat("run ", def, " ", phenId, " of ", phen->Id, " in ", gPhen->Id, " ready ", ready));
    return 1;
  }

  std::string simulationData;
};

struct Edit {
  std::string from;
  std::string to;
};

struct Fault {
  std::vector<Edit> edits;
  Lines lines;  ///< Printed one after another.
};

class Builders : public testing::Test {
 protected:
  Builders() {
    componentFactory& factory = componentFactory::getInstance();
    factory.groupForms[0][90] = factory.phenomenonForms[1][90] = factory.phenomenonForms[3][90] = WeakForm::make<Probe>;
  }

  int buildSimulator(const std::vector<Edit>& edits = {}) {
    write("Simulator.xml", smallSimulator, edits);
    return builder.buildKernel("Simulator.xml");
  }

  int buildSimulation(const std::vector<Edit>& edits = {}) {
    write("Simulation.xml", smallSimulation, edits);
    return builder.buildSimulationData("Simulation.xml");
  }

  void write(const std::string& fileName, std::string text, const std::vector<Edit>& edits) {
    for (const auto& [from, to] : edits) text = replaced(text, from, to);
    directory.write(fileName, text);
    calls.clear();
    output.take();
  }

  /// Runs the kernel on this process alone.
  int run() {
    calls.clear();
    builder.getKernel()->krnlNode = &node;
    builder.getKernel()->setFlag(1);
    for (const auto& [id, block] : blocks) block->blkNode = &node;
    for (const auto& [id, group] : groups) group->setGroupNode(&node);
    for (const auto& [id, phenomenon] : phenomena) phenomenon->phenNode = &node;
    for (const auto& [id, gPhen] : gPhens) gPhen->phenNode = &node;
    return builder.getKernel()->execKernel(0);
  }

  /// The lines stand together in the output.
  void expectLines(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    EXPECT_THAT('\n' + output.take(), testing::HasSubstr('\n' + text));
  }

  /// Follows every pointer of the registries and the fields; the sanitizers see one that dangles.
  void expectNothingDangles() {
    for (const auto& [id, group] : groups) EXPECT_EQ(group->Id, id);
    for (const auto& [id, gPhen] : gPhens) EXPECT_EQ(gPhen->Id, id);
    for (const auto& [id, phenomenon] : phenomena) {
      EXPECT_EQ(phenomenon->Id, id);
      for (const auto& [formId, form] : phenomenon->wfMap) EXPECT_EQ(form->phen, phenomenon);
      if (!phenomenon->vfMap) continue;
      for (const auto& [fieldId, field] : *phenomenon->vfMap) {
        EXPECT_TRUE(!field.gvf || field.gvf == phenomenon->gPhen->findField(field.gvf->id));
      }
    }
  }

  FreshModel model;
  ScratchDirectory directory;
  CapturedOutput output;
  H_Node node;
  KernelBuilder& builder = KernelBuilder::getInstance();
  Blocks& blocks = BlockBuilder::getInstance().blockMap;
  std::map<int, Group_Pp*>& groups = GroupBuilder::getInstance().allGroups;
  std::map<int, Phenomenon_Pp*>& phenomena = PhenomenonBuilder::getInstance().allPhens;
  std::map<int, gPhenomenon_P*>& gPhens = PhenomenonBuilder::getInstance().allGPhens;
};

TEST_F(Builders, BuildAModelThatRunsAsDescribed) {
  ASSERT_EQ(buildSimulator(), 1) << output.take();
  EXPECT_THAT(output.takeLines(), IsEmpty());
  EXPECT_THAT(calls, ElementsAre("link load 31", "link stiffness 32", "link print 41"));
  EXPECT_EQ(builder.getKernel()->getId(), 7);

  ASSERT_EQ(buildSimulation(), 1) << output.take();
  EXPECT_THAT(calls, ElementsAre("give sum 1 forSum", "give stiffness 32 forParent", "give stiffness 34 forElder",
                                 "link stiffness 34", "give stiffness 33 forYounger", "link stiffness 33"));

  // Both algorithms with parameters refuse those of the simulator description.
  ASSERT_EQ(run(), 1) << output.take();
  EXPECT_THAT(calls, ElementsAre("run stiffness 32 of 3 in 100 ready yes", "run stiffness 34 of 3 in 100 ready yes",
                                 "run stiffness 33 of 3 in 100 ready yes", "run load 31 of 3 in 100 ready yes",
                                 "run sum 1 of 100 in 100 ready yes", "run idle 2 of 100 in 100 ready no",
                                 "run print 41 of 4 in 200 ready yes"));
  // t, dt, a, b, c, g: a slot a name, though t and dt are exposed twice.
  EXPECT_THAT(SystData::getInstance().getSystDataD(), ElementsAre(1e5, 5e3, 1e4, 1e4, 1e5, 1e4));
}

TEST_F(Builders, FillAGroupAndItsGlobalFields) {
  ASSERT_EQ(buildSimulator(), 1);
  const gPhenomenon_P& gPhen = *groups.at(10)->gPhen;
  EXPECT_THAT(gPhen.expDefs, ElementsAre("g"));
  EXPECT_THAT(gPhen.reqDefs, ElementsAre("b"));
  EXPECT_THAT(gPhen.Phenomenon::reqDefs, ElementsAre("a"));
  ASSERT_THAT(gPhen.solvers, ElementsAre(Key(0)));
  EXPECT_EQ(gPhen.solvers.at(0)->name, "first");
  EXPECT_EQ(gPhen.solvers.at(0)->id, 2);

  ASSERT_THAT(gPhen.mtrxIds, ElementsAre(0));
  gVectorField& matrix = *gPhen.findField(0);
  ASSERT_EQ(matrix.setAllPhenPos(), 1);
  EXPECT_THAT(matrix.getOwners().phenPos, ElementsAre(0, 3 * 2, 3 * 2 + 4));
  EXPECT_THAT(matrix.getCoupled().phenPos, ElementsAre(0, 5));
  const auto& fields = *phenomena.at(3)->vfMap;
  EXPECT_EQ(fields.at(0).gvf, &matrix);
  EXPECT_EQ(fields.at(0).gvfIndex, 1);
  EXPECT_EQ(fields.at(2).gvf, nullptr);
}

TEST_F(Builders, FillAPhenomenon) {
  ASSERT_TRUE(buildSimulator() && buildSimulation());
  const Phenomenon& solid = *phenomena.at(3);
  EXPECT_EQ(std::tie(solid.code, solid.def, solid.strutDim, solid.spaceDim, solid.masterGeomMesh),
            std::make_tuple(1, "solid", 2, 3, 3));
  EXPECT_EQ(solid.paramMap.at(8)->getParFromDef("E"), 2000.0);
  EXPECT_DOUBLE_EQ(solid.paramMap.at(8)->getParFromDef("nu"), 0.3);
  EXPECT_THAT(solid.wfMap, ElementsAre(Key(31), Key(32), Key(33), Key(34)));
  EXPECT_THAT(solid.execCodeDefs, ElementsAre(Key(31), Key(32)));
  EXPECT_THAT(solid.meshSharing.at(4), ElementsAre(1));

  const PhenMesh& mesh = *solid.phenMeshMap->at(1);
  ASSERT_EQ(mesh.geomMesh, solid.geomMeshMap->at(3).get());
  EXPECT_EQ(std::tie(mesh.id, mesh.genId, mesh.geomMesh->id, mesh.shapeFuncCode, mesh.maxOrder, mesh.geomMesh->genId),
            std::make_tuple(1, 2, 3, 4, 5, 6));
  const GeomMeshGenerator& generator = *solid.geomMeshGen;
  EXPECT_EQ(std::tie(generator.id, generator.code, generator.shapeFuncCode, generator.maxOrder),
            std::make_tuple(6, 0, 7, 8));
  EXPECT_EQ(dynamic_cast<const phenMeshGen_Tri&>(*solid.phenMeshGenMap->at(2)).maxOrder, 4);

  const Phenomenon& recorder = *phenomena.at(4);
  EXPECT_FALSE(recorder.vfMap || recorder.geomMeshMap || recorder.phenMeshMap);
}

TEST_F(Builders, ServeEveryFormThatSharesAnId) {
  ASSERT_EQ(buildSimulator({{"id='31'", "id='32'"}, {"id='2' code='90'", "id='1' code='90'"}}), 1);
  EXPECT_THAT(calls, ElementsAre("link stiffness 32", "link load 32", "link print 41"));

  // The data is for the first form 1 in the file, which is not the first by execution code.
  ASSERT_EQ(buildSimulation({{"newId='34'", "newId='32'"}}), 1);
  EXPECT_THAT(calls, Contains("give sum 1 forSum"));
  EXPECT_EQ(phenomena.at(3)->execCodeSets.at(0).size(), 4u);
  EXPECT_EQ(phenomena.at(3)->wfMap.at(32), phenomena.at(3)->execCodeSets.at(0).front());
}

TEST_F(Builders, AGroupLevelPhenomenonWhoseIdIsTakenIsReportedAndNeverRunsAsTheOther) {
  const Edit sameId{"gPhen id='200'", "gPhen id='100'"};
  ASSERT_EQ(buildSimulator({sameId, {"phenId='4' execCode='0'", "phenId='100' execCode='6'"}}), 1);
  expectLines(
      {"gPhen id is taken by another Group, so this gPhen cannot run - GroupBuilder::buildGroupsSet - grpId = 20 - gPhenId = 100"});
  EXPECT_EQ(gPhens.at(100), groups.at(10)->gPhen.get());
  ASSERT_EQ(buildSimulation(), 1);
  EXPECT_EQ(run(), 0);
}

TEST_F(Builders, RefuseAFaultySimulator) {
  // clang-format off
  const Fault faults[] = {
      {{{"<Block id='2'>", "<Block id='9'>"}}, {"getting simulator data failed - KernelBuilder::buildKernel"}},
      {{{"KernelAlgth id='0' code='0'", "KernelAlgth id='0' code='2'"}},
       {"Building of kernelAlgth failed - KernelBuilder::instantiateKernelAlgth - kalgCd = 2",
        "Kernel algth building failed - KernelBuilder::buildKernel"}},
      {{{"localInd='0' def='t'", "localInd='0' def='z'"}}, {"exp algth syst data not found - KernelBuilder::buildKernel"}},
      {{{"localInd='0' def='c'", "localInd='0' def='z'"}}, {"req algth syst data not found - KernelBuilder::buildKernel"}},
      {{{"blkId='2'", "blkId='9'"}}, {"Block not found - KernelBuilder::buildKernel - blkId = 9"}},

      {{{"<Block id='1'/>", "<Block id='1'/><Block id='9'/>"}},
       {"Block is listed but never described - BlockBuilder::buildBlocks - blkId = 9",
        "xmlGroups is null - BlockBuilder::buildBlocks", "Building Blocks failed - KernelBuilder::buildKernel"}},
      {{{"id='13' code='9'", "id='13' code='10'"}},
       {"Block algorithm building returned NULL - BlockBuilder::buildAlgth",
        "Block algth building failed = 2 - BlockBuilder::buildBlocks"}},
      {{{"def='b' localInd", "def='z' localInd"}}, {"exp algth syst data not found - KernelBuilder::buildAlgth"}},
      {{{"def='dt' localInd", "def='z' localInd"}}, {"reqNot algth syst data not found - KernelBuilder::buildAlgth"}},
      {{{"def='g' localInd='0'/>", "def='g' localInd='0'/><localGlobalRequiredDt def='z' localInd='1'/>"}},
       {"blkGrp reqDt not found - KernelBuilder::buildAlgth - GrpId = 10 - data def = z"}},
      {{{"grpId='20'", "grpId='10'"}}, {"Group not found - BlockBuilder::buildBlocks - grpId = 10"}},

      {{{"<Group id='20'/>", "<Group id='20'/><Group id='30'/>"}},
       {"Group is listed but never described - GroupBuilder::buildGroupsSet - grpId = 30",
        "Building of Groups failed - BlockBuilder::buildBlocks"}},
      {{{"<Group id='20'/>", "<Group id='20'/><Group id='10'/>"}},
       {"Group is listed by two Block elements - GroupBuilder::buildGroupsSet - grpId = 10"}},
      {{{"</Simulator>", "<Block id='1'><blkSystDt/><Group id='10'/></Block></Simulator>"}},
       {"Group is listed by two Block elements - GroupBuilder::buildGroupsSet - grpId = 10"}},
      {{{"subType='1'", "subType='0'"}}, {"gVectorField is null - GroupBuilder::buildGroupsSet"}},
      {{{"phnId='3' vectorFieldId='0'", "phnId='4' vectorFieldId='0'"}},
       {"Phenomenon was not found I - GroupBuilder::buildGroupsSet"}},
      {{{"vectorFieldId='0'", "vectorFieldId='9'"}},
       {"VectorField could not be found I - GroupBuilder::buildGroupsSet - vfCd = 9 - phenId = 3 - GlobalStateId = 0"}},
      {{{"vectorFieldId='0'", "vectorFieldId='1'"}},
       {"VectorField is listed twice as an owner - GroupBuilder::buildGroupsSet - vfCd = 1 - phenId = 3 - GlobalStateId = 0"}},
      {{{"coupled phnId='3'", "coupled phnId='4'"}}, {"Phenomenon was not found II - GroupBuilder::buildGroupsSet"}},
      {{{"vectorFieldId='2'", "vectorFieldId='9'"}}, {"coupled field could not be found II - GroupBuilder::buildGroupsSet"}},
      {{{"<grpSystDt/>", "<grpSystDt/><glbSts id='0'><glbData type='1' subType='0'/><phnShring phnId='4' vectorFieldId='0'/></glbSts>"}},
       {"VectorField Map is null I - GroupBuilder::buildGroupsSet"}},
      {{{"<grpSystDt/>", "<grpSystDt/><glbSts id='0'><glbData type='1' subType='0'/><coupled phnId='4' vectorFieldId='0'/></glbSts>"}},
       {"Coupled VectorField map is null II - GroupBuilder::buildGroupsSet"}},
      {{{"id='100' code='0'", "id='100' code='1'"}},
       {"Unknown Phenomenon code - componentFactory::buildGphenWF - code = 1", "Building of gPhen failed - GroupBuilder::buildGroupSet"}},
      {{{"ready='yes'/>", "ready='yes'><wfData def='u' data='bad' flag='0'/></WeakForm>"}},
       {"Building a WeakForm object failed - GroupBuilder::buildGPhen - wfCode = 90"}},
      {{{"code='0' def='second'", "code='4' def='second'"}}, {"Building of Solver failed - GroupBuilder::buildGPhen"}},
      {{{"phenId='4'", "phenId='3'"}},
       {"Phenomenon of a GroupTask is not in its Group - GroupBuilder::buildGroupsSet - grpId = 20 - taskId = 1 - phenId = 3"}},

      {{{"<Phenomenon id='4'/>", "<Phenomenon id='4'/><Phenomenon id='9'/>"}},
       {"Phenomenon is listed but never described - PhenomenonBuilder::buildPhenSet - phenId = 9",
        "xml exec code is null - PhenomenonBuilder::buildPhensWFs", "Building of WeakForms failed II - GroupBuilder::buildGroupSet"}},
      {{{"<Phenomenon id='4'/>", "<Phenomenon id='4'/><Phenomenon id='3'/>"}},
       {"Phenomenon is listed by two Group elements - PhenomenonBuilder::buildPhenSet - phenId = 3"}},
      {{{"id='8' code='0'", "id='8' code='9'"}},
       {"PhenParameter building failed - PhenomenonBuilder::buildPhenSet", "Building of Phenomena failed - GroupBuilder::buildGroupsSet"}},
      {{{"<geomMesh ", "<ignored "}}, {"there is a phen mesh for no geom meshes- PhenomenonBuilder::buildPhenSet"}},
      {{{"geomMeshId='3'", "geomMeshId='9'"}}, {"GeomMesh could not be found - PhenomenonBuilder::buildPhenSet - geomMId = 9"}},
      {{{"<phenMesh ", "<ignored "}}, {"phen mesh map is null - PhenomenonBuilder::buildPhenSet"}},
      {{{"<phenMeshGenerator ", "<ignored "}}, {"xml phen mesh gen map is null - PhenomenonBuilder::buildPhenSet"}},
      {{{"id='6' code='0'", "id='6' code='2'"}}, {"building of geom mesh generator failed - PhenomenonBuilder::buildPhenSet"}},
      {{{"id='2' code='1'", "id='2' code='2'"}}, {"building of phen mesh generator failed - PhenomenonBuilder::buildPhenSet"}},
      {{{"integMethCode='0'", "integMethCode='1'"}},
       {"building of integration method failed - PhenomenonBuilder::buildPhenSet - phenId = 3"}},
      {{{"id='41' code='90'", "id='41' code='91'"}}, {"weak form could not be built - PhenomenonBuilder::buildPhensWFs"}},
      {{{"good", "bad"}}, {"Building a WeakForm object failed - PhenomenonBuilder::buildPhenSet - wfCode = 90"}},
      {{{"good", "unlinkable"}},
       {"linking coupled data failed - PhenomenonBuilder::workCoupledData",
        "error asking phenBldr to link coupled data - GroupBuilder::workCoupledData",
        "workCoupledData failed - KernelBuilder::workCoupledData", "workCoupledData failed - KernelBuilder::buildKernel"}},
  };
  // clang-format on
  for (const auto& [edits, lines] : faults) {
    SCOPED_TRACE(lines.front());
    EXPECT_EQ(buildSimulator(edits), 0);
    expectLines(lines);
    expectNothingDangles();
  }
}

TEST_F(Builders, RefuseAFaultySimulation) {
  // clang-format off
  const Fault faults[] = {
      {{{"<Block id='1'>", "<Block id='9'>"}}, {"recovering simulation data failed - KernelBuilder::buildSimulationData"}},
      {{{"nCalls", "z"}}, {"parameter simulation index not found - KernelBuilder::buildSimulationData"}},
      {{{"par3", "z"}},
       {"parameter simulation index not found - BlockBuilder::buildSimulationData - def = z",
        "building simulation data for blocks failed - KernelBuilder::buildSimulationData"}},
      {{{"blkAlgth id='12'", "blkAlgth id='11'"}}, {"block parInd map is null - BlockBuilder::buildSimulationData"}},
      {{{"phenParam id='8'", "phenParam id='9'"}},
       {"xml phen parameter not found - PhenomenonBuilder::buildSimulationData - prId = 8",
        "phenomenon simulation building failed - GroupBuilder::buildSimulationData",
        "group simulation building failed - BlockBuilder::buildSimulationData"}},
      {{{"def='E'", "def='z'"}}, {"setting phen parameter values failed - PhenomenonBuilder::buildSimulationData"}},
      {{{"<Phenomenon id='4'>", "<!--"}, {"</Phenomenon>\n</Simulation>", "--></Simulation>"}},
       {"xml geom mesh gen params vector is null - PhenomenonBuilder::buildSimulationData - phenId = 4"}},
      {{{"<pmgData def='any'", "<ignored"}},
       {"xml phen mesh gen params vector is null - PhenomenonBuilder::buildSimulationData - phenId = 4 - phenMeshGenId = 0"}},
      {{{"initOrder", "z"}}, {"setting phen mesh generator parameter values failed - PhenomenonBuilder::buildSimulationData"}},
      {{{"forParent", "bad"}}, {"setting simulation data in weak form failed - PhenomenonBuilder::buildSimulationData- xmlwfId = 32"}},
      {{{"forElder", "bad"}}, {"setting simulation data in child weak form failed - PhenomenonBuilder::buildSimulationData"}},
      {{{"forYounger", "unlinkable"}},
       {"linking coupled simulation data for child weak form failed - PhenomenonBuilder::buildSimulationData"}},
  };
  // clang-format on
  for (const auto& [edits, lines] : faults) {
    SCOPED_TRACE(lines.front());
    ASSERT_EQ(buildSimulator(), 1);
    EXPECT_EQ(buildSimulation(edits), 0);
    expectLines(lines);
    expectNothingDangles();
  }

  ASSERT_EQ(buildSimulator({{"id='6' code='0'", "id='6' code='1'"}}), 1);
  EXPECT_EQ(buildSimulation(), 0);
  expectLines({"setting geom mesh generator parameter values failed - PhenomenonBuilder::buildSimulationData"});
}

TEST_F(Builders, ARealWithoutItsExponentThrowsWithItsName) {
  try {
    buildSimulator({{"3e-1", "0.3"}});
    FAIL();
  } catch (const Util::FormatError& error) {
    EXPECT_THAT(error.explanation(), testing::StartsWith(R"(nu: found "0.3")"));
  }
  expectNothingDangles();
  EXPECT_EQ(buildSimulation(), 0);
  expectLines({"there is no kernel algorithm yet - KernelBuilder::buildSimulationData"});
}

TEST_F(Builders, ThePreProcessorBuildsTheGeometryOrSaysThatItCannot) {
  ASSERT_TRUE(buildSimulator() && buildSimulation());
  preProcessor& steps = preProcessor::getInstance();
  ASSERT_EQ(steps.buildGmanager(), 1) << output.take();
  EXPECT_NE(phenomena.at(4)->geomGraph, nullptr);
  EXPECT_TRUE(steps.generateGeomMeshes() && steps.generatePhenMeshes());

  XMLGeomManager::getInstance().geomEntities.at(1).spaceDim = 9;
  EXPECT_EQ(steps.buildGmanager(), 0);
  expectLines({"building of geom manager failed - - preProcessor::buildGmanager"});
}

}  // namespace
}  // namespace trv
