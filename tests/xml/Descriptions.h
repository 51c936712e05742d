// A small pair of descriptions that uses every element, and a fixture that reads them or variations of them.
// Numbers that could be mistaken for one another differ, and positions run against the document's order.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testing/Output.h"
#include "testing/ScratchDirectory.h"
#include "xml/ParserXML.h"

inline const std::string simulatorText = R"(<Simulator>
<Kernel id="9">
  <krnlSystData>
    <requiredDt def="dt" krnlIndex="7"/> <requiredDt def="norm" krnlIndex="6"/>
    <exposedDt def="t" krnlIndex="5"/> <exposedDt def="dt" krnlIndex="4"/>
  </krnlSystData>
  <Block id="1"/> <Block id="2"/>
  <KernelAlgth id="3" code="8">
    <sysPar def="tEnd" value="1e0"/> <sysPar def="dt0" value="1e-1"/>
    <localGlobalExposedDt localInd="1" def="t"/> <localGlobalExposedDt localInd="0" def="dt"/>
    <localGlobal localId="1" blkId="2"/>
    <localGlobal localId="0" blkId="1">
      <localGlobalRequiredDt localInd="0" def="norm"/>
      <BlkAlgthVec localInd="1" indInBlk="11"/> <BlkAlgthVec localInd="0" indInBlk="12"/>
    </localGlobal>
  </KernelAlgth>
</Kernel>
<Block id="1">
  <blkSystDt> <exposedDt def="norm" blkIndex="2"/> <requiredDt def="t" blkIndex="3"/> </blkSystDt>
  <Group id="20"/> <Group id="21"/>
  <glbSts id="31"/> <glbSts id="30"/>
  <blkAlgth id="11" code="4">
    <algthPar def="tol" value="1e-6"/>
    <localGlobalExposedDt localInd="0" def="norm"/>
    <localGlobalRequiredDt localInd="0" def="t"/>
    <localGlobal grpId="21"/>
    <localGlobal grpId="20">
      <localGlobalRequiredDt localInd="1" def="dt"/> <localGlobalRequiredDt localInd="0" def="error"/>
      <localGlobalGrpTsk localInd="1" idInGrp="40"/> <localGlobalGrpTsk localInd="0" idInGrp="41"/>
    </localGlobal>
  </blkAlgth>
</Block>
<Group id="20">
  <grpSystDt> <exposedDt def="error" grpIndex="1"/> <exposedDt def="t" grpIndex="2"/>
    <requiredDt def="dt" grpIndex="3"/> </grpSystDt>
  <gPhen id="50" code="2">
    <requiredDt def="norm"/>
    <solver id="1" code="6" def="cg"/>
    <Phenomenon id="60"> <requiredDt def="t" localIndex="1"/> <requiredDt def="dt" localIndex="0"/> </Phenomenon>
    <Phenomenon id="61"/>
    <WFexec execCode="70" def="fill">
      <WeakForm id="81" code="5" def="zero" ready="yes"> <wfData def="v" data="dt" flag="1"/> </WeakForm>
      <WeakForm id="80" code="6" def="copy"/>
    </WFexec>
    <WFexec execCode="71" def="idle"/>
  </gPhen>
  <glbSts id="30" def="u">
    <glbData type="1" subType="2"/>
    <phnShring phnId="60" vectorFieldId="3"/> <coupled phnId="61" vectorFieldId="4"/>
  </glbSts>
  <GroupTask id="40" def="step">
    <grpTskDt phenId="60" execCode="72" def="first"/> <grpTskDt phenId="50" execCode="70" def="second"/>
  </GroupTask>
</Group>
<Phenomenon id="60" code="1" def="solid">
  <phnSystDt> <exposedDt def="stress" phnIndex="8"/> <requiredDt def="dt" phnIndex="9"/> </phnSystDt>
  <phenParam id="2" code="3" def="elastic"> <parData def="E" value="2e5"/> </phenParam>
  <dims strutDim="2" spaceDim="3"/>
  <vectorField id="3" glbSt="30" contDim="1" nvDim="6" phenMesh="4"/>
  <phenMesh id="4" phenMeshGenId="5" geomMeshId="6" phenShapeFuncCode="7" maxPhenOrder="8"/>
  <geomMesh id="6" geomMeshGenId="9"/>
  <masterGeomMesh meshId="6"/>
  <phenMeshGenerator id="5" code="1"/>
  <geomMeshGenerator id="9" code="1" geomShapeFuncCode="2" maxGeomOrder="3"/>
  <integMethd integMethCode="4" maxIntegOrder="5"/>
  <WFexec execCode="72" def="solve">
    <WeakForm id="90" code="7" def="strain" ready="no"> <wfData def="u" data="3e0" flag="0"/> </WeakForm>
    <WeakForm id="91" code="8" def="unnamed" ready="no"/>
  </WFexec>
</Phenomenon>
</Simulator>)";

// A fragment without a root, so that it can stand inside the geometry element or be wrapped as a
// file of its own. The quantities agree with the elements below them (one ge3D, one ge2D, two
// ge1D, one ge0D), so keep them in step when an element is added. Two entries are there to be
// passed over: the geomPar of the ge1D whose parameters say no, and childG 99, which stands in
// none of the three lists of children.
inline const std::string entitiesText = R"(
<volQtty qtty="1"/> <surfQtty qtty="1"/> <curvQtty qtty="2"/> <pntsQtty qtty="1"/>
<ge0D id="5" code="15" parameters="yes"> <geomPar def="x" value="1e0"/> <geomPar def="y" value="2e0"/> </ge0D>
<ge1D id="3" code="13" typ="1" parameters="no"> <childG id="5"/> <childG id="6"/> <geomPar def="unread"/> </ge1D>
<ge1D id="4" code="14" typ="2" parameters="yes"> <geomPar def="radius" value="3e0"/> </ge1D>
<ge2D id="2" code="12" typ="7">
  <isolChldrn> <childG id="9"/> </isolChldrn>
  <intChldrn> <childG id="7"/> <childG id="8"/> </intChldrn> <intChldrn/>
  <extChldrn> <childG id="4"/> <childG id="3"/> </extChldrn>
  <childG id="99"/>
</ge2D>
<ge3D id="1" code="11" typ="8"> <extChldrn><childG id="2"/></extChldrn> </ge3D>
)";

// Must stay below entitiesText, whose value it copies when it is initialised. Its elements refer
// by id to those of simulatorText. Some values are there to lose: the second tEnd, and execCode
// 999, which leaves form 80 under the 70 of the simulator. The geomFile is named although ifFile
// says no, so a test needs to remove only that attribute and the entities to have the file read.
inline const std::string simulationText = R"(<Simulation>
<geometry ifFile="no" spaceDim="2" strutDim="1"> <geomFile name="Geometry.xml"/>)" +
                                          entitiesText + R"(</geometry>
<Kernel> <KernelAlgth> <sysPar def="tEnd" value="5e0"/> <sysPar def="tEnd" value="6e0"/> </KernelAlgth> </Kernel>
<Block id="1"> <blkAlgth id="11"> <algthPar def="tol" value="1e-9"/> </blkAlgth> </Block>
<Group id="20"> <gPhen> <WFexec execCode="999">
  <WeakForm id="80"> <wfParam def="a" value="1e0" flag="0"/> </WeakForm>
</WFexec> </gPhen> </Group>
<Phenomenon id="60">
  <phenParam id="2"> <parData def="E" value="3e5"/> </phenParam>
  <geomGraph id="7"> <geomRel geomId="2"/> <geomRel geomId="1"/>
    <boundingBox x0="1e0" y0="2e0" x1="3e0" y1="4e0"/> </geomGraph>
  <geomMeshShring phenId="61"> <geomEnt geomEntId="4"/> <geomEnt geomEntId="3"/> </geomMeshShring>
  <geomMeshGenData> <gmgData def="geomTol" data="1e-3"/> </geomMeshGenData>
  <phenMeshGenData id="5"> <pmgData def="maxOrder" data="2e0"/> </phenMeshGenData>
  <WFexec execCode="72">
    <WeakForm id="90"> <wfData def="k" data="t" flag="1"/>
      <newWFobjects>
        <newWeakForm newId="92" def="child"> <wfData def="k" data="4e0" flag="0"/> </newWeakForm>
      </newWFobjects>
    </WeakForm>
  </WFexec>
</Phenomenon>
</Simulation>)";

/// The line on which `piece` starts in `text`.
inline long lineOf(const std::string& text, const std::string& piece) {
  // A missing piece gives npos, which min turns into the length of the text, so the count below
  // stays in range and only the expectation fails. The first match is taken, so a piece must be
  // long enough to differ from earlier ones.
  const std::size_t start = std::min(text.find(piece), text.size());
  EXPECT_LT(start, text.size()) << "no " << piece;
  return 1 + std::count(text.begin(), text.begin() + static_cast<long>(start), '\n');
}

// A reading takes two calls on the parser, first read and then get, and hands back the result of
// the second, which is 1 on success. The simulation refers to records that the simulator made, so
// readSimulator has to come first. Both may be called again on the same parser with a changed
// text.
struct DescriptionTest : testing::Test {
  int readSimulator(const std::string& text = simulatorText) {
    // The assignment is also the argument, so the parser looks for the very name that is written.
    directory.write(parser.simulatorFile = "Simulator.xml", text);
    parser.readSimulatorXML();
    return parser.getSimulatorXmlData();
  }

  /// Checks the two lines of progress, and leaves the others in `lines`.
  int readSimulation(const std::string& text = simulationText) {
    directory.write(parser.simulationFile = "Simulation.xml", text);
    parser.readSimulationXML();
    // Compares all the output not yet taken, so anything printed earlier and left there makes this
    // fail.
    EXPECT_EQ(output.takeLines(), Lines{"I am reading simulation - ParserXML::readSimulationXML"});
    const int result = parser.getSimulationXmlData();
    lines = output.takeLines();
    // If nothing was printed, at throws, so the erase below never meets an empty list.
    EXPECT_EQ(lines.at(0), "ParserXML::getSimulationXmlData");
    lines.erase(lines.begin());
    return result;
  }

  // Declared first and so destroyed last, after the parser and the captured streams.
  ScratchDirectory directory;
  CapturedOutput output;
  CapturedOutput errors{std::cerr};
  Lines lines;
  ParserXML parser;
  // The entities are not kept in the parser but in this shared instance, so a reading by the
  // parser shows up here.
  const XMLGeomManager& geometry = XMLGeomManager::getInstance();
};
