// Slips that authors make, each in a copy of the example case that the program builds as a user would run it. The
// build fails with the system's own line on standard output, and one line on standard error tells the author what
// to change and where.
#include <gmock/gmock.h>

#include <algorithm>

#include "support/Print.h"
#include "testing/ProgramRun.h"

namespace {

using testing::Contains;
using trv::concat;

// These constants serve twice: as keys into the `files` of a Case, and as the words with which an
// expected error line begins. A name spelled otherwise than the program prints it would fail the
// comparison even when the build reports the right fault.
const std::string simulator = "Simulator.xml";
const std::string simulation = "Simulation.xml";
const std::string geometry = "QuarterDisc.xml";
const std::string levels = "LevelSize.dat";

// One edit and the line it should cause. The first test replaces `from` by `to` in `file`, and
// `whereLine` makes the expected line from the other fields. The rows fill the fields by position,
// so a new field belongs at the end with a default, as `atIn` has, or every row shifts.
struct Slip {
  std::string file;  ///< That the author edits.
  std::string from;
  std::string to;
  // It is searched for in the damaged text, so it is written as it reads after the edit: "four"
  // stands nowhere until the edit puts it there. The first match counts, so the piece must be long
  // enough not to match earlier in the file.
  std::string at;         ///< The start of the element or word at fault; empty when the line names the file alone.
  std::string says;       ///< What the line says after the place.
  // For example, the row that names Simulator.xml as the geometry file edits Simulation.xml, but
  // the element that lacks its child is in Simulator.xml, so the line must point there.
  std::string atIn = {};  ///< The file in which `at` stands, when the edit makes the program read another.
};

/// "Simulator.xml, line 285": where `piece` starts in a file of `input`.
std::string place(const Case& input, const std::string& file, const std::string& piece) {
  const std::string& text = input.files.at(file);
  // The first match wins. In "4\n65536\n65536 1 1" the piece "65536 1" skips the first 65536,
  // which a line break follows, and finds the second, two lines below the 4. That is where the
  // product gets too large.
  const std::size_t start = text.find(piece);
  EXPECT_NE(start, std::string::npos) << piece;
  // Lines count from 1, so the number is one more than the line breaks before the piece. Breaks
  // inside the piece do not count: an element that spans lines is placed where it starts.
  return concat(file, ", line ", 1 + std::count(text.begin(), text.begin() + static_cast<long>(start), '\n'));
}

/// The line that the slip should bring about in `damaged`.
std::string whereLine(const Slip& slip, const Case& damaged) {
  // The edited file is also the one at fault unless the row says otherwise.
  const std::string& file = slip.atIn.empty() ? slip.file : slip.atIn;
  // With an empty `at` this gives "LevelSize.dat: there is no number of levels", without a line
  // number. The line break at the end belongs to the expected text, because the test compares the
  // whole of standard error.
  return concat(slip.at.empty() ? file : place(damaged, file, slip.at), ": ", slip.says, '\n');
}

/// The slips, in the order in which the build meets their kinds. The elements that others name are found in the
/// sound example, which the edits leave where they were.
std::vector<Slip> slips() {
  // The texts cut from this local case are copied into the rows, so the returned slips do not
  // depend on it.
  const Case sound = Case::example();
  // For messages that mention a second element. The result opens with a space so that a row can
  // join it directly to a word, as in "the Phenomenon" followed by " at Simulator.xml, line N".
  // Its number comes from the undamaged text, so a row may use it only when its edit does not move
  // that element to another line.
  const auto at = [&](const std::string& file, const std::string& piece) { return " at " + place(sound, file, piece); };
  const std::string solidForm = R"(<WeakForm id="6" code="6" def="Hooke's law">)";
  const std::string& text = sound.files.at(simulation);
  // The cut starts at the XML comment, so the comment goes together with the elements it
  // introduces.
  const std::size_t recordingStart = text.find("<!-- The recording");
  // `substr` takes a length, hence the difference of the two positions. The closing tag stays in
  // the file, so the slip is a missing Phenomenon 3 and not a broken document.
  const std::string recording = text.substr(recordingStart, text.find("</Simulation>") - recordingStart);
  // Four levels, then their sizes, as the case for {1, 1, 2, 2} spells them. The level rows
  // replace this text, so it has to change together with the shape that the test runs.
  const std::string sizes = "4 1 1 2 2";
  // Only one line is expected per run, so an edit must not trip an earlier check than the one it
  // is for. "4 1 1 2 4" has the right count of sizes and fails on their product, 1*1*2*4 = 8,
  // against 4 processes. "2 2 2" gives 2*2 = 4, which fits the processes, so that only the number
  // of levels is wrong. "1001 1" lacks sizes too, yet the limit must be what is reported.
  return {
      // The level file
      {levels, sizes, "", "", "there is no number of levels"},
      {levels, sizes, "\n\nfour 1 1 2 2", "four", R"(the number of levels is "four", expected an integer)"},
      {levels, sizes, "0", "0", R"(the number of levels is "0", expected an integer of at least 1)"},
      {levels, sizes, "1001 1", "1001", "1001 levels are more than the limit of 1000"},
      {levels, sizes, "4 1 1 2", "", "4 levels need 4 sizes, found 3"},
      {levels, sizes, "4 1\n1.0 2 2", "1.0", R"(the size of level 1 is "1.0", expected an integer of at least 1)"},
      {levels, sizes, "4\n65536\n65536 1 1", "65536 1", "the product of the sizes is too large"},
      {levels, sizes, "4 1 1 2 4", "", "the sizes call for 8 processes, but the run has 4"},
      {levels, sizes, "2 2 2", "2 2 2",
       "a run needs 4 levels (kernel, blocks, groups, phenomena), and this file gives 2"},
      // The reader
      {simulation, R"(ifFile="yes")", R"(ifFile="no")", "<geometry", "element geometry needs a child element volQtty"},
      {simulation, R"(<geomFile name="QuarterDisc.xml"/>)", R"(<geomFile name="Simulator.xml"/>)", "<Simulator>",
       "element Simulator needs a child element volQtty", simulator},
      {simulation, "<Kernel> <KernelAlgth/> </Kernel>", "", "<Simulation>",
       "element Simulation needs a child element Kernel"},
      {simulator, R"(<localGlobal localId="1" blkId="1">)", R"(<localGlobal localId="2" blkId="1">)",
       R"(<localGlobal localId="2")", R"(element localGlobal has localId "2", expected a position from 0 to 1)"},
      {simulator, R"(<Phenomenon id="3"/> </gPhen>)", R"(<Phenomenon id="4"/> </gPhen>)",
       R"(<Phenomenon id="3" code="3")", "Phenomenon id 3 is listed by no gPhen"},
      {simulation, R"(<Phenomenon id="2">)", R"(<Phenomenon id="20">)", R"(<Phenomenon id="20">)",
       "Phenomenon id 20 is not in Simulator.xml"},
      {simulation, R"(<blkAlgth id="4">)", R"(<blkAlgth id="44">)", R"(<blkAlgth id="44">)",
       "blkAlgth id 44 is not in Block 0 of Simulator.xml"},
      {simulation, R"(<WFexec execCode="0">)", R"(<WFexec execCode="1">)", R"(<WeakForm id="1">)",
       "WeakForm id 1 stands under execCode 1, and its WFexec in Simulator.xml has 0"},
      {geometry, R"(<curvQtty qtty="3"/>)", R"(<curvQtty qtty="4"/>)", R"(<curvQtty qtty="4"/>)",
       "curvQtty qtty is 4, and there are 3 ge1D"},
      // The simulator: blocks, groups and their fields, phenomena, weak forms
      {simulator, R"(<Block id="0"/> <Block id="1"/>)", R"(<Block id="0"/> <Block id="1"/> <Block id="2"/>)",
       R"(<Block id="0"/>)", "Block id 2 is listed by the Kernel, and no Block element describes it"},
      {simulator, R"(<blkAlgth id="2" code="5">)", R"(<blkAlgth id="2" code="50">)", R"(<blkAlgth id="2")",
       "blkAlgth id 2 has code 50, which no block algorithm has"},
      {simulator, R"(<localGlobalRequiredDt localInd="0" def="solidStep"/>)",
       R"(<localGlobalRequiredDt localInd="0" def="solidstep"/>)", R"(<blkAlgth id="1")",
       R"(blkAlgth id 1 reads system data "solidstep" from Group 0 (localGlobalRequiredDt), which no level exposes)"},
      {simulator, R"(<Group id="2"/>)", R"(<Group id="2"/> <Group id="1"/>)", R"(<Group id="2"/>)",
       "Group id 1 is listed by a second Block; a Group has one"},
      {simulator, R"(<Phenomenon id="2"/>)", R"(<Phenomenon id="2"/> <Phenomenon id="4"/>)", R"(<Phenomenon id="2"/>)",
       "Phenomenon id 4 is listed, and no Phenomenon element describes it"},
      {simulator, R"(<Phenomenon id="2" code="2")", R"(<Phenomenon id="2" code="4")", R"(<Phenomenon id="2" code)",
       "Phenomenon id 2 has code 4, which no phenomenon type has"},
      {simulator, R"(<phenParam id="3" code="3")", R"(<phenParam id="3" code="30")", R"(<phenParam id="3" code)",
       "phenParam id 3 has code 30, which no parameter set of Phenomenon type 1 has"},
      {simulator, R"(<glbSts id="3" def="step"> <glbData type="0")", R"(<glbSts id="3" def="step"> <glbData type="4")",
       R"(<glbSts id="3" def="step">)", "glbSts id 3 has glbData type 4, which no global field has"},
      {simulator, R"(<phnShring phnId="1" vectorFieldId="7"/>)", R"(<phnShring phnId="1" vectorFieldId="70"/>)",
       R"(<phnShring phnId="1" vectorFieldId="70"/>)",
       "phnShring of glbSts 7 names vectorField 70 of Phenomenon 1, which it does not have"},
      {simulator, R"(<wfData def="F" data="7" flag="0"/>)", R"(<wfData def="F" data="70" flag="0"/>)",
       R"(<WeakForm id="5" code="3")",
       R"(WeakForm id 5 names global field 70 in wfData "F", which gPhen 100 does not have)"},
      {simulator, R"(<WeakForm id="1" code="1")", R"(<WeakForm id="1" code="99")", R"(<WeakForm id="1" code="99")",
       "WeakForm id 1 has code 99, which no group weak form has"},
      {simulator, R"(<gPhen id="300" code="0"> <Phenomenon id="3"/>)",
       R"(<gPhen id="300" code="0"> <Phenomenon id="3"/> <solver id="1" code="7" def="cg"/>)", R"(<gPhen id="300")",
       "solver id 1 has code 7, which no solver has"},
      {simulator, R"(<wfData def="vecFToInit" data="8" flag="0"/> <wfData def="value")",
       R"(<wfData def="vecFToInit" data="8" flag="0"/> <wfData def="valeu")", R"(<WeakForm id="1" code="0")",
       R"(WeakForm id 1 gives wfData "valeu" where code 0 takes "value")"},
      {simulator, R"(<wfData def="tr_sigma" data="5" flag="0"/> <wfData def="sigma_K" data="4" flag="0"/>)",
       R"(<wfData def="tr_sigma" data="5" flag="0"/>)", R"(<WeakForm id="7" code="11")",
       "WeakForm id 7 has 1 wfData, and code 11 takes 2"},
      {simulator, R"(<wfData def="sigma_K" data="4" flag="0"/> <wfData def="lambda")",
       R"(<wfData def="sigma_K" data="40" flag="0"/> <wfData def="lambda")", solidForm,
       R"(WeakForm id 6 names vectorField 40 in wfData "sigma_K", which Phenomenon 1 does not have)"},
      {simulator, R"(<wfData def="D" data="3" flag="0"/>)", R"(<wfData def="D" data="4" flag="0"/>)",
       R"(<WeakForm id="5" code="4")",
       R"(WeakForm id 5 names phenParam 4 in wfData "D", which Phenomenon 2 does not have)"},
      {simulator, R"(data="solidStep" flag="1")", R"(data="solidstep" flag="1")", R"(<WeakForm id="3" code="0")",
       R"(WeakForm id 3 names system data "solidstep" in wfData "systData", which no level exposes)"},
      {simulator, R"(<grpTskDt phenId="1" execCode="4"/>)", R"(<grpTskDt phenId="2" execCode="4"/>)",
       R"(<grpTskDt phenId="2" execCode="4"/>)",
       "grpTskDt of GroupTask 8 names Phenomenon 2, which Group 0 does not have"},
      {simulator, R"(<localGlobal localId="1" blkId="1">)", R"(<localGlobal localId="1" blkId="10">)",
       R"(<KernelAlgth id="0")", "KernelAlgth id 0 names Block 10 in a localGlobal, which the Kernel does not list"},
      // Linking the phenomena
      {simulator, R"(<wfData def="diffusion" data="2" flag="0"/> <wfData def="C_K" data="2" flag="0"/>
        <wfData def="e")",
       R"(<wfData def="diffusion" data="20" flag="0"/> <wfData def="C_K" data="2" flag="0"/>
        <wfData def="e")",
       R"(<WeakForm id="8" code="7")",
       R"(WeakForm id 8 names Phenomenon 20 in wfData "diffusion", which does not exist)"},
      // Linking the nodes, which only a group of several processes refuses
      {simulator, R"(<gPhen id="300")", R"(<gPhen id="-5")", R"(<gPhen id="-5")",
       "gPhen id -5 is negative, which a command would take for the stop command"},
      {simulator, R"(<gPhen id="300")", R"(<gPhen id="1")", R"(<gPhen id="1")",
       "gPhen id 1 is also the id of the Phenomenon" + at(simulator, R"(<Phenomenon id="1" code="1")") +
           "; no two phenomena, group-level ones included, may share an id"},
      // The simulation
      {simulation, R"(<algthPar def="tol")", R"(<algthPar def="toll")", R"(<blkAlgth id="4">)",
       R"(blkAlgth id 4 of Block 0 sets algthPar "toll", which the blkAlgth)" + at(simulator, R"(<blkAlgth id="4")") +
           " does not have"},
      {simulation, R"(<parData def="lambda" value="1.0e1"/>)", R"(<parData def="lamda" value="1.0e1"/>)",
       R"(<Phenomenon id="1">)",
       R"(Phenomenon id 1 gives phenParam id 3 a parData "lamda", which the phenParam)" +
           at(simulator, R"(<phenParam id="3" code="3" def="elasticity">)") + " does not have"},
      {simulation, R"(<phenParam id="3"> <parData def="c0")", R"(<phenParam id="30"> <parData def="c0")",
       R"(<Phenomenon id="2">)",
       "Phenomenon id 2 has no phenParam id 3, which the phenParam" +
           at(simulator, R"(<phenParam id="3" code="3" def="diffusion">)") + " needs"},
      {simulation, recording, "", "",
       "there is no Phenomenon id 3, and the Phenomenon" + at(simulator, R"(<Phenomenon id="3" code="3")") +
           " needs one"},
      {simulation, R"(<geomRel geomId="12"/>)", R"(<geomRel geomId="120"/>)", R"(<geomGraph id="3">)",
       "geomGraph of Phenomenon 3 names entity 120 in a geomRel, and no entity has that id"},
      // The geometry
      {geometry, R"(<childG id="3"/> <childG id="1"/>)", R"(<childG id="3"/> <childG id="4"/>)", R"(<ge1D id="13")",
       "ge1D id 13 names entity 4 as its child, and no entity has that id"},
      {geometry, R"(<ge1D id="11" code="0" typ="1")", R"(<ge1D id="11" code="0" typ="4")", R"(<ge1D id="11")",
       "ge1D id 11 has typ 4, which no curve has"},
  };
}

/// The last line of every process after a build that failed at the level file, the simulator or the simulation.
std::string failedBuildLine(const std::string& file) {
  // The choice goes by the file that was edited, not by the one the error line names: with
  // Simulator.xml read as geometry, the simulation is still what fails to build. The texts are
  // compared exactly, so they stay as the system prints them, without accents.
  if (file == levels) return "Houve algum erro na construcao dos niveis";
  // A slip in the geometry ends with the simulation's line too, as the geometry is read while the
  // simulation is built.
  return file == simulator ? "Building of Simulator failed - main" : "building of simulation failed - Main";
}

// On four processes, so that the line is seen to come once.
TEST(Slips, EachFailsTheBuildAndSaysWhatAndWhereOnce) {
  for (const Slip& slip : slips()) {
    // The checks below do not stop the loop, so this text tells which row a failure belongs to.
    SCOPED_TRACE(slip.says);
    // The sizes multiply to four processes. The edit is made on a fresh example each time, so no
    // slip carries over into the next.
    const Case damaged = Case::example({1, 1, 2, 2}).with(slip.file, slip.from, slip.to);
    const ProgramRun run = runCase(damaged);
    EXPECT_EQ(run.status, 2);
    // Equality, not a search: a second copy from another process, or any further line, fails the
    // row.
    EXPECT_EQ(run.errors, whereLine(slip, damaged));
    // The error line comes once for the whole run, but the system's own line must be the last on
    // each process.
    for (const Lines& lines : run.out) EXPECT_EQ(lines.back(), failedBuildLine(slip.file));
  }
}

// The rows cover two kinds of refused number. "350.0" equals the accepted "3.5e2" but is written
// without an exponent. "1e400" has the exponent but lies beyond the range of a double, which ends
// near 1.8e308.
TEST(Slips, TextThatIsNoNumberSaysInWhichRecordItStands) {
  // `at` finds the element whose line is reported, and `record` is the path of ids that leads to
  // the value. In the second row the line is that of Phenomenon 1, while the record goes on to
  // phenParam 2 inside it.
  const struct {
    std::string file, from, to, at, record, says;
  } cases[] = {
      {simulator, R"(<algthPar def="tol" value="1.0e-3"/>)", R"(<algthPar def="tol" value="1.0"/>)",
       R"(<blkAlgth id="4" code="7">)", "blkAlgth id 4", R"(tol: found "1.0")"},
      {simulation, R"(<parData def="sig" value="3.5e2"/>)", R"(<parData def="sig" value="350.0"/>)",
       R"(<Phenomenon id="1">)", "Phenomenon id 1, phenParam id 2", R"(sig: found "350.0")"},
      {simulation, R"(<algthPar def="tol" value="1.0e-6"/>)", R"(<algthPar def="tol" value="1e400"/>)",
       R"(<blkAlgth id="4">)", "blkAlgth id 4", R"(tol: found "1e400")"},
      {geometry, R"(<geomPar def="radius" value="1.0e0"/>)", R"(<geomPar def="radius" value="1e400"/>)",
       R"(<ge1D id="12")", "ge1D id 12", R"(radius: found "1e400")"},
  };
  for (const auto& [file, from, to, at, record, says] : cases) {
    SCOPED_TRACE(says);
    // The default example is enough here, since these rows do not check how often the line comes.
    const Case damaged = Case::example().with(file, from, to);
    const ProgramRun run = runCase(damaged);
    EXPECT_EQ(run.status, 2);
    // The pieces join to "Simulator.xml, line N, blkAlgth id 4: tol: found "1.0"". Only this part
    // is required, so the rest of the message may change its wording without failing the test.
    EXPECT_THAT(run.errors, testing::HasSubstr(concat(place(damaged, file, at), ", ", record, ": ", says)));
  }
}

// The same edit is a row of `slips`, where the line on standard error and the last line of output
// are checked. This test holds the more detailed line that comes on standard output.
TEST(Slips, LeaveTheSystemsOwnLineAsItWas) {
  const ProgramRun run =
      runCase(Case::example().with(simulator, R"(<WeakForm id="1" code="1")", R"(<WeakForm id="1" code="99")"));
  // The 99 is the code that the edit put in. `Contains` accepts the line at any position, as the
  // line of the failed build comes after it.
  EXPECT_THAT(run.out.at(0),
              Contains("Unknown WeakForm code - componentFactory::buildGphenWF - phenCd = 0, wfCd = 99"));
}

}  // namespace
