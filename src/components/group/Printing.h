// The form that prints a global field.
#pragma once

#include "components/group/GroupForm.h"

namespace trv {

/// Prints, on world rank 0, one line for each value of a field; of a matrix, for each place, stored or not.
/// Every process checks the field: were rank 0 to fail alone, the others would wait for it in the next sum.
class WF_gPhenPrtGlbSt final : public GroupForm {
 public:
  WF_gPhenPrtGlbSt() : GroupForm("WF_gPhenPrtGlbSt") {}
  int buildWeakFormObject(const DataTriple& triple) override;
  int computeWF() override;

 private:
  int printValues(const char* name, std::span<const double> values) const;
  int printMatrix(const sparseMatrix<GSL>* matrix) const;

  gVectorField* gs = nullptr;
};

}  // namespace trv
