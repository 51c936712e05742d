// The forms whose positions carry fixed role names: those that initialise a field, and those that receive and
// print a scalar.
#include "components/phenomenon/CoupledModel.h"

namespace trv {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;

using NamedRoleForms = CoupledModel;

// Roles are matched by position and by exact spelling, so the same two entries in swapped order
// fail at the first position, and "Value" is refused where "value" is expected. In the data,
// "role=1e0" carries a literal, "role@named" refers to the shared scalar and "role@no" names a
// system datum that is null.
TEST_F(NamedRoleForms, RefusedBuilds) {
  // Both owners hold a field with id 1 and none with id 2, so the rows with vecFToInit=2 or
  // vecFToRec=2 get past the role checks and fail at the field lookup.
  addVector(solid, 1, 1, {0});
  addVector(diffusion, 1, 1, {0});
  const std::string role = "SystData def is different from expected";
  struct Case {
    Phenomenon& owner;
    int code;
    std::string data;
    std::string line;
  };
  // Id 10 is the solid's, where a receiver finds its source field, while no phenomenon has id 9.
  const std::vector<Case> cases = {
      {solid, 0, "vecFToInit=1", "Data size is different from 2 -  WF_PhenInitVec"},
      {solid, 0, "value=1e0 vecFToInit=1", role + " value A -  WF_PhenInitVec"},
      {solid, 0, "vecFToInit@no value=1e0", "Syst data is null A -  WF_PhenInitVec"},
      {solid, 0, "vecFToInit=2 value=1e0", "VectorField is null -  WF_PhenInitVec"},
      {solid, 0, "vecFToInit=1 Value=1e0", role + " value B -  WF_PhenInitVec"},
      {solid, 0, "vecFToInit=1 value@no", "Syst data is null B -  WF_PhenInitVec"},
      {solid, 15, "U_n=1", "Data size is less than 2 -  WF_Phen1Init_All"},
      {diffusion, 13, "U_n=1 value=1e0", role + " -  WF_Phen3Init_All"},
      {diffusion, 0, "vecFToRec=1 coupledPhenId=10", "Data size is different from 3 -  WF_PhenRcvrSclr"},
      {diffusion, 0, "coupledPhenId=10 vecFToRec=1 systData@named", role + " value A -  WF_PhenRcvrSclr"},
      {diffusion, 0, "vecFToRec@no coupledPhenId=10 systData@named", "Syst data is null A -  WF_PhenRcvrSclr"},
      {diffusion, 0, "vecFToRec=1 phenId=10 systData@named", role + " value B -  WF_PhenRcvrSclr"},
      {diffusion, 0, "vecFToRec=1 coupledPhenId@no systData@named", "Syst data is null B -  WF_PhenRcvrSclr"},
      {recording, 0, "vecFToRec=1 coupledPhenId=9 systData@named", "Phenomenon object not found - WF_PhenRcvrSclr2"},
      {recording, 0, "vecFToRec=2 coupledPhenId=10 systData@named", "VectorField is null -  WF_PhenRcvrSclr2"},
      {recording, 0, "vecFToRec=1 coupledPhenId=10 target@named", role + " value B -  WF_PhenRcvrSclr2"},
      {recording, 0, "vecFToRec=1 coupledPhenId=10 systData@no", "Syst data is null B -  WF_PhenRcvrSclr2"},
      {diffusion, 1, "", "Data size is different from 1 -  WF_PhenSclrDtToPrt"},
      {diffusion, 1, "data=1e0", role + " value -  WF_PhenSclrDtToPrt"},
      {recording, 1, "dataToPrint@no", "Syst data is null B -  WF_PhenSclrDtToPrt"},
  };
  for (const Case& c : cases) {
    // A new form for each row keeps one refusal from influencing the next.
    const auto form = make(c.owner, c.code);
    EXPECT_EQ(refusal(form->buildWeakFormObject(positions(c.data))), c.line + "::buildWeakFormObject") << c.data;
    // A form whose build was refused must also refuse to compute. Only the fact is checked here,
    // not the text, since refusal() gives "(succeeded)" when nothing is thrown.
    EXPECT_NE(refusal(form->computeWF()), "(succeeded)") << c.data;
  }
}

// The written part runs from the field's position over its size, both read at computeWF: position
// 1 and size 2 set entries 1 and 2 of the four. Refused calls leave the vector as it was.
TEST_F(NamedRoleForms, InitVecSetsTheFieldsOwnPartWithoutALine) {
  VectorField& field = addVector(solid, 1, 1, {0, 0, 0, 0});
  *named = 2.5;
  // The value 2.5 is taken during this build, so the later change of the shared scalar to 9 must
  // not show in the result.
  const auto form = linked(solid, 0, "vecFToInit=1 value@named");
  *named = 9;  // the build has read it
  field.position = 1;
  field.size = 2;
  EXPECT_EQ(form->computeWF(), 1);
  EXPECT_EQ(output.take(), "");
  EXPECT_THAT(valuesOf(solid, 1), ElementsAre(0, 2.5, 2.5, 0));

  // Position 1 plus size 4 needs 5 entries where the vector has 4, and the check comes before the
  // first write.
  field.size = 4;
  EXPECT_EQ(refusal(form->computeWF()),
            "Vector field is too short - WF_PhenInitVec::computeWF - role = vecFToInit - length = 4 - needed = 5");
  // An empty part is accepted at position 1 and refused at position 0. Neither call changes an
  // entry.
  field.size = 0;
  EXPECT_EQ(form->computeWF(), 1);
  field.position = 0;
  EXPECT_EQ(refusal(form->computeWF()), "Init vector operation failed - WF_PhenInitVec::computeWF");
  EXPECT_THAT(valuesOf(solid, 1), ElementsAre(0, 2.5, 2.5, 0));
}

// Unlike the form with vecFToInit, this one writes all four entries whatever part the field
// covers. The position still has to lie inside the vector.
TEST_F(NamedRoleForms, InitAllSetsTheWholeVector) {
  VectorField& field = addVector(diffusion, 1, 1, {0, 0, 0, 0});
  const auto form = make(diffusion, 13);
  // Two positions are the minimum. A third is counted in the printed size but not interpreted, so
  // the text "x" does no harm.
  ASSERT_EQ(form->buildWeakFormObject(positions("C_n=1 value=5e-1 unread=x")), 1);
  EXPECT_THAT(output.takeLines(), ElementsAre("--WF_Phen3Init_All::buildWeakFormObject", "sz = defs->size() = 3",
                                              "flg = 0   vlue = 0.5", "vlue = 0.5"));
  // Only the entry at the position must exist: position 4 needs 4 + 1 = 5 entries, and the size of
  // 2 does not enter the sum.
  field.position = 4;
  field.size = 2;
  EXPECT_THAT(refusal(form->computeWF()),
              EndsWith("WF_Phen3Init_All::computeWF - role = C_n - length = 4 - needed = 5"));
  EXPECT_THAT(valuesOf(diffusion, 1), Each(0.0));
  field.position = 1;
  EXPECT_EQ(form->computeWF(), 1);
  // The printed size and position are the field's own, 2 and 1, although four entries are set.
  EXPECT_THAT(output.take(), EndsWith("77 WF_Phen3Init_All::computeWF\nsz = 2   posit = 1\ndVec = 0.5\n"));
  EXPECT_THAT(valuesOf(diffusion, 1), Each(0.5));
}

// One form is linked once and then meets each kind of global field in turn under the same id. This
// works because it looks up the field and its kind at every computeWF.
TEST_F(NamedRoleForms, InitialisingEveryKindOfGlobalField) {
  auto& scalar = addField<gVectorField_Scalar>(solid, 1);
  // The reference stays usable across the addField calls below, which put another global field
  // behind id 1.
  VectorField& field = solid.vfMap->at(1);
  const auto form = linked(solid, 15, "U_n=1 value=3e0");
  const std::string end = " - WF_Phen1Init_All::computeWF";
  EXPECT_EQ(refusal(form->computeWF()), "Scalar field is null" + end);
  // Both entries of the scalar become 3, so the field's part is not used for this kind.
  scalar.allocate(2);
  EXPECT_EQ(form->computeWF(), 1);
  EXPECT_THAT(scalar.sclr(), ElementsAre(3, 3));

  auto& matrix = addField<gVectorField_sMatrix>(solid, 1);
  // For a matrix the part selects rows: position 1 and size 1 mean the middle row alone.
  field.position = 1;
  field.size = 1;
  EXPECT_EQ(refusal(form->computeWF()), "Init matrix operation failed" + end);
  matrix.size = {3, 3};
  ASSERT_EQ(matrix.allocate(3, 3, 0.0), 1);
  // The identity gives the matrix the stored values 1, 1, 1, so a change to one row can be seen.
  // Entries go into the dynamic matrix first and are then transferred to the one that the form
  // changes.
  for (const int row : {0, 1, 2}) matrix.smtrx_S->storeEntry(row, row, 1.0, 0);
  matrix.smtrx->storeDynMat(matrix.smtrx_S.get());
  EXPECT_EQ(form->computeWF(), 1);
  // Rows 1 to 3 would pass the last row, 2. The refusal leaves the values at 1, 3, 1.
  field.size = 3;
  EXPECT_EQ(refusal(form->computeWF()), "Init matrix operation failed" + end);
  EXPECT_THAT(matrix.smtrx->values(), ElementsAre(1, 3, 1));
  matrix.stateType[1] = 0;
  EXPECT_EQ(refusal(form->computeWF()), "This is not implemented yet" + end);

  addField<gVectorField_Vector>(solid, 1);
  EXPECT_EQ(refusal(form->computeWF()), "Vector field is null" + end);
  addField<gVectorField>(solid, 1);
  EXPECT_EQ(refusal(form->computeWF()), "Unknown vector field type" + end);
  field.gvf = nullptr;
  EXPECT_EQ(refusal(form->computeWF()), "Field belongs to no global field" + end + " - vfId = 1");
}

// The receiver writes the solid's value into the shared scalar, and the printer, linked beforehand
// to the same scalar, reads it only when it computes. Reading it at the build would print 0.
TEST_F(NamedRoleForms, AReceivedScalarReachesThePrinterThroughTheSystemData) {
  auto& scalar = addField<gVectorField_Scalar>(solid, 1);
  scalar.allocate(1);
  scalar.sclr()[0] = 0.125;
  const auto printer = linked(recording, 1, "dataToPrint@named");
  const auto literalPrinter = linked(diffusion, 1, "dataToPrint=2.5e0");
  // With a literal as its target the receiver succeeds, but the shared scalar stays 0.
  EXPECT_EQ(linked(recording, 0, "vecFToRec=1 coupledPhenId=10 systData=1e0")->computeWF(), 1);
  EXPECT_EQ(*named, 0.0);
  EXPECT_EQ(linked(diffusion, 0, "vecFToRec=1 coupledPhenId=10 systData@named")->computeWF(), 1);
  EXPECT_EQ(printer->computeWF(), 1);
  EXPECT_EQ(literalPrinter->computeWF(), 1);
  EXPECT_THAT(output.takeLines(), ElementsAre("Scalar data = 0.125", "Scalar data = 2.5"));
}

// Both receiver forms must leave the shared scalar at 4 through five refusals: an unallocated
// scalar, one with two entries, a vector met by each form, and no global field.
TEST_F(NamedRoleForms, OnlyASingleScalarCanBeReceived) {
  auto& scalar = addField<gVectorField_Scalar>(solid, 1);
  const std::string data = "vecFToRec=1 coupledPhenId=10 systData@named";
  const auto first = linked(diffusion, 0, data);
  const auto second = linked(recording, 0, data);
  *named = 4;
  EXPECT_EQ(refusal(first->computeWF()), "Scalar field is null - WF_PhenRcvrSclr::computeWF");
  // One entry is the only accepted size, so two are already too many.
  scalar.allocate(2);
  EXPECT_EQ(refusal(second->computeWF()), "Scalar field size is too large - WF_PhenRcvrSclr2::computeWF");
  VectorField& field = addVector(solid, 1, 1, {1});
  EXPECT_EQ(refusal(first->computeWF()),
            "gVectorField is not a scalar - WF_PhenRcvrSclr::computeWF type[0] = 1 - gvfId = 1001");
  EXPECT_EQ(refusal(second->computeWF()), "gVectorField is not a scalar - WF_PhenRcvrSclr2::computeWF");
  field.gvf = nullptr;
  EXPECT_EQ(refusal(second->computeWF()), "gVectorField is null - WF_PhenRcvrSclr2::computeWF");
  EXPECT_EQ(*named, 4);
}

}  // namespace
}  // namespace trv
