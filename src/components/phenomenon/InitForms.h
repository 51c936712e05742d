// The forms that set a field to one value, whether its global field is a scalar, a vector or a matrix.
#pragma once

#include "components/phenomenon/PhenForm.h"

namespace trv {

class GslVector;

/// Takes the field's id at position 0 and, under the role "value", the value at position 1. Of a matrix it sets
/// the stored entries of the field's rows, of a scalar field every value.
class InitForm : public PhenForm {
 protected:
  InitForm(std::string_view className, PhenKind kind, Trace trace, std::string_view fieldRole)
      : PhenForm(className, kind, trace), fieldRole(fieldRole) {}

  /// `expected` ends the text of the line about a wrong first role.
  bool bindFieldAndValue(const DataTriple& triple, std::string_view expected);
  virtual void traceExtent() const {}
  virtual bool fillVector(GslVector& vector) const = 0;

  const std::string_view fieldRole;
  const VectorField* field = nullptr;
  double value = 0.0;

 private:
  bool compute() final;
};

/// Of a vector, sets the field's own part.
class WF_PhenInitVec final : public InitForm {
 public:
  WF_PhenInitVec() : InitForm("WF_PhenInitVec", PhenKind::solid, Trace::none, "vecFToInit") {}

 private:
  bool bind(const DataTriple& triple) override;
  bool fillVector(GslVector& vector) const override;
};

/// Of a vector, sets the whole, the parts of other fields included.
class InitAllForm : public InitForm {
 protected:
  InitAllForm(std::string_view className, PhenKind kind, std::string_view fieldRole)
      : InitForm(className, kind, Trace::full, fieldRole) {}

  bool bind(const DataTriple& triple) override;

 private:
  void traceExtent() const final;
  bool fillVector(GslVector& vector) const final;
};

struct WF_Phen1Init_All final : InitAllForm {
  WF_Phen1Init_All() : InitAllForm("WF_Phen1Init_All", PhenKind::solid, "U_n") {}
};

class WF_Phen3Init_All final : public InitAllForm {
 public:
  WF_Phen3Init_All() : InitAllForm("WF_Phen3Init_All", PhenKind::diffusion, "C_n") {}

 private:
  bool bind(const DataTriple& triple) override;
};

}  // namespace trv
