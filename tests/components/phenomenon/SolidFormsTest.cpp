// The forms that compute on the solid's fields: what they write, and that they write nothing when they fail.
#include <cmath>

#include "components/phenomenon/CoupledModel.h"
#include "support/Print.h"

namespace trv {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// Each form is described as data, so that the tests on lengths, components and null fields can run
// over all of them. A test that needs other inputs calls onOnes first and then replaces single
// fields with addVector, which works because the form finds its fields when it computes.
class SolidForms : public CoupledModel {
 protected:
  struct Field {
    std::string role;
    int nodalDim;
    // Zero marks a field whose length is not checked, such as Gr.
    std::size_t length;  ///< The least that the form accepts.
    // The name after "vec" in the line about a null vector, given only where it differs from the
    // role.
    std::string storageName = role;
  };
  /// Field i of a form has the id i, in the diffusion if it is C_K.
  struct Form {
    int code;
    std::string name;
    // The order is significant, since the index of a field becomes its id and the data refer to it
    // as f=0, f=1 and so on.
    std::vector<Field> fields;
    std::string data;
    // Lines about a null field or null storage can carry another form's name: the predictor is
    // Plast1 in its length checks but Plast2 here.
    std::string nameInFieldLines = name;
    // Empty if the form succeeds when there is no field map.
    std::string nameInMapLine = name;
  };

  // The choice goes by role and not by storageName, so the field sigma_K of the first form, stored
  // as C_K, stays in the solid.
  Phenomenon& ownerOf(const Field& field) { return field.role == "C_K" ? diffusion : solid; }

  /// The form on fields that hold 1 everywhere.
  std::unique_ptr<WeakForm> onOnes(const Form& form) {
    // Calling this again gives every field of the form fresh ones, which lets a loop change a
    // length or nodal dimension and start over.
    for (int id = 0; const Field& field : form.fields) {
      addVector(ownerOf(field), id++, field.nodalDim, Numbers(field.length, 1.0));
    }
    return linked(solid, form.code, form.data);
  }

  // Meaningful only after onOnes with the same roles, as it finds the fields by the same ids and
  // owners. Any value other than 1 then shows that a refused form has written.
  void expectOnes(const Form& form) {
    for (int id = 0; const Field& field : form.fields) EXPECT_THAT(valuesOf(ownerOf(field), id++), Each(1.0));
  }

  // With four values a node, the normal components of three nodes end at 11.
  // clang-format off
  const Form sigma{6, "ComputeSigma", {{"U_K", 4, 11, "Sq"}, {"Gr", 4, 0, "Sigma_K"}, {"sigma_K", 4, 11, "C_K"}},
                   "f=0 f=1 f=2 lambda=7 mu=7", "ComputeSq", "ComputeSq"};
  // One trace a node, so three nodes need 3 entries of the result and 4 * 2 + 3 = 11 of the
  // stress.
  const Form trace{11, "ComputeTrace", {{"tr_sigma", 1, 3, "tr_Sigma"}, {"sigma_K", 4, 11, "Sigma_K"}}, "f=0 f=1"};
  const Form swellingStress{7, "ComputeSq", {{"Sq", 4, 11}, {"sigma_K", 4, 11, "Sigma_K"}, {"C_K", 3, 9}},
                            "f=0 f=1 lambda=7 mu=7 P=20 f=2 e=6 c0=7"};
  const Form swellingForce{3, "ComputeF2", {{"F", 3, 9}, {"C_K", 3, 9, "Sigma_K"}},
                           "f=0 lambda=7 mu=7 P=20 f=1 e=6 c0=7", "ComputeF2", ""};
  // The shear component is used here too, so three nodes need all 12 entries, and the fields with
  // one value a node need 3.
  const Form predictor{8, "Plast1",
      {{"Sq", 4, 12}, {"delta_S", 4, 12}, {"X_K", 4, 12}, {"p_K", 1, 3}, {"X_Kp1", 4, 12}, {"epsilonp_Kp1", 4, 12},
       {"epsilonp_K", 4, 12}, {"p_Kp1", 1, 3}, {"N_K", 4, 12}, {"delta_epsilon", 4, 12}, {"epsilon_K", 4, 12},
       {"epsilon_n", 4, 12}, {"deltap_current", 1, 3}, {"S1_linha", 4, 12}},
      "f=0 f=1 f=2 f=3 f=4 f=5 f=6 f=7 f=8 f=9 f=10 f=11 f=12 f=13 mu=7 b=6 d=6 sig=6 var=6 a=6", "Plast2", "Plast3"};
  const Form corrector{9, "Plast2",
      {{"p_K", 1, 3}, {"deltap_current", 1, 3}, {"S1_linha", 4, 12}, {"delta_S", 4, 12}, {"X_K", 4, 12}, {"N_K", 4, 12}},
      "f=0 f=1 f=2 f=3 f=4 f=5 sig=6 d=6 b=6 var=6 a=6", "Plast2", "Plast3"};
  const Form update{10, "Plast3",
      {{"N_K", 4, 12}, {"deltap_current", 1, 3}, {"epsilonp_Kp1", 4, 12}, {"epsilonp_n", 4, 12}, {"p_Kp1", 1, 3},
       {"p_n", 1, 3}, {"X_Kp1", 4, 12}, {"X_n", 4, 12}},
      "f=0 f=1 f=2 f=3 f=4 f=5 f=6 f=7 var=6 a=6"};
  // clang-format on
  const std::vector<Form> forms{sigma, trace, swellingStress, swellingForce, predictor, corrector, update};
};

// The form first fills U_K with the strain 0, 2, 4 and so on, then computes the stress from it. At
// node 0 the first component is 2 * 0 + 2 * 6 = 12, and the shear is 2 * 6 = 12 without the trace.
TEST_F(SolidForms, StressOfTheTestStrain) {
  const auto form = onOnes(sigma);
  // Size 12 ends the strain at the value 22 and leaves the thirteenth entry at 1.
  addVector(solid, 0, 4, Numbers(13, 1.0)).size = 12;
  // The thirteenth entry belongs to no whole node and must stay 1.
  addVector(solid, 2, 4, Numbers(13, 1.0));
  ASSERT_EQ(form->computeWF(), 1);
  EXPECT_THAT(valuesOf(solid, 0), ElementsAre(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 1));
  // 2 mu = 2 and lambda = 2; the traces are 6, 30 and 54.
  EXPECT_THAT(valuesOf(solid, 2), ElementsAre(12, 16, 20, 12, 76, 80, 84, 28, 140, 144, 148, 44, 1));
}

TEST_F(SolidForms, TraceAddsTheFirstTwoComponentsFirst) {
  const auto form = onOnes(trace);
  // At node 1 the large values cancel before 1 is added, which gives 1; adding the last two first
  // would lose the 1. At node 2 the leading 1 is lost in 1e16, which gives 0. The 99s are shear
  // and must not be added.
  addVector(solid, 1, 4, {1, 2, 3, 99, 1e16, -1e16, 1, 99, 1, 1e16, -1e16});
  ASSERT_EQ(form->computeWF(), 1);
  EXPECT_THAT(valuesOf(solid, 0), ElementsAre(6, 1, 0));
}

// In the next two, e (3 lambda + 2 mu) = 4 and c0 = 0.25.

TEST_F(SolidForms, SwellingStressLeavesItsTermInTheConcentration) {
  // Each concentration c within the size becomes 4 (0.25 - c), so 1 gives -3, and is then added to
  // a normal stress: 10 - 3 = 7. Shear is copied unchanged, as the 40 shows.
  const auto form = onOnes(swellingStress);
  addVector(solid, 1, 4, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110});
  // The tenth entry lies beyond the size of 9. It is scaled by -4 like the others but gets no
  // reference term, hence -40 and not -39.
  addVector(diffusion, 2, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}).size = 9;
  ASSERT_EQ(form->computeWF(), 1);
  EXPECT_THAT(valuesOf(diffusion, 2), ElementsAre(-3, -7, -11, -15, -19, -23, -27, -31, -35, -40));
  EXPECT_THAT(valuesOf(solid, 0), ElementsAre(7, 13, 19, 40, 35, 41, 47, 80, 63, 69, 75));
}

// The reference 0.25 is taken from C_K in place, and four times the rest is added to F: 1 + 4 * (1
// - 0.25) = 4. The tenth entry of both vectors is printed but not changed.
TEST_F(SolidForms, SwellingForceTakesNineEntriesAndSubtractsTheReferenceEachTime) {
  const auto form = onOnes(swellingForce);
  addVector(solid, 0, 3, Numbers(10, 1.0));
  addVector(diffusion, 1, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  ASSERT_EQ(form->computeWF(), 1);
  EXPECT_THAT(valuesOf(solid, 0), ElementsAre(4, 8, 12, 16, 20, 24, 28, 32, 36, 1));
  const std::string text = output.take();
  // Each vector is printed before and after its change, so vec[0] of C_K goes from 1 to 0.75. The
  // pieces are searched for separately, which leaves their order unchecked.
  for (const char* piece :
       {"t = e * (3 * lambda + 2 * mu) = 4\nF:\nvec[0] = 1\n", "vec[9] = 1\nC_K\nvec[0] = 1\n",
        "vec[9] = 10\nC_K -----\nvec[0] = 0.75\n", "vec[9] = 10\nF -----\nvec[0] = 4\n",
        "vec[9] = 1\nstrElasdef = Lame\n1-> lambda;", "strAMecdef = Swell\n", "strDiffdef = Fick\n"}) {
    EXPECT_THAT(text, HasSubstr(piece));
  }
  // A second call starts from the already reduced concentrations, so 0.75 becomes 0.5.
  ASSERT_EQ(form->computeWF(), 1);
  EXPECT_THAT(valuesOf(diffusion, 1), ElementsAre(0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 10));
}

// The form overwrites several of its inputs with fixed values before it predicts. Elastic nodes
// leave N_K and delta_epsilon alone, so their starting values can still be read afterwards.
TEST_F(SolidForms, PredictorStartsFromItsTestValues) {
  const auto form = onOnes(predictor);
  // Sq = 40 epsilonp_K leaves only the back stress, of less than 100, so every node is elastic.
  addVector(solid, 0, 4, {160, -208, -292, 96, 220, 264, 308, 160, 160, 160, 160, 160});
  ASSERT_EQ(form->computeWF(), 1);
  EXPECT_THAT(valuesOf(solid, 2), ElementsAre(33, 2, 43.9, 50.4, 32, 4, 0.08, 1, 1, 1, 1, 1));
  EXPECT_THAT(valuesOf(solid, 6), ElementsAre(4, -5.2, -7.3, 2.4, 5.5, 6.6, 7.7, 4, 4, 4, 4, 4));
  EXPECT_THAT(valuesOf(solid, 8), ElementsAre(0.1, 4.1, 4.2, 6.6, 9.9, 55.4, 30.25, 2, 2, 2, 2, 2));
  EXPECT_THAT(valuesOf(solid, 9), Each(5.0));
  EXPECT_THAT(valuesOf(solid, 10), ElementsAre(1, 9, 11, 19, 21, 29, 31, 1, 1, 1, 1, 1));
  EXPECT_THAT(valuesOf(solid, 11), ElementsAre(8, 7, 39, 17, 55, 20, 44, 1, 1, 1, 1, 1));
  // An elastic node copies Sq to X_Kp1 and epsilonp_K to epsilonp_Kp1.
  EXPECT_EQ(valuesOf(solid, 4), valuesOf(solid, 0));
  EXPECT_EQ(valuesOf(solid, 5), valuesOf(solid, 6));
}

TEST_F(SolidForms, CorrectorFailsAtANodeThatDoesNotConverge) {
  const auto form = onOnes(corrector);
  // Without a nonzero increment no node is listed as plastic, so there is nothing to iterate and
  // the form succeeds. A NaN is listed and never meets the convergence test.
  addVector(solid, 1, 1, {0, 0, 0});
  EXPECT_EQ(form->computeWF(), 1);
  addVector(solid, 1, 1, {0, std::nan(""), 0});
  EXPECT_EQ(refusal(form->computeWF()), "BREAK SIMULATION  -- LisPlas is not empty -- WF_PhenPlast2::computeWF");
}

// X_n is set to 10 before the update, whatever it held. With an increment of 0.25 the back stress
// is 10 * (1 - 0.75) + 0.25 = 2.75, and with 1 it is -20 + 1 = -19.
TEST_F(SolidForms, UpdateStartsFromABackStressOfTen) {
  const auto form = onOnes(update);
  addVector(solid, 1, 1, {0, 0.25, 1});
  addVector(solid, 5, 1, {3, 3, 3});
  ASSERT_EQ(form->computeWF(), 1);
  EXPECT_THAT(valuesOf(solid, 2), ElementsAre(1, 1, 1, 1, 1.25, 1.25, 1.25, 1.25, 2, 2, 2, 2));
  EXPECT_THAT(valuesOf(solid, 4), ElementsAre(3, 3.25, 4));
  EXPECT_THAT(valuesOf(solid, 6), ElementsAre(10, 10, 10, 10, 2.75, 2.75, 2.75, 2.75, -19, -19, -19, -19));
}

TEST_F(SolidForms, AFieldThatIsOneEntryShortIsRefusedAndNothingChanges) {
  for (const Form& form : forms) {
    // The unshortened lengths must pass first, otherwise the refusals below would prove nothing.
    // The corrector may still fail on ones, but only because it does not converge.
    EXPECT_THAT(refusal(onOnes(form)->computeWF()), testing::AnyOf("(succeeded)", HasSubstr("LisPlas"))) << form.name;
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
      const Field& field = form.fields[i];
      // Decrementing an unsigned zero would wrap around to a huge length.
      if (field.length == 0) continue;
      Form shortened = form;
      --shortened.fields[i].length;
      EXPECT_THAT(refusal(onOnes(shortened)->computeWF()),
                  HasSubstr(concat(" - WF_Phen", form.name, "::computeWF - role = ", field.role,
                                   " - length = ", field.length - 1, " - needed = ", field.length)));
      // Forms that fill in starting values must finish their length checks before that, or some
      // field would no longer hold 1.
      expectOnes(shortened);
    }
  }
}

TEST_F(SolidForms, WholeVectorsMustAgreeInLength) {
  // These fields are used over their whole length, so one surplus entry is refused too, and the
  // line names the longer field. The bindings are copies, which leaves the fixture's forms as they
  // are.
  for (auto [form, longer] : {std::pair{swellingStress, 1}, {update, 3}, {update, 4}, {update, 5}}) {
    ++form.fields[longer].length;
    EXPECT_THAT(refusal(onOnes(form)->computeWF()),
                HasSubstr("lengths differ - WF_Phen" + form.name + "::computeWF - role = " + form.fields[longer].role));
    expectOnes(form);
  }
}

TEST_F(SolidForms, AFieldMayClaimMoreThanItsGlobalVectorHolds) {
  for (const auto& [form, id] : {std::pair{sigma, 0}, {swellingStress, 2}}) {
    const auto made = onOnes(form);
    // The vector holds only 11 or 9 entries. Both forms run over the field's claimed size, so it
    // has to be checked against the real length.
    ownerOf(form.fields[id]).vfMap->at(id).size = 50;
    EXPECT_THAT(refusal(made->computeWF()), HasSubstr(" - needed = 50"));
    expectOnes(form);
  }
}

TEST_F(SolidForms, NodesMustHaveTheComponentsThatAreRead) {
  struct Case {
    Form form;
    int field;
    int least;
  };
  // The least is 3 where three normal components are read at each node. Where it is 0, only a
  // negative dimension is refused, so the test uses -1.
  for (auto [form, field, least] : std::vector<Case>{{sigma, 2, 3},
                                                     {trace, 1, 3},
                                                     {swellingStress, 0, 3},
                                                     {swellingStress, 2, 0},
                                                     {predictor, 0, 3},
                                                     {corrector, 1, 0},
                                                     {corrector, 2, 0},
                                                     {update, 0, 0}}) {
    form.fields[field].nodalDim = least - 1;
    EXPECT_EQ(refusal(onOnes(form)->computeWF()),
              concat("Too few values a node - WF_Phen", form.name, "::computeWF - role = ", form.fields[field].role,
                     " - nodalDim = ", least - 1, " - needed = ", least));
    // The largest int passes the lower bound, and the length needed for it must come out as too
    // large instead of wrapping around to a small number.
    form.fields[field].nodalDim = 2147483647;
    EXPECT_THAT(refusal(onOnes(form)->computeWF()), HasSubstr("Vector field is too short"));
    expectOnes(form);
  }
}

// Each field in turn loses its vector's storage, becomes a scalar and finally has no global field
// at all. The other fields stay valid, so the line must name the changed one.
TEST_F(SolidForms, EveryFieldMustBeAnAllocatedVector) {
  for (const Form& form : forms) {
    const std::string end = " is null - WF_Phen" + form.nameInFieldLines + "::computeWF";
    for (int id = 0; id < std::ssize(form.fields); ++id) {
      const Field& field = form.fields[id];
      const auto made = onOnes(form);
      vectorOf(ownerOf(field), id) = {};
      EXPECT_EQ(refusal(made->computeWF()), "Vector field vec" + field.storageName + end);
      // Twenty entries exceed every length in the table, so the refusal can only come from the
      // kind of field.
      addField<gVectorField_Scalar>(ownerOf(field), id).allocate(20);
      EXPECT_EQ(refusal(made->computeWF()),
                "Global field is not a vector - WF_Phen" + form.name + "::computeWF - role = " + field.role);
      ownerOf(field).vfMap->at(id).gvf = nullptr;
      EXPECT_EQ(refusal(made->computeWF()), concat("gvf", id, end));
    }
    const auto made = onOnes(form);
    // A phenomenon without a field map replaces the real one. Only the form with an empty
    // nameInMapLine accepts this and succeeds.
    gPhenomenon withoutFields;
    made->gPhen = &withoutFields;
    EXPECT_EQ(refusal(made->computeWF()),
              form.nameInMapLine.empty() ? "(succeeded)"
                                         : "Global state map is null - WF_Phen" + form.nameInMapLine + "::computeWF");
  }
}

}  // namespace
}  // namespace trv
