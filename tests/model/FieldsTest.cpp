// The layout of the global fields, and the group-level phenomenon's operations on them.
#include <gmock/gmock.h>

#include <deque>
#include <functional>

#include "model/gPhenomenon.h"
#include "testing/Output.h"

namespace trv {
namespace {

using testing::ElementsAre;

// No field is added for absentId, so it stands for an unknown number.
enum FieldId { scalarId = 1, matrixId, vectorId, absentId };

struct Fields : testing::Test {
  // The typed pointers stay valid after the move, because only the owning pointers change hands
  // and the fields stay where they are.
  Fields() {
    gPhenomenon::Fields all;
    scalar = &add<gVectorField_Scalar>(all, scalarId);
    matrix = &add<gVectorField_sMatrix>(all, matrixId);
    vector = &add<gVectorField_Vector>(all, vectorId);
    holder.setFields(std::move(all));
  }

  template <class Field>
  static Field& add(gPhenomenon::Fields& all, int id) {
    all[id] = std::make_unique<Field>();
    all[id]->id = id;
    return static_cast<Field&>(*all[id]);
  }

  // Fields are referred to by the global fields, so they live in a deque, which does not move its
  // elements when it grows at the end. The id is the index, and with nodalDim 0 the size is just
  // the given number of entries.
  VectorField& newField(int entries) {
    return fields.emplace_back(VectorField{.id = static_cast<int>(fields.size()), .nodalDim = 0, .contDim = entries});
  }

  // One phenomenon owns them all, so owners are told apart by field alone.
  void giveOwners(gVectorField& global, std::initializer_list<int> sizes) {
    for (const int entries : sizes) global.addOwner(phenomenon, newField(entries));
  }

  /// A scalar of 3, a matrix of 6 by 4 and a vector of 5.
  void sizeAll() {
    giveOwners(*scalar, {3});
    // The owners' sizes add up to the 6 rows, and the coupled field gives the 4 columns.
    giveOwners(*matrix, {2, 4});
    matrix->addCoupled(phenomenon, newField(4));
    giveOwners(*vector, {5});
    ASSERT_EQ(holder.computePhensPos(), 1);
  }

  Phenomenon phenomenon;
  std::deque<VectorField> fields;
  gPhenomenon holder;
  gVectorField_Scalar* scalar = nullptr;
  gVectorField_sMatrix* matrix = nullptr;
  gVectorField_Vector* vector = nullptr;
  CapturedOutput output;
};

TEST_F(Fields, AreSizedByNodesOrByACount) {
  // With nodalDim the size is that number times the nodes, here 3. For 2147483647 this is
  // 6442450941, which needs 64 bits. A refused size returns 0.
  const std::tuple<int, int, std::uint64_t, std::string> cases[] = {
      {2, 0, 6, "This method is not implemented yet - PhenMesh::getNumOfNodes\n"},
      {2147483647, 0, 6442450941, "This method is not implemented yet - PhenMesh::getNumOfNodes\n"},
      {0, 4, 4, ""},
      {0, 0, 0, "contDim <= 0 for scalars - VectorField::ComputeSize - contDim = 0\n"},
      {-1, 4, 0, "nodalDim < 0 - VectorField::ComputeSize - nodalDim = -1\n"}};
  for (const auto& [nodalDim, contDim, size, printed] : cases) {
    VectorField field{.size = 99, .nodalDim = nodalDim, .contDim = contDim};
    EXPECT_EQ(field.computeSize(), size);
    // A refusal leaves the old size, 99, in place.
    EXPECT_EQ(field.size, size ? size : 99);
    EXPECT_EQ(output.take(), printed);
  }
}

TEST_F(Fields, PositionsFollowGrowingAndShrinkingOwners) {
  giveOwners(*vector, {4, 6, 2});
  // Grows and shrinks the middle owner, so positions must be worked out anew each time. With 3
  // they are 0, 4 and 7, and the list ends with the total, 9.
  for (const std::uint64_t middle : {6, 3, 20}) {
    fields[1].contDim = static_cast<int>(middle);
    ASSERT_EQ(vector->setAllPhenPos(), 1);
    EXPECT_THAT(vector->getOwners().phenPos, ElementsAre(0, 4, 4 + middle, 6 + middle));
    EXPECT_EQ(fields[1].position, 4);
    EXPECT_EQ(fields[2].position, 4 + middle);
    EXPECT_EQ(vector->getPosition(phenomenon, fields[2], "OWNERS"), 4 + middle);
    EXPECT_EQ(vector->size.value()[0], 6 + middle);
  }
  EXPECT_EQ(vector->getIndPosition(phenomenon, fields[2], "OWNERS"), 2);
  // A failed lookup returns 0, which is also the place of the first owner, so only the printed
  // line tells the two apart.
  EXPECT_EQ(vector->getIndPosition(phenomenon, fields[2], "COUPLED"), 0);
  EXPECT_EQ(vector->getPosition(phenomenon, fields[2], "owners"), 0);
  EXPECT_EQ(vector->setPhenPos(phenomenon, fields[2], "COUPLED"), 0);
  EXPECT_THAT(
      output.takeLines(),
      ElementsAre("Index not found - gVectorField::getIndPosition",
                  "String is unknown - gVectorField::getPosition - Who = owners",
                  "gVectorField with type 1 has COUPLED vector fields - gVectorField::setPhenPos - who = COUPLED"));
}

TEST_F(Fields, ScalarOwnersShareTheirEntriesAndCoupledFieldsKeepTheirPlace) {
  giveOwners(*scalar, {5, 3});
  ASSERT_EQ(scalar->setAllPhenPos(), 1);
  // Both owners begin at 0 and the list ends with the 3 entries of the second. A vector would
  // place them one after the other: 0, 5, 8.
  EXPECT_THAT(scalar->getOwners().phenPos, ElementsAre(0, 0, 3));

  giveOwners(*matrix, {6});
  // Couples the two fields that the scalar owns already. They give the matrix 5 + 3 = 8 columns
  // but must keep the position and the owner they have from the scalar.
  for (const int owner : {0, 1}) matrix->addCoupled(phenomenon, fields[owner]);
  ASSERT_EQ(matrix->setAllPhenPos(), 1);
  EXPECT_EQ(matrix->size, (SizePair{6, 8}));
  EXPECT_EQ(fields[1].position, 0);
  EXPECT_EQ(fields[1].gvf, scalar);
}

TEST_F(Fields, SizingFailsWhenAFieldBeforeTheLastFails) {
  for (gVectorField* global : std::array<gVectorField*, 3>{scalar, matrix, vector}) giveOwners(*global, {2});
  // The matrix has no coupled field and fails. The vector after it is still sized, yet that later
  // success must not cover the failure.
  EXPECT_EQ(holder.computePhensPos(), 0);
  EXPECT_EQ(output.take(), "invalid number of coupled phens for a matrix - gVectorField::setAllPhenPos \n");
  EXPECT_TRUE(vector->size);
}

TEST_F(Fields, AreListedByKind) {
  EXPECT_EQ(std::tie(holder.sclrIds, holder.mtrxIds, holder.vctrIds),
            std::tuple(std::vector<int>{scalarId}, std::vector<int>{matrixId}, std::vector<int>{vectorId}));
  gPhenomenon other;
  gPhenomenon::Fields unknown;
  // Kind 3 is refused, and afterwards the holder has no fields at all, as allocVector reports.
  add<gVectorField>(unknown, 1).stateType = {3, 0};
  EXPECT_EQ(other.setFields(std::move(unknown)), 0);
  EXPECT_EQ(other.allocVector(0.0, 1), 0);
  EXPECT_THAT(output.takeLines(),
              ElementsAre("There is a gvector field code of inexistent type - gPhenomenon::setFields - givenTyp = 3",
                          "allocating vector where fields is empty - gPhenomenon::allocVector"));
}

TEST_F(Fields, AreAllocatedAndAssigned) {
  sizeAll();
  ASSERT_EQ(holder.allocVector(1.5, vectorId), 1);
  EXPECT_EQ(vector->vctr.size(), 5);
  EXPECT_EQ(vector->vctr.values().back(), 1.5);
  EXPECT_EQ(holder.assignVctrF(vectorId, 2.5), 1);
  EXPECT_EQ(vector->vctr.values().back(), 2.5);

  ASSERT_EQ(holder.allocSmatrix(2, 0.5, matrixId), 1);
  // Two entries for each of the 4 columns, while smtrx_S below reserves two for each of the 6
  // rows.
  EXPECT_EQ(matrix->smtrx->values().size(), 2 * 4);
  EXPECT_EQ(matrix->smtrx_S->capacity(), 2 * 6);
  EXPECT_EQ(matrix->smtrx_S->values().back(), 0.5);
  // Each returns 1 on success, so the sum is 2 only if both succeeded.
  EXPECT_EQ(holder.assignSmtrxF(matrixId, 3.0) + holder.assignSmtrx_SF(matrixId, 4.0), 2);
  EXPECT_EQ(matrix->smtrx->values().back(), 3.0);
  EXPECT_EQ(matrix->smtrx_S->values().back(), 4.0);
}

TEST_F(Fields, AScalarBorrowsTheCallersValuesAndLeavesThemBehind) {
  std::array mine{1.5, 2.5, 3.5};
  // The count comes from the argument, not from the owners, so no sizing is needed before.
  ASSERT_EQ(holder.allocScalar(2, scalarId), 1);
  ASSERT_EQ(holder.assignSclrF(scalarId, scalar->sclr()), 1);  // its own must survive
  EXPECT_EQ(scalar->sclr()[1], 0.0);
  ASSERT_EQ(holder.assignSclrF(scalarId, mine), 1);
  // Changed after the assignment, and printed as 7 below: the scalar reads the caller's array and
  // holds no copy. The array must therefore outlive its use.
  mine[1] = 7.0;
  EXPECT_EQ(holder.printSclrF(scalarId), 1);
  EXPECT_THAT(output.takeLines(),
              ElementsAre("Scalar field gs = 1: ", "        value[0] = 1.5", "        value[1] = 7"));
  // New storage replaces the borrowed values without clearing or freeing them.
  ASSERT_EQ(holder.allocScalar(3, scalarId), 1);
  EXPECT_THAT(mine, ElementsAre(1.5, 7.0, 3.5));
}

TEST_F(Fields, ARefusedOperationSaysWhyAndAllocatesNothing) {
  std::array values{1.0};
  // Nothing is sized or allocated here, so each operation meets its first missing condition. The
  // whole output is compared, so each refusal prints exactly one line.
  const std::pair<std::function<int()>, std::string> cases[] = {
      {[&] { return holder.allocScalar(1, vectorId); },
       "there is no scalar field to allocate - gPhenomenon::allocScalar"},
      {[&] { return holder.allocScalar(-1, scalarId); },
       "no scalar was allocated - gPhenomenon::allocScalar - count = -1"},
      {[&] { return holder.allocVector(0, matrixId); },
       "there is no vector field to allocate - gPhenomenon::allocVector"},
      {[&] { return holder.allocVector(0, vectorId); }, "returning null size - gPhenomenon::allocVector"},
      {[&] { return holder.allocSmatrix(1, 0, absentId); },
       "there is no matrix field to allocate - gPhenomenon::allocSmatrix"},
      {[&] { return holder.assignSclrF(scalarId, values); }, "scalar with incorrect size to assign - gPhen "},
      {[&] { return holder.assignVctrF(vectorId, 0); }, "there is no vector to operate on - assignVctr - gPhen"},
      {[&] { return holder.assignSmtrxF(matrixId, 0); },
       "there is no matrix to operate on - gPhenomenon::assignSmtrxF"},
      {[&] { return holder.printSclrF(scalarId); }, "scalar does not exist - gPhenomenon::printSclrF - gs = 1"},
  };
  for (const auto& [operation, line] : cases) {
    EXPECT_EQ(operation(), 0) << line;
    EXPECT_EQ(output.takeLines(), Lines{line});
  }

  // With 4 entries per row, 2^62 rows need 2^64 entries, which wraps to 0 in 64 bits. The request
  // must be refused and not taken for an empty matrix.
  matrix->size = {std::uint64_t{1} << 62, 4};
  for (const int entriesPerRow : {-1, 4}) {
    EXPECT_EQ(holder.allocSmatrix(entriesPerRow, 0, matrixId), 0);
    EXPECT_EQ(output.takeLines().size(), 1);
  }
  EXPECT_FALSE(scalar->isAllocated() || vector->vctr || matrix->smtrx || matrix->smtrx_S);
}

}  // namespace
}  // namespace trv
