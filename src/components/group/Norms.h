// The forms that reduce vectors to a number: the dot product and the two error tests.
#pragma once

#include "components/group/GroupForm.h"

namespace trv {

/// target[0] = vector1 . vector2, summed over all processes. The three roles may come in any order.
class WF_gPhenDotProd final : public GroupForm {
 public:
  WF_gPhenDotProd() : GroupForm("WF_gPhenDotProd") {}
  int buildWeakFormObject(const DataTriple& triple) override;
  int computeWF() override;

 private:
  /// Where the product goes; null after the line of what is wrong.
  double* checkOperands() const;

  gVectorField* vector1 = nullptr;
  gVectorField* vector2 = nullptr;
  gVectorField* target = nullptr;
};

/// An error test on fixed values: fills gs_0 with `previous` and gs_1 with 10, then leaves -gs_0 in gs_0 and the
/// difference in gs_1. It succeeds when this process's norm of the filled gs_1 is not zero.
class ErrorNorm : public FieldForm {
 public:
  int buildWeakFormObject(const DataTriple& triple) override;

 protected:
  ErrorNorm(std::string_view className, double previous);
  int operate() override;

 private:
  double previous;
};

struct WF_gPhenCompute_errC final : ErrorNorm {
  WF_gPhenCompute_errC() : ErrorNorm("WF_gPhenCompute_errC", 5.0) {}
};

struct WF_gPhenCompute_errU final : ErrorNorm {
  WF_gPhenCompute_errU() : ErrorNorm("WF_gPhenCompute_errU", 7.0) {}
};

}  // namespace trv
