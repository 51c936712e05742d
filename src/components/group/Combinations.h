// The forms that combine fields with fixed coefficients. They scale their operands in place, and the operands
// stay scaled. Position i holds gs_i.
#pragma once

#include "components/group/GroupForm.h"

namespace trv {

/// gs_1 *= factor1; gs_2 *= factor2; gs_0 = gs_1 + gs_2
class VectorSum : public FieldForm {
 protected:
  VectorSum(std::string_view className, double factor1, double factor2);
  int operate() override;

 private:
  double factor1;
  double factor2;
};

/// gs_4 = sign gs_1 gs_2, where gs_1 is a matrix; gs_0 = gs_4 + gs_3
class ProductSum : public FieldForm {
 protected:
  ProductSum(std::string_view className, double sign);
  int operate() override;

 private:
  double sign;
};

/// gs_1 *= 10; gs_2 *= 5; gs_0 = gs_1 + gs_2, on the compressed forms alone
class WF_gPhenblasAddMat final : public FieldForm {
 public:
  WF_gPhenblasAddMat();

 private:
  int operate() override;
};

struct WF_gPhenblasAddVec0 final : VectorSum {
  WF_gPhenblasAddVec0() : VectorSum("WF_gPhenblasAddVec0", 200.0, 1.0) {}
};

struct WF_gPhenblasAddVec1 final : VectorSum {
  WF_gPhenblasAddVec1() : VectorSum("WF_gPhenblasAddVec1", 1.0, -1.0) {}
};

struct WF_gPhenblasAddVec2 final : VectorSum {
  WF_gPhenblasAddVec2() : VectorSum("WF_gPhenblasAddVec2", 200.0, -1.0) {}
};

struct WF_gPhenblasMvaxpy0 final : ProductSum {
  WF_gPhenblasMvaxpy0() : ProductSum("WF_gPhenblasMvaxpy0", -1.0) {}
};

struct WF_gPhenblasMvaxpy1 final : ProductSum {
  WF_gPhenblasMvaxpy1() : ProductSum("WF_gPhenblasMvaxpy1", 1.0) {}
};

}  // namespace trv
