// The forms that move a vector between the levels of a time step: n, the last converged step; K, the current
// iterate; and Kp1, the next. A name ends in the target's level and then the source's.
#pragma once

#include "components/group/GroupForm.h"

namespace trv {

/// Copies the field of position 1 into that of position 0, whichever quantity they hold.
class StateCopy : public FieldForm {
 protected:
  /// The labels of the two positions.
  struct Levels {
    std::string_view target;
    std::string_view source;
  };
  static constexpr Levels nIntoK{"gs_K", "gs_n"};
  static constexpr Levels kIntoKp1{"gs_Kp1", "gs_K"};
  static constexpr Levels kp1IntoN{"gs_n", "gs_Kp1"};

  StateCopy(std::string_view className, Levels levels);
  /// Runs on two vector fields of one size, which may not have been allocated.
  virtual int transfer();

 private:
  int operate() final;
};

/// Prints an empty line before it copies.
struct WF_gPhenAtribU_Kn final : StateCopy {
  WF_gPhenAtribU_Kn() : StateCopy("WF_gPhenAtribU_Kn", nIntoK) {}
  int transfer() override;
};

/// Fills its target with 70 and never reads its source.
struct WF_gPhenAtribX_nKp1 final : StateCopy {
  WF_gPhenAtribX_nKp1() : StateCopy("WF_gPhenAtribX_nKp1", kp1IntoN) {}
  int transfer() override;
};

struct WF_gPhenAtribC_Kn final : StateCopy {
  WF_gPhenAtribC_Kn() : StateCopy("WF_gPhenAtribC_Kn", nIntoK) {}
};

struct WF_gPhenAtribX_Kn final : StateCopy {
  WF_gPhenAtribX_Kn() : StateCopy("WF_gPhenAtribX_Kn", nIntoK) {}
};

struct WF_gPhenAtribeps_Kn final : StateCopy {
  WF_gPhenAtribeps_Kn() : StateCopy("WF_gPhenAtribeps_Kn", nIntoK) {}
};

struct WF_gPhenAtribp_Kn final : StateCopy {
  WF_gPhenAtribp_Kn() : StateCopy("WF_gPhenAtribp_Kn", nIntoK) {}
};

struct WF_gPhenAtribC_Kp1K final : StateCopy {
  WF_gPhenAtribC_Kp1K() : StateCopy("WF_gPhenAtribC_Kp1K", kIntoKp1) {}
};

struct WF_gPhenAtribU_Kp1K final : StateCopy {
  WF_gPhenAtribU_Kp1K() : StateCopy("WF_gPhenAtribU_Kp1K", kIntoKp1) {}
};

struct WF_gPhenAtribC_nKp1 final : StateCopy {
  WF_gPhenAtribC_nKp1() : StateCopy("WF_gPhenAtribC_nKp1", kp1IntoN) {}
};

struct WF_gPhenAtribU_nKp1 final : StateCopy {
  WF_gPhenAtribU_nKp1() : StateCopy("WF_gPhenAtribU_nKp1", kp1IntoN) {}
};

struct WF_gPhenAtribeps_nKp1 final : StateCopy {
  WF_gPhenAtribeps_nKp1() : StateCopy("WF_gPhenAtribeps_nKp1", kp1IntoN) {}
};

struct WF_gPhenAtribp_nKp1 final : StateCopy {
  WF_gPhenAtribp_nKp1() : StateCopy("WF_gPhenAtribp_nKp1", kp1IntoN) {}
};

// Those that name no quantity only print their banners.

struct WF_gPhenAtrib_Kn final : GroupForm {
  WF_gPhenAtrib_Kn() : GroupForm("WF_gPhenAtrib_Kn") {}
};

struct WF_gPhenAtrib_Kp1K final : GroupForm {
  WF_gPhenAtrib_Kp1K() : GroupForm("WF_gPhenAtrib_Kp1K") {}
};

struct WF_gPhenAtrib_nKp1 final : GroupForm {
  WF_gPhenAtrib_nKp1() : GroupForm("WF_gPhenAtrib_nKp1") {}
};

}  // namespace trv
