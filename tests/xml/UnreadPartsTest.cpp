/*
 * Checks that reading the XML descriptions warns about elements and attributes that nothing took,
 * and that such a warning does not make the reading fail. The tests edit a sound description by
 * text replacement, read it through the shared fixture and compare what the fixture captured as
 * errors with warnings built from the same edited text. Taking the captured errors also empties
 * them, so each check sees what came since the last one. Reading a file comes before passing over
 * it again with the parser's get methods.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "Descriptions.h"
#include "support/Print.h"

using testing::IsEmpty;
using trv::concat;

namespace {

using UnreadParts = DescriptionTest;

/// A slip in a sound description, and the end of the warning that it brings about, on the line where `to` stands.
struct Slip {
  std::string from;
  std::string to;
  std::string warning;
};

// The line number is looked up in the text that was read, so expectations follow edits to the
// descriptions. `piece` has to single out the spot: `<childG id="99"` does, while `<childG` alone
// would also fit the sound `<childG id="5"/>`.
std::string warning(const std::string& file, const std::string& text, const std::string& piece,
                    const std::string& what) {
  return concat(file, ", line ", lineOf(text, piece), ": ", what);
}

const std::string groupExecCode = R"(<WFexec execCode="999")";
const std::string groupExecCodeUnread =
    "attribute execCode of element WFexec is not read here; a WFexec takes no attributes";

/// What the passes leave unread in the sound simulation description on purpose.
Lines simulationWarnings(const std::string& text) {
  return {warning("Simulation.xml", text, "<geomFile",
                  "element geomFile is not read here; a geometry holds curvQtty, ge0D, ge1D, ge2D, ge3D, pntsQtty, "
                  "surfQtty, volQtty"),
          warning("Simulation.xml", text, R"(<geomPar def="unread")",
                  "element geomPar is not read here; a ge1D holds childG, geomPar"),
          warning("Simulation.xml", text, R"(<childG id="99")",
                  "element childG is not read here; a ge2D holds extChldrn, intChldrn, isolChldrn"),
          warning("Simulation.xml", text, groupExecCode, groupExecCodeUnread)};
}

TEST_F(UnreadParts, EachSlipIsNamedOnceWithWhatIsTakenThere) {
  // `to` is both the replacement and the piece whose line is looked up. In the first row, `<Block
  // id="2"/>` becomes `<Blok id="2"/>`, and the warning must give the line of `<Blok id="2"/>`.
  const Slip table[] = {
      {R"(<Block id="2"/>)", R"(<Blok id="2"/>)",
       "element Blok is not read here; a Kernel holds Block, KernelAlgth, krnlSystData"},
      {R"(<WeakForm id="80")", R"(<WeakFrom id="80")", "element WeakFrom is not read here; a WFexec holds WeakForm"},
      {R"(<wfData def="v")", R"(<wfDate def="v")", "element wfDate is not read here; a WeakForm holds wfData"},
      // Only the outermost element of what is not read, and none of its attributes.
      {R"(spaceDim="3"/>)", R"(spaceDim="3"> <note n="1"><b/></note> </dims>)",
       "element note is not read here; a dims holds no elements"},
      {R"(<GroupTask id="40" def="step">)", R"(<GroupTask id="40" def="step"> <solver id="2" code="1"/>)",
       "element solver is not read here; a GroupTask holds grpTskDt"},
      {R"(def="solid")", R"(deff="solid")",
       "attribute deff of element Phenomenon is not read here; a Phenomenon takes code, def, id"},
      // A phenomenon that a gPhen lists takes less than one that describes it.
      {R"(<Phenomenon id="61"/>)", R"(<Phenomenon id="61" code="1"/>)",
       "attribute code of element Phenomenon is not read here; a Phenomenon takes id"},
      {"<Simulator>", R"(<Simulator version="2">)",
       "attribute version of element Simulator is not read here; a Simulator takes no attributes"},
  };
  // The unedited description must read without a warning, or those in the loop could not be put
  // down to the slips.
  ASSERT_EQ(readSimulator(), 1);
  EXPECT_EQ(errors.take(), "");
  for (const auto& [from, to, what] : table) {
    // Every row starts from the sound text again, so slips do not add up.
    const std::string text = replaced(simulatorText, from, to);
    EXPECT_EQ(readSimulator(text), 1) << to;
    // The whole output is compared, so a second warning for the same slip fails the test too.
    EXPECT_EQ(errors.takeLines(), Lines{warning("Simulator.xml", text, to, what)});
    EXPECT_EQ(parser.getSimulatorXmlData(), 1);  // the same reading of the file, passed over again
    EXPECT_EQ(errors.take(), "");
  }

  // After a failed pass much is unread for no fault of its own, so nothing is named.
  const std::string failing = replaced(simulatorText, R"(<dims strutDim="2" spaceDim="3"/>)", "");
  // The version attribute alone would bring the warning of the table's last row. Taking out `dims`
  // as well makes the reading return 0, and that warning must then stay away.
  EXPECT_EQ(readSimulator(replaced(failing, "<Simulator>", R"(<Simulator version="2">)")), 0);
  EXPECT_EQ(errors.take(), "");
}

TEST_F(UnreadParts, EachFileIsReportedAfterItsLastPass) {
  ASSERT_EQ(readSimulator(), 1);
  ASSERT_EQ(readSimulation(), 1);
  EXPECT_EQ(errors.takeLines(), simulationWarnings(simulationText));
  ASSERT_EQ(parser.getSimulationXmlData(), 1);  // the same readings, passed over again
  EXPECT_EQ(errors.take(), "");
  output.take();

  // The entities move to a file of their own, with one more slip in a ge1D.
  const std::string geometryText =
      replaced("<GeomSim>" + entitiesText + "</GeomSim>", R"(<childG id="5"/>)", R"(<childg id="5"/>)");
  directory.write("Geometry.xml", geometryText);
  // Without the entities and `ifFile="no"`, the geometry comes from Geometry.xml, which therefore
  // has to be written before the reading. The third replacement puts a slip in Simulation.xml
  // itself, so that both files have something to report.
  const std::string byFile = replaced(replaced(replaced(simulationText, entitiesText, ""), R"(ifFile="no")", ""),
                                      R"(<geomRel geomId="2"/>)", R"(<geomRell geomId="2"/>)");
  ASSERT_EQ(readSimulation(byFile), 1);
  // The geometry's warnings now carry the name and lines of Geometry.xml and come before those of
  // Simulation.xml. `geomFile` is no longer among them, unlike in the first reading.
  EXPECT_EQ(errors.takeLines(),
            (Lines{warning("Geometry.xml", geometryText, "<childg",
                           "element childg is not read here; a ge1D holds childG, geomPar"),
                   warning("Geometry.xml", geometryText, R"(<geomPar def="unread")",
                           "element geomPar is not read here; a ge1D holds childG, geomPar"),
                   warning("Geometry.xml", geometryText, R"(<childG id="99")",
                           "element childG is not read here; a ge2D holds extChldrn, intChldrn, isolChldrn"),
                   warning("Simulation.xml", byFile, groupExecCode, groupExecCodeUnread),
                   warning("Simulation.xml", byFile, "<geomRell",
                           "element geomRell is not read here; a geomGraph holds boundingBox, geomRel")}));
}

TEST_F(UnreadParts, CanBeKeptQuiet) {
  // The switch outlives the parser's calls, so the destructor turns warnings on again however the
  // test ends; otherwise later tests in the same process would wait for warnings in vain. It sets
  // true rather than the earlier value.
  struct Quiet {
    Quiet() { xml::showWarnings(false); }
    ~Quiet() { xml::showWarnings(true); }
  } quiet;
  EXPECT_EQ(readSimulator(replaced(simulatorText, "<Simulator>", R"(<Simulator version="2">)")), 1);
  EXPECT_EQ(errors.take(), "");
}

TEST_F(UnreadParts, TheExampleCaseReadsAll) {
  // `copy_file` throws if the target exists, so the working directory must not hold these names
  // yet.
  for (const char* const file : {"Simulator.xml", "Simulation.xml", "QuarterDisc.xml"}) {
    std::filesystem::copy_file(std::filesystem::path(EXAMPLE_CASE) / file, file);
  }
  parser.simulatorFile = "Simulator.xml";
  parser.simulationFile = "Simulation.xml";
  // `&&` stops at the first step that fails, and keeps each reading ahead of its pass and the
  // simulator ahead of the simulation.
  EXPECT_EQ(parser.readSimulatorXML() && parser.getSimulatorXmlData() && parser.readSimulationXML() &&
                parser.getSimulationXmlData(),
            1);
  EXPECT_EQ(errors.take(), "");
  EXPECT_THAT(geometry.geomEntities, testing::Not(IsEmpty()));  // so that the geometry file was read
}

}  // namespace
