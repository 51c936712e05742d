// The forms that write fixed values into one field. Despite their names, only those of vectors write zeros.
#pragma once

#include "components/group/GroupForm.h"

namespace trv {

class VectorClear : public FieldForm {
 protected:
  explicit VectorClear(std::string_view className);
  int operate() override;
};

/// Stores one value on the three central diagonals of a matrix, keeps its other entries, and compresses it anew.
class TridiagonalFill : public FieldForm {
 protected:
  TridiagonalFill(std::string_view className, double value);
  int operate() override;

 private:
  bool checkRoom(const gVectorField_sMatrix& field, std::uint64_t rows) const;

  double value;
};

struct WF_gPhenZeroF final : VectorClear {
  WF_gPhenZeroF() : VectorClear("WF_gPhenZeroF") {}
};

struct WF_gPhenZeroG final : VectorClear {
  WF_gPhenZeroG() : VectorClear("WF_gPhenZeroG") {}
};

struct WF_gPhenZeroB final : TridiagonalFill {
  WF_gPhenZeroB() : TridiagonalFill("WF_gPhenZeroB", 300.0) {}
};

struct WF_gPhenZeroK final : TridiagonalFill {
  WF_gPhenZeroK() : TridiagonalFill("WF_gPhenZeroK", 99.0) {}
};

struct WF_gPhenZeroM final : TridiagonalFill {
  WF_gPhenZeroM() : TridiagonalFill("WF_gPhenZeroM", 50.0) {}
};

}  // namespace trv
