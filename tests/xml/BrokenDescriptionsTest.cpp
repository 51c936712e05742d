/*
 * Damages sound XML descriptions one place at a time and checks that the parser refuses each with
 * the expected message. Tables pair an edit with its message; a loop applies the edit to a new
 * copy of the sound text, reads it, expects 0 and compares the printed lines. Most simulation
 * tests first read a sound simulator description, because the simulation step looks up the blocks,
 * groups and phenomena built from it. Messages of a simulator reading are taken from output, those
 * of a simulation reading from lines. A malformed integer is different: it throws instead of
 * giving 0.
 */
#include <gmock/gmock.h>

#include "Descriptions.h"
#include "support/Print.h"
#include "support/Util.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using trv::concat;

namespace {

using BrokenDescriptions = DescriptionTest;

/// An edit of a sound description, and the first line that it brings about.
struct Damage {
  // The place meant must be the first occurrence in the text, since replaced() changes only that
  // one.
  std::string from;
  std::string to;
  std::string line;
};

/// `text` with the first element that has the tag, from `start` on, under another tag.
std::string without(const std::string& text, const std::string& tag, const std::string& start) {
  // The search begins at the parent, so an element of the same tag further up stays as it is. A
  // start that is not in the text makes substr throw.
  const std::size_t from = text.find(start);
  // Renaming the element, rather than cutting it, keeps the line breaks, so line numbers worked
  // out from the sound text also hold for the damaged one.
  std::string rest = replaced(text.substr(from), "<" + tag, "<other");
  // An element that closes itself has a slash before its first closing bracket and needs no more.
  // For another the end tag is renamed too, or the document would not parse and the test would
  // meet that error instead.
  if (rest[rest.find('>', rest.find("<other")) - 1] != '/') rest = replaced(rest, "</" + tag + ">", "</other>");
  return text.substr(0, from) + rest;
}

/// A child that must occur once, and the start of the element that holds it.
struct Required {
  std::string tag;
  // Serves both to find the element in the text and to name it in the message, so it must reach at
  // least to the first blank or closing bracket.
  std::string parent;
  // The parser method that ends the message, spelled as it is printed there: some with
  // parentheses, some without.
  std::string pass;

  std::string line(const std::string& file, const std::string& text) const {
    // The name runs from position 1 to the first blank or closing bracket: for the parent of Block
    // 1 the blank is at 6, which gives the 5 characters "Block".
    return concat(file, ", line ", lineOf(text, parent), ", element ", parent.substr(1, parent.find_first_of(" >") - 1),
                  ": expected a child element ", tag, " - ParserXML::", pass);
  }
};

// The letter tells where the geometry came from: A for one written in the simulation text, B for
// one read from Geometry.xml.
const std::string inlineGeometryFailed = "building of geometry failed A - ParserXML::buildGeometry";
const std::string geometryFailed = "building geometry simulation data failed - ParserXML::buildKernelSimData";

TEST_F(BrokenDescriptions, StepsOutOfOrder) {
  EXPECT_EQ(parser.readSimulatorXML() + parser.readSimulationXML() + parser.getSimulatorXmlData() +
                parser.getSimulationXmlData() + parser.buildKernel() + parser.buildKernelSimData(),
            0);
  EXPECT_THAT(output.takeLines(), ElementsAre("The file path is empty - ParserXML::readSimulatorXML",
                                              "The file path is empty - ParserXML::readSimulationXML",
                                              "There is no simulator reader yet - ParserXML::getSimulatorXmlData",
                                              "There is no simulation reader yet - ParserXML::getSimulationXmlData",
                                              "there is no xml simulator reader yet - ParserXML::buildKernel",
                                              "there is no xml simulation reader yet - ParserXML::buildKernelSimData"));
  // A simulation read before any simulator fails at the kernel, which is why the other tests read
  // a simulator first.
  EXPECT_EQ(readSimulation(), 0);
  EXPECT_EQ(lines, Lines{"kernel xml algth is null - ParserXML::buildKernelSimData"});
}

TEST_F(BrokenDescriptions, AFileWithoutDocumentFailsItsStep) {
  const auto refused = [](const std::string& file) {
    return ElementsAre(StartsWith("Error parsing file: "), "empty XML document (" + file + ")");
  };
  // Without its end tag the text does not parse, and the attempt must leave no block behind.
  EXPECT_EQ(readSimulator(replaced(simulatorText, "</Simulator>", "")), 0);
  EXPECT_THAT(errors.takeLines(), refused("Simulator.xml"));
  EXPECT_THAT(parser.blocks, IsEmpty());

  ASSERT_EQ(readSimulator(), 1);
  EXPECT_EQ(readSimulation(""), 0);
  EXPECT_THAT(errors.takeLines(), refused("Simulation.xml"));

  directory.write("Geometry.xml", "<GeomSim>" + entitiesText);
  // "No" with a capital is not taken for "no": the geometry is then read from Geometry.xml, which
  // lacks its end tag.
  EXPECT_EQ(readSimulation(replaced(simulationText, R"(ifFile="no")", R"(ifFile="No")")), 0);
  EXPECT_THAT(errors.takeLines(), refused("Geometry.xml"));
  EXPECT_THAT(lines, ElementsAre("building of geometry failed B - ParserXML::buildGeometry", geometryFailed));
}

TEST_F(BrokenDescriptions, Simulator) {
  // The three position rows try 2, -1 and 2147483647 where only 0 and 1 are valid: just past the
  // end, below the start, and the largest 32-bit integer. Some messages hold line numbers of
  // simulatorText, so adding or removing a line there can change them.
  const Damage table[] = {
      {R"(<Block id="1"/>)", "", "Block with Id = 1, could not be found - ParserXML::buildAllBlocks()"},
      {R"(<Group id="20"/>)", "", "Could not find Group - GroupId = 20 - ParserXML::buildAllGroups()"},
      {R"(id="60" code)", R"(id="62" code)", "Phenomenon not found - phenId = 62 - ParserXML::buildAllPhens()"},
      {"<parData", "<other", "number of param data is zero - ParserXML::buildAllPhens()"},
      {R"(localId="1")", R"(localId="2")",
       R"(Simulator.xml, line 11, element localGlobal, attribute localId: found "2", expected a position from 0 to 1 - ParserXML::buildKernel)"},
      {R"(localInd="1" idInGrp)", R"(localInd="-1" idInGrp)",
       R"(Simulator.xml, line 29, element localGlobalGrpTsk, attribute localInd: found "-1", expected a position from 0 to 1 - ParserXML::buildAllBlocks())"},
      {R"(localIndex="0")", R"(localIndex="2147483647")",
       R"(Simulator.xml, line 39, element requiredDt, attribute localIndex: found "2147483647", expected a position from 0 to 1 - ParserXML::buildAllGroups())"},
  };
  for (const auto& [from, to, line] : table) {
    // The expected message is added to a failure to tell which edit it was, and EXPECT lets the
    // later rows run.
    EXPECT_EQ(readSimulator(replaced(simulatorText, from, to)), 0) << line;
    EXPECT_EQ(output.takeLines(), Lines{line});
  }
}

TEST_F(BrokenDescriptions, Simulation) {
  // Neighbouring rows tell an absent object from an incomplete one: block 3 is not found, while
  // block 2 is found but has no algorithm. Groups 22 and 21 and phenomena 62 and 61 pair up in the
  // same way, so the simulator text has to keep 2, 21 and 61 incomplete. Rows that rename an
  // element to "other" change just its opening tag, which parses only as long as that element
  // closes itself.
  const Damage table[] = {
      {R"(<Block id="1")", R"(<Block id="3")", "xmlBlock not found - ParserXML::buildBlockSimData"},
      {R"(<Block id="1")", R"(<Block id="2")", "xmlBlock algorithm not found - ParserXML::buildBlockSimData"},
      {R"(<Group id="20")", R"(<Group id="22")", "xmlGroup not found - ParserXML::buildGroupSimData"},
      {R"(<Group id="20")", R"(<Group id="21")", "xmlGPhen is null - ParserXML::buildGroupSimData"},
      {R"(id="80")", R"(id="90")", "weak form not found in gPhen - ParserXML::buildGroupSimData"},
      {"<wfParam", "<other",
       "there is no weak form simulation data for this weak form - - ParserXML::buildGroupSimData"},
      {R"(id="60")", R"(id="62")", "xml phen not found - ParserXML::buildPhenSimData"},
      {R"(id="60")", R"(id="61")", "geom mesh generator is null - ParserXML::buildPhenSimData"},
      {"<parData", "<other", "there is no parameter data to read - ParserXML::buildPhenSimData"},
      {R"(<geomMeshGenData> <gmgData def="geomTol" data="1e-3"/> </geomMeshGenData>)", "",
       "there is no xml geom mesh generator data - ParserXML::buildPhenSimData - geomMeshGenId = 9"},
      {R"(GenData id="5")", R"(GenData id="6")", "phen mesh generator not found - ParserXML::buildPhenSimData"},
      {R"(id="90")", R"(id="80")", "phen weak form not found - ParserXML::buildPhenSimData - wfId = 80"},
      {R"(execCode="72")", R"(execCode="73")",
       "recovered weak form exec code is different from simulation data - ParserXML::buildPhenSimData - wfId = 90 - sim execCode = 73 - rec execCode = 72"},
      {"<wfData", "<other", "existent weak form data size is equal to zero - ParserXML::buildPhenSimData - wfId = 90"},
      {R"("child"> <wfData)", R"("child"> <other)",
       "child weak form data size is equal to zero - ParserXML::buildPhenSimData - wfId = 90"},
  };
  // One simulator serves all rows, so a refused simulation must leave it usable for the next.
  ASSERT_EQ(readSimulator(), 1);
  for (const auto& [from, to, line] : table) {
    EXPECT_EQ(readSimulation(replaced(simulationText, from, to)), 0) << line;
    EXPECT_EQ(lines, Lines{line});
  }
}

TEST_F(BrokenDescriptions, Geometry) {
  // The quantity rows declare too many entities, a negative number, too few and none, each against
  // the number found. The geomPar rows announce parameters that are absent, or take the mark from
  // a point although the 0D geometries must all have parameters.
  const Damage table[] = {
      {R"(volQtty qtty="1")", R"(volQtty qtty="2147483647")",
       "number of geom entities 3D is different from qqty - ParserXML::_buildGeometry - nVol = 1 - volQtty = 2147483647"},
      {R"(surfQtty qtty="1")", R"(surfQtty qtty="-1")",
       "number of geom entities 2D is different from qqty - ParserXML::_buildGeometry - nSurf = 1 - surfQtty = -1"},
      {R"(curvQtty qtty="2")", R"(curvQtty qtty="1")",
       "number of geom entities 1D is different from qqty - ParserXML::_buildGeometry - nCurv = 2 - curvQtty = 1"},
      {R"(pntsQtty qtty="1")", R"(pntsQtty qtty="0")",
       "number of geom entities 0D is different from qqty - ParserXML::_buildGeometry - nPts = 1 - pntsQtty = 0"},
      {R"(typ="8")", R"(typ="8" parameters="yes")",
       "there should be geomPar for this 3D geom, but there is none - ParserXML::_buildGeometry"},
      {R"(<geomPar def="radius")", "<other",
       "there should be geomPar for this 1D geom, but there is none - ParserXML::_buildGeometry"},
      {R"(code="15" parameters="yes")", R"(code="15")",
       "there should be geomPar for all 0D geoms, but there is none for this - ParserXML::_buildGeometry"},
      {R"(spaceDim="2")", R"(spaceDim="2147483647")",
       "number of coordinates for points is different from spaceDim - ParserXML::_buildGeometry"},
      {"<curvQtty", "<other",
       "Simulation.xml, line 2, element geometry: expected a child element curvQtty - ParserXML::_buildGeometry"},
      {R"(<extChldrn><childG id="2"/></extChldrn>)", "",
       "Simulation.xml, line 13, element ge3D: expected a child element extChldrn - ParserXML::_buildGeometry"},
  };
  ASSERT_EQ(readSimulator(), 1);
  for (const auto& [from, to, line] : table) {
    EXPECT_EQ(readSimulation(replaced(simulationText, from, to)), 0) << line;
    // The failure passes up through three methods and each adds its line, the innermost first:
    // _buildGeometry, buildGeometry, buildKernelSimData.
    EXPECT_THAT(lines, ElementsAre(line, inlineGeometryFailed, geometryFailed));
  }
}

TEST_F(BrokenDescriptions, MissingElementsOfTheSimulator) {
  // An opening tag cut short is enough, as find() needs only a prefix and line() stops at the
  // first blank.
  const std::string phenomenon = R"(<Phenomenon id="60" code)";
  const Required table[] = {
      {"Kernel", "<Simulator>", "buildKernel"},
      {"krnlSystData", "<Kernel ", "buildKernel"},
      {"KernelAlgth", "<Kernel ", "buildKernel"},
      {"blkSystDt", R"(<Block id="1">)", "buildAllBlocks()"},
      {"grpSystDt", R"(<Group id="20">)", "buildAllGroups()"},
      {"gPhen", R"(<Group id="20">)", "buildAllGroups()"},
      {"glbData", R"(<glbSts id="30" def)", "buildAllGroups()"},
      {"phnSystDt", phenomenon, "buildAllPhens()"},
      {"dims", phenomenon, "buildAllPhens()"},
      {"masterGeomMesh", phenomenon, "buildAllPhens()"},
      {"geomMeshGenerator", phenomenon, "buildAllPhens()"},
      {"integMethd", phenomenon, "buildAllPhens()"},
  };
  for (const Required& required : table) {
    EXPECT_EQ(readSimulator(without(simulatorText, required.tag, required.parent)), 0) << required.tag;
    EXPECT_EQ(output.takeLines(), Lines{required.line("Simulator.xml", simulatorText)});
  }
}

TEST_F(BrokenDescriptions, MissingElementsOfTheSimulation) {
  const Required table[] = {
      {"geometry", "<Simulation>", "buildGeometry"},      {"geomFile", "<geometry ", "buildGeometry"},
      {"Kernel", "<Simulation>", "buildKernelSimData"},   {"KernelAlgth", "<Kernel>", "buildKernelSimData"},
      {"gPhen", "<Group ", "buildGroupSimData"},          {"geomGraph", "<Phenomenon ", "buildPhenSimData"},
      {"boundingBox", "<geomGraph ", "buildPhenSimData"}, {"newWFobjects", R"(<WeakForm id="90")", "buildPhenSimData"},
  };
  // A sound geometry file, so that the rows for the kernel, groups and phenomena get past the
  // geometry.
  directory.write("Geometry.xml", "<GeomSim>" + entitiesText + "</GeomSim>");
  // The geometry comes from the file here, so that the geomFile row removes an element which the
  // parser needs. The expected line numbers are worked out from this text too.
  const std::string byFile = replaced(simulationText, R"(ifFile="no")", R"(ifFile="yes")");
  ASSERT_EQ(readSimulator(), 1);
  for (const Required& required : table) {
    EXPECT_EQ(readSimulation(without(byFile, required.tag, required.parent)), 0) << required.tag;
    Lines expected{required.line("Simulation.xml", byFile)};
    // A failure in buildGeometry is reported again by buildKernelSimData; the other rows print a
    // single line.
    if (required.pass == "buildGeometry") expected.push_back(geometryFailed);
    EXPECT_EQ(lines, expected);
  }
}

TEST_F(BrokenDescriptions, AnIntegerThatIsNoneSaysWhere) {
  // The first row puts a word in place of a number; the second drops the attribute, whose value is
  // then reported as empty text.
  const Damage table[] = {
      {R"(code="8")", R"(code="eight")",
       R"(Simulator.xml, line 8, element KernelAlgth, attribute code: found "eight", expected an integer)"},
      {R"( blkIndex="3")", "",
       R"(Simulator.xml, line 19, element requiredDt, missing attribute blkIndex: found "", expected an integer)"},
  };
  for (const auto& [from, to, explanation] : table) {
    try {
      readSimulator(replaced(simulatorText, from, to));
      // Reached only when nothing was thrown. The handler takes FormatError alone, so an exception
      // of an unrelated type leaves the loop and fails the test.
      ADD_FAILURE() << "not thrown: " << explanation;
    } catch (const Util::FormatError& error) {
      // what() is the same for both rows; the file, line, element and attribute are in
      // explanation().
      EXPECT_STREQ(error.what(), "Util::string2int - Invalid format of str.");
      EXPECT_EQ(error.explanation(), explanation);
    }
  }
}

}  // namespace
