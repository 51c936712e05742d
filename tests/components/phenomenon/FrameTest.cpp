// Binding, linking and tracing, which all forms that tell their data by position share.
#include <cmath>

#include "components/phenomenon/CoupledModel.h"
#include "support/Print.h"

namespace trv {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Headings of linking and computing are indented by 21 blanks, the traced positions of a link by
// 26.
const std::string indent21(21, ' ');
const std::string indent26(26, ' ');
// Some forms print this line while they build or link; the table says how often for each.
const std::string nodeCountLine = "This method is not implemented yet - PhenMesh::getNumOfNodes";

// Holds a table with one row per form, which several tests walk. A new form gets its checks by a
// new row, provided that its data, labels and letters agree position by position.
class Frame : public CoupledModel {
 protected:
  // The owner is a reference to a phenomenon of the same fixture, so a row is valid only within
  // its own test.
  struct Form {
    Phenomenon& owner;
    int code;
    std::string name;
    std::string data;
    // A leading '-' stands for the spacing of the message and not for a part of the label: "-KKK"
    // is expected as "null- KKK", but "epsilonp_K" as "null - epsilonp_K".
    std::string labels;   ///< The word after "VectorField is null" for each field position.
    // Has exactly one character per position of the data, phenomena and parameter sets included,
    // as the tests index it by position.
    std::string letters;  ///< Of the line about an unknown name, for each position; '.' where none is looked up.
    // Lines that computing must print directly after one another; left empty, nothing is checked.
    Lines parameters = {};
    // How often nodeCountLine is printed by building and linking together.
    int nodeCounts = 0;
  };

  // Gives both coupled phenomena the fields 1 and 2, with nine zeros at three per node. The
  // recording phenomenon gets none, because its forms name fields of the other two.
  Frame() {
    for (Phenomenon* owner : {&solid, &diffusion}) {
      for (const int id : {1, 2}) addVector(*owner, id, 3, Numbers(9, 0.0));
    }
    addVector(solid, 4, 1, Numbers(3, 0.0));  // stays zero, so that the corrector has no plastic node
  }

  /// The last line of building and linking a form, which must fail.
  std::string refusalOf(const Form& form, const DataTriple& triple) {
    // Linking is skipped if building fails, so the last line printed belongs to the step that
    // refused.
    const auto made = make(form.owner, form.code);
    return refusal(made->buildWeakFormObject(triple) && made->linkCoupledData());
  }

  // The values are those of the solid's set "Hard". This member must stay above the table, as
  // members are initialised in the order of their declaration and the rows copy it.
  const std::string hardening = "psig = 1,  pd = 2,  pb = 3,  pvar = 4,  pa = 5";
  // The role of a field position is f, of a phenomenon's P.
  // clang-format off
  const std::vector<Form> forms = {
      {solid, 1, "ComputeK", "f=1", "-KKK", "A"},
      {solid, 2, "ComputeF1", "f=1", "-FFF", "A"},
      {solid, 3, "ComputeF2", "f=1 lambda=7 mu=7 P=20 f=1 e=6 c0=7", "-FFF -C_K", "ABB.ABB",
       {"Elastic:", ", plam = 2,  pmu = 1", "AMechanical", ", pe = 0.5", "Diffusion", ",  pc0 = 0.25"}},
      {solid, 4, "ComputeF3", "f=1 f=2 mu=7", "-FFF epsilonp_K", "ABB", {"Elastic:", " pmu = 1"}},
      {solid, 5, "ComputeGradientU", "f=1 f=2", "-U_K Gr", "AB"},
      {solid, 6, "ComputeSigma", "f=1 f=1 f=2 lambda=7 mu=7", "-U_K Gr sigma_K", "ABBBB",
       {"Elastic:", "plam = 2,  pmu = 1", "szeps = 9,   szsig = 9"}, 3},
      {solid, 7, "ComputeSq", "f=1 f=2 lambda=7 mu=7 P=20 f=1 e=6 c0=7", "-Sq sigma_K C_K", "ABBB.BBB",
       {"Elastic:", "plam = 2,  pmu = 1", "AMechanical:", "pe = 0.5", "Diffusion:", "pC0 = 0.25"}, 3},
      {solid, 8, "Plast1", "f=1 f=1 f=1 f=1 f=1 f=1 f=1 f=1 f=1 f=1 f=1 f=1 f=1 f=1 mu=7 b=6 d=6 sig=6 var=6 a=6",
       "-Sq vfdelta_S vfX_K vfp_K vfX_Kp1 vfepsilonp_Kp1 vfepsilonp_K vfp_Kp1 vfN_K vfdelta_epsilon vfepsilon_K "
       "vfepsilon_n vfdeltap_current vfS1_linha", "A" + std::string(19, 'B'),
       {"Elastic:", "pmu = 1", "KinematicHardening:", hardening}, 2},
      {solid, 9, "Plast2", "f=1 f=4 f=1 f=1 f=1 f=1 sig=6 d=6 b=6 var=6 a=6",
       "-vfp_K vfdeltap_current vfS1_linha vfdelta_S vfX_K vfepsilonp_Kp1", "ABBBBBBBBBB",
       {"KinematicHardening:", hardening}, 3},
      {solid, 10, "Plast3", "f=1 f=1 f=1 f=1 f=1 f=1 f=1 f=1 var=6 a=6",
       "-vfN_K vfdeltap_current vfepsilonp_Kp1 vfepsilonp_n vfp_Kp1 vfp_n vfX_Kp1 vfX_n", "ABBBBBBBBB",
       {"KinematicHardening:", " pvar = 4,  pa = 5"}, 3},
      {solid, 11, "ComputeTrace", "f=1 f=2", "-tr_sigma sigma_K", "AB", {}, 1},
      {solid, 12, "ComputeDeltatp1", "any=3 dt=5", "", "AA", {"TimeStep0:", " pnp0 = 0.001"}},
      {solid, 13, "ComputeNewDeltatp1", "any=3 dt=5", "", "AA", {"NewTimeStep0:", " pNnp0 = 0.001"}},
      {solid, 14, "IBC_KF", "f=1 f=2", "-KKK FFF", "AB"},
      {diffusion, 2, "ComputeB1", "", "", ""},
      {diffusion, 3, "ComputeB2", "f=1 D=7", "-vfB", "AA", {"Diffusion:", " pD = 9"}},
      {diffusion, 4, "ComputeB3", "f=1 f=2 D=7 e=6 alp=6 P=10 lambda=7 mu=7", "-vfB -vfC_n", "AAAAAAAA",
       {"Diffusion:", " pD = 9", "AMechanical:", " pe = 0.5,  palp = 7", "Elastic:", " plam = 2,  pmu = 1"}},
      {diffusion, 5, "ComputeB4", "f=1 alp=6 D=7 P=10 f=1", "-vftr_sigma -vftr_sigma", "AAAAA",
       {"AMechanical:", " palp = 7", "Diffusion:", " pD = 9"}},
      {diffusion, 6, "ComputeG", "f=1", "-vftr_sigma", "A"},
      {diffusion, 7, "ComputeGradientUn", "P=10 f=1 f=2", "-vftr_sigma -vfU_n", "AAA"},
      {diffusion, 8, "ComputeM", "f=1", "-vfM", "A"},
      {diffusion, 9, "ComputeDeltatp3", "any=3 dt=5", "", "AA", {"TimeStep1:", " pnp1 = 0.002"}},
      {diffusion, 10, "ComputeNewDeltatp3", "any=3 dt=5", "", "AA", {"NewTimeStep1:", " pNnp1 = 0.002"}},
      {diffusion, 11, "IBC_MG", "f=1 f=2", "-vfM -vfG", "AA"},
      {diffusion, 12, "IBC_MG1", "f=1 f=2", "-vfM -vfG", "AA"},
      {recording, 2, "RecMesh", "", "", ""},
      {recording, 3, "RecCn", "P=20 f=1", "-vfC_n", "AA"},
      {recording, 4, "RecUn", "P=10 f=1", "-vfU_n", "AA"},
      {recording, 5, "Rect1deltat", "", "", ""},
  };
  // clang-format on
};

// Takes each form through its whole life with good data: build, link, a refused computation and a
// successful one.
TEST_F(Frame, EveryFormBuildsLinksAndPrintsItsParameters) {
  for (const Form& form : forms) {
    const std::string name = "WF_Phen" + form.name;
    SCOPED_TRACE(name);
    // Headings of the diffusion's forms end with the method's name, those of the others with one
    // more blank.
    const std::string blank = &form.owner == &diffusion ? "" : " ";
    const auto made = make(form.owner, form.code);
    ASSERT_TRUE(made->buildWeakFormObject(positions(form.data)) && made->linkCoupledData()) << output.take();
    Lines lines = output.takeLines();
    EXPECT_EQ(lines.front(), "--" + name + "::buildWeakFormObject" + blank);
    EXPECT_EQ(std::ranges::count(lines, nodeCountLine), form.nodeCounts);

    // The trailing blank makes this another string than "yes", so readiness is an exact
    // comparison. The heading is still printed before the refusal.
    made->ready = "yes ";
    EXPECT_EQ(made->computeWF(), 0);
    EXPECT_THAT(output.takeLines(), ElementsAre(indent21 + "--" + name + "::computeWF" + blank,
                                                "WeakForm is not ready yet - " + name + "::computeWF"));
    made->ready = "yes";
    EXPECT_EQ(made->computeWF(), 1);
    lines = output.takeLines();
    // The test for an empty list has to come first, because searching for an empty sequence gives
    // an empty range, which would look like a failure.
    EXPECT_TRUE(form.parameters.empty() || !std::ranges::search(lines, form.parameters).empty())
        << testing::PrintToString(lines);
    // Time step forms do not walk the geometry. The search respects case, so "Rect1deltat" does
    // not match and counts as a walking form.
    const bool walks = form.name.find("Deltat") == std::string::npos;
    // The root has a single child, entity 77, so a walk prints the line once; the bool compares as
    // 1 or 0.
    EXPECT_EQ(std::ranges::count(lines, "   WeakForm - geom ent id = 77 " + name + "::computeWF"), walks);
  }
}

// Spoils one position at a time, first with an id that nothing has and then with an unknown
// system-data name, and derives the expected line from the row.
TEST_F(Frame, EveryPositionRefusesAnUnknownId) {
  for (const Form& form : forms) {
    // One label is used up per field position, so the labels must stand in the order of the
    // fields.
    std::istringstream labels(form.labels);
    const DataTriple good = positions(form.data);
    std::string operation = "buildWeakFormObject";
    for (std::size_t i = 0; i < good.size(); ++i) {
      SCOPED_TRACE(concat(form.name, " position ", i));
      // The phenomenon's position and all that follow it are resolved while linking, so the change
      // of operation lasts for the rest of the row. ComputeB4 resolves everything while it builds.
      if (good[i].def == "P" && form.name != "ComputeB4") operation = "linkCoupledData";
      const std::string where = "WF_Phen" + form.name + "::" + operation;
      DataTriple bad = good;
      bad[i].data = "99";
      std::string expected;
      if (good[i].def == "f") {
        std::string label;
        labels >> label;
        expected = "VectorField is null" + (label[0] == '-' ? "- " + label.substr(1) : " - " + label) + " -  " + where;
      } else if (good[i].def == "P") {
        expected = "Building of Phenomena failed - " + where + " ";
      } else if (form.name == "Plast2" && i == 7) {
        // Position 7 of Plast2 is "d", the second of its parameters after six fields, and it has a
        // message of its own.
        expected = "Parameter is null - Par_KHar -  " + where;
      } else if (good[i].def == "any") {
        // The id at an "any" position is not looked up, so even 99 is accepted.
        expected = "(succeeded)";
      } else {
        expected = "Parameter set not found -  " + where + " - role = " + good[i].def + " - parId = 99";
      }
      EXPECT_THAT(refusalOf(form, bad), StartsWith(expected));

      // Positions marked '.' ignore the flag, so there is no refusal of a name to expect.
      if (form.letters[i] == '.') continue;
      // This replaces the 99 as well; the flag 1 makes the form look "unknown" up in the system
      // data.
      bad[i] = {good[i].def, "unknown", 1};
      EXPECT_EQ(refusalOf(form, bad),
                concat("Syst ", form.name == "RecUn" ? "dt" : "", "data is null ", form.letters[i], " -  ", where));
    }
  }
}

TEST_F(Frame, TheNumberOfPositionsIsExact) {
  // The number and name in these forms' lines are not the ones that the row would give, so they
  // are spelled out here.
  const std::map<std::string, std::string> oddLines = {{"ComputeK", "2 -  WF_PhenComputeK"},
                                                       {"ComputeF3", "2 -  WF_PhenComputeF3"},
                                                       {"ComputeM", "2 -  WF_PhenComputeM"},
                                                       {"ComputeNewDeltatp3", "2 -  WF_PhenComputeNewDeltatp1"}};
  for (const Form& form : forms) {
    const std::size_t count = positions(form.data).size();
    const std::string middle =
        oddLines.contains(form.name) ? oddLines.at(form.name) : concat(count, " -  WF_Phen", form.name);
    const std::string line = "Data size is different from " + middle + "::buildWeakFormObject";
    // Tries one position too many, then none at all. Forms without positions do not look at the
    // size and accept both.
    EXPECT_EQ(refusalOf(form, positions(form.data + " extra=1")), count == 0 ? "(succeeded)" : line);
    EXPECT_EQ(refusalOf(form, {}), count == 0 ? "(succeeded)" : line);
  }
}

// Truncation turns 2.9 into field 2, not 3. NaN and 3e9, which is above the largest 32-bit int,
// must be refused before any conversion.
TEST_F(Frame, AFlaggedIdIsTruncatedAndMustFitAnInt) {
  *named = 2.9;
  EXPECT_EQ(make(solid, 2)->buildWeakFormObject(positions("F@named")), 1);
  EXPECT_EQ(output.takeLines().back(), "vfId = 2  -  F");
  for (const double value : {std::nan(""), 3e9}) {
    *named = value;
    EXPECT_THAT(refusal(make(solid, 2)->buildWeakFormObject(positions("F@named"))),
                StartsWith("value does not fit an integer"));
  }
}

TEST_F(Frame, TraceOfAFormThatIsCoupledToTheDiffusion) {
  // The first id of the elastic set is overruled, and the flag of the phenomenon's id is ignored.
  const auto form = make(solid, 7);
  // Both elastic roles name a set, and the later one, 7, serves for both: lambda is 2 and mu is 1
  // although set 5 holds only "dt". The flagged "other@20" is still read as the phenomenon 20.
  ASSERT_EQ(form->buildWeakFormObject(positions("Sq=1 sigma=2 lambda=5 mu=7 other@20 C=1 e=6 c0=7")), 1);
  // The numbers before the arrows are places within the parameter set: "Lame" was filled with mu
  // first and lambda second, hence 0 and 1.
  EXPECT_EQ(output.takeLines(),
            (Lines{"--WF_PhenComputeSq::buildWeakFormObject ", "sz = 8", "vfId = 1  -  Sq", "vfId = 2  -  sigma",
                   "cd1 = 5", "Par_Elas -- code =1,  def = Step,  Id = 5", "vfId = 5  -  lambda", "cd1 = 7",
                   "Par_Elas -- code =3,  def = Lame,  Id = 7", "vfId = 7  -  mu", "1-> lambda;  0-> mu;  ",
                   " -> lambda: 2; ", " -> mu: 1; ", nodeCountLine, nodeCountLine}));
  // The third node count comes from linking, which with the two from building makes the 3 in the
  // table.
  ASSERT_EQ(form->linkCoupledData(), 1);
  EXPECT_EQ(
      output.takeLines(),
      (Lines{indent21 + "--WF_PhenComputeSq::linkCoupledData",
             indent26 + "dtdef = other   - dtdata = 20    - dtflg = 1", indent26 + "vfId = 1  -  C", "cd2 = 6",
             "Par_Acop -- code =2,  def = Swell,  Id = 6", indent26 + "vfId = 6  -  e", "cd3 = 7",
             "Par_Diff -- code =3,  def = Fick,  Id = 7", indent26 + "vfId = 7  -  c0", "1-> alp;  0-> e;  ",
             "0-> D;  1-> c0;  ", " -> alp: 7; ", " -> e: 0.5; ", " -> D: 9; ", " -> c0: 0.25; ", nodeCountLine}));
  ASSERT_EQ(form->computeWF(), 1);
  EXPECT_EQ(
      output.takeLines(),
      (Lines{indent21 + "--WF_PhenComputeSq::computeWF ", "   WeakForm - geom ent id = 77 WF_PhenComputeSq::computeWF",
             "PhenId = 10,  pardef = Lame,  parId = 7,  code =3", "PhenId = 20,  pardef = Swell,  parId = 6,  code =2",
             "PhenId = 20,  pardef = Fick,  parId = 7,  code =3", "Elastic:", "plam = 2,  pmu = 1",
             "AMechanical:", "pe = 0.5", "Diffusion:", "pC0 = 0.25"}));
}

// The forms do not share one wording or order for their link traces. ComputeF2, for example,
// prints the values of one parameter set before it turns to the next, while ComputeSq resolves
// both sets first.
TEST_F(Frame, LinksThatTraceOtherwise) {
  const auto linesOfLink = [&](Phenomenon& owner, int code, const std::string& data) {
    // linked() drops what it printed, so the form is linked a second time to get the trace. This
    // relies on linking being repeatable.
    linked(owner, code, data)->linkCoupledData();
    Lines lines = output.takeLines();
    // Leaves out the heading, which the exact trace above already covers.
    return Lines(lines.begin() + 1, lines.end());
  };
  EXPECT_EQ(linesOfLink(solid, 3, "F=1 lambda=7 mu=7 P=20 C=1 e=6 c0=7"),
            (Lines{indent26 + "dtdef = P   - dtdata = 20    - dtflg = 0", indent26 + "vfId = 1  -  C", "cd2 = 6",
                   "Acop -- code =2,  def = Swell,  Id = 6", indent26 + "vfId = 6  -  e", "1-> alp;  0-> e;  ",
                   " -> alp: 7; ", " -> e: 0.5; ", "cd3 = 7", "DIFF-- code =3,  def = Fick,  Id = 7",
                   indent26 + "vfId = 7  -  c0", "0-> D;  1-> c0;  ", " -> D: 9; ", " -> c0: 0.25; "}));
  EXPECT_THAT(linesOfLink(diffusion, 4, "B=1 C=2 D=7 e=6 alp=6 P=10 lambda=7 mu=7"),
              testing::IsSupersetOf({"cd3 = 7", "Par_Elas -- code =3,  def = Lame,  Id = 7", "vfId = 7  -  mu"}));
  EXPECT_EQ(linesOfLink(recording, 3, "P=20 C=1").front(), indent26 + "def = P   - data = 20    - flg = 0");
  EXPECT_EQ(linesOfLink(recording, 4, "P=10 U=1").front(), indent26 + "dtdef = P   - dtdata = 10    - dtflag = 0");
}

// The argument is ignored: the echo shows the triple from the build, with the name "named" and its
// flag as given and not the id 2 that it stood for.
TEST_F(Frame, SimulationDataEchoesWhatTheFormWasBuiltFrom) {
  *named = 2;
  EXPECT_EQ(linked(solid, 14, "K=1 F@named")->setSimulationData(positions("ignored=3")), 1);
  EXPECT_THAT(output.takeLines(),
              ElementsAre("----- WF_PhenIBC_KF::setSimulationData", "defs = 2,  data = 2,  flag = 2",
                          "defs[0] = K, 1, 0", "defs[1] = F, named, 1"));
  // The time step forms leave this call to the base class.
  EXPECT_EQ(linked(solid, 12, "any=1 dt=5")->setSimulationData({}), 1);
  EXPECT_THAT(output.takeLines(), ElementsAre("this is the base class - WeakForm::setSimulationData"));
}

// The set is changed from 0.001 to 0.5 after linking, and the form must show the new value. A form
// therefore keeps hold of the set and must not store the number while it builds.
TEST_F(Frame, AParameterIsReadWhenTheFormComputesAndIsZeroWhenMissing) {
  const auto form = linked(solid, 12, "any=1 dt=5");
  solid.paramMap[5]->setSimParamValue({{"dt", "5e-1"}});
  EXPECT_EQ(form->computeWF(), 1);
  EXPECT_EQ(output.takeLines().back(), " pnp0 = 0.5");

  // Set 5 has no value called "step". The form reports that, goes on with 0 and still succeeds.
  EXPECT_EQ(linked(solid, 12, "any=1 step=5")->computeWF(), 1);
  EXPECT_THAT(output.take(), EndsWith("str = step - param code = 1 - param id = 5\n pnp0 = 0\n"));
}

// Takes away one layer after another, from the inside out. An empty list of children is a valid
// walk with nothing to visit, but a missing list is an error. As earlier layers stay missing, each
// refusal also shows that the outer layer is tested first.
TEST_F(Frame, TheWalkNeedsAGraphARootAndAListOfChildren) {
  const auto form = linked(diffusion, 2, "");
  root.children->clear();
  EXPECT_EQ(form->computeWF(), 1);
  root.children.reset();
  EXPECT_EQ(refusal(form->computeWF()), "GeomEntity (Root) has no list of children -  WF_PhenComputeB1::computeWF");
  graph.root = nullptr;
  EXPECT_EQ(refusal(form->computeWF()), "GeomEntity (Root) is null -  WF_PhenComputeB1::computeWF");
  diffusion.geomGraph = nullptr;
  EXPECT_EQ(refusal(form->computeWF()), "GeomGraph is null -  WF_PhenComputeB1::computeWF");
}

// Covers only rows that name another phenomenon. Linking before building is refused, and so is
// computing after a build without a link, except for two forms that can compute without it.
TEST_F(Frame, AFormThatWasNeverLinkedFailsIfItNeedsTheOtherPhenomenon) {
  for (const Form& form : forms) {
    if (form.data.find("P=") == std::string::npos) continue;
    const auto made = make(form.owner, form.code);
    EXPECT_THAT(refusal(made->linkCoupledData()), HasSubstr("WeakForm was not built"));
    ASSERT_EQ(made->buildWeakFormObject(positions(form.data)), 1);
    const bool needsNothing = form.name == "ComputeB4" || form.name == "ComputeGradientUn";
    EXPECT_EQ(refusal(made->computeWF()),
              needsNothing ? "(succeeded)"
                           : "WeakForm was not built or not linked - WF_Phen" + form.name + "::computeWF - wfId = 9");
  }
}

// Linking accepts fields without storage; only computing refuses them. A scalar field and a matrix
// serve as well as a vector here.
TEST_F(Frame, ARecorderNeedsStorageOfAnyKind) {
  auto& scalar = addField<gVectorField_Scalar>(diffusion, 3);
  auto& matrix = addField<gVectorField_sMatrix>(solid, 3);
  const auto concentration = linked(recording, 3, "P=20 C=3");
  const auto displacement = linked(recording, 4, "P=10 U=3");
  EXPECT_EQ(refusal(concentration->computeWF()), "Vector field vecC_n is null - WF_PhenRecCn::computeWF");
  EXPECT_EQ(refusal(displacement->computeWF()), "Vector field vecU_n is null - WF_PhenRecUn::computeWF");
  scalar.allocate(1);
  matrix.size = {1, 1};
  // Zero capacity is enough, since the recorder asks whether storage exists and not whether
  // anything is in it.
  matrix.allocate(0, 0, 0.0);
  EXPECT_EQ(concentration->computeWF(), 1);
  EXPECT_EQ(displacement->computeWF(), 1);
}

}  // namespace
}  // namespace trv
