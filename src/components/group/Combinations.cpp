/*
 * Combines fields through `BlasOperator`. Each `operate` fetches its operands by position, checks
 * that the final sum is possible, and only then overwrites operands and adds them into gs_0.
 */
#include "components/group/Combinations.h"

#include "algebra/BlasOperator.h"

namespace trv {
namespace {

using Blas = BlasOperator<GSL>;
constexpr auto vectorKind = gVectorField::vectorKind;
constexpr auto matrixKind = gVectorField::matrixKind;

}  // namespace

VectorSum::VectorSum(std::string_view className, double factor1, double factor2)
    : FieldForm(className, {{"gs_0"}, {"gs_1"}, {"gs_2"}}), factor1(factor1), factor2(factor2) {}

int VectorSum::operate() {
  GslVector& gs_0 = vectorAt(0);
  GslVector& gs_1 = vectorAt(1);
  GslVector& gs_2 = vectorAt(2);
  if (!checkAddable(gs_0, gs_1, gs_2)) return 0;
  // With factors 200 and -1 and entries 2 and 3, gs_1 becomes 400, gs_2 becomes -3 and gs_0 gets
  // 397. A second run starts from 400 and -3.
  return Blas::vctrMult(gs_1, factor1) && Blas::vctrMult(gs_2, factor2) && Blas::vctrAdd(gs_0, gs_1, gs_2);
}

ProductSum::ProductSum(std::string_view className, double sign)
    : FieldForm(className, {{"gs_0", vectorKind, Trace::always}, {"gs_1", matrixKind}, {"gs_2"}, {"gs_3"}, {"gs_4"}}),
      sign(sign) {}

int ProductSum::operate() {
  constexpr int byColumns = 1;
  GslVector& gs_0 = vectorAt(0);
  const Blas::Matrix* gs_1 = matrixAt(1).smtrx.get();
  const GslVector& gs_2 = vectorAt(2);
  const GslVector& gs_3 = vectorAt(3);
  GslVector& gs_4 = vectorAt(4);
  if (!checkAddable(gs_0, gs_4, gs_3)) return 0;
  // A sign of 1 skips the scaling. With a product of 6, a gs_3 entry of 10 and sign -1, gs_4 ends
  // as -6 and gs_0 as 4.
  return Blas::sMtrxVctrMult(gs_1, gs_2, gs_4, byColumns) && (sign == 1.0 || Blas::vctrMult(gs_4, sign)) &&
         Blas::vctrAdd(gs_0, gs_4, gs_3);
}

WF_gPhenblasAddMat::WF_gPhenblasAddMat()
    : FieldForm("WF_gPhenblasAddMat", {{"gs_0", matrixKind}, {"gs_1", matrixKind}, {"gs_2", matrixKind}}) {}

int WF_gPhenblasAddMat::operate() {
  Blas::Matrix* gs_0 = matrixAt(0).smtrx.get();
  Blas::Matrix* gs_1 = matrixAt(1).smtrx.get();
  Blas::Matrix* gs_2 = matrixAt(2).smtrx.get();
  // Asked before the scaling, so a refused sum leaves gs_1 and gs_2 unscaled.
  if (!Blas::canAdd(*gs_0, *gs_1, *gs_2)) return Blas::mtrAdd(gs_0, gs_1, gs_2);  // refuses, with its line
  return Blas::mtrMult(gs_1, 10.0) && Blas::mtrMult(gs_2, 5.0) && Blas::mtrAdd(gs_0, gs_1, gs_2);
}

}  // namespace trv
