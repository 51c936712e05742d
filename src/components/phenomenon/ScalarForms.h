// The forms that move a single number from a scalar global field into the system data, and that print one.
// The diffusion and the recording phenomenon each have both.
#pragma once

#include "components/phenomenon/PhenForm.h"

namespace trv {

class gVectorField;

/// A form with a number: a system-data value, as it is whenever the form computes, or a literal of its own.
class ScalarForm : public PhenForm {
 protected:
  ScalarForm(std::string_view className, PhenKind kind) : PhenForm(className, kind, Trace::none) {}

  bool bindNumber(const DataEntry& entry);
  double& number() { return named ? *named : literal; }

 private:
  double* named = nullptr;
  double literal = 0.0;
};

/// Copies the value of a scalar field into its number. The field's phenomenon is found by the build, so it must
/// belong to the same group or to one that was built earlier.
class ReceivingForm : public ScalarForm {
 protected:
  using ScalarForm::ScalarForm;

  /// What the line about a global field of another kind adds to its text.
  virtual std::string describe(const gVectorField& /*global*/) const { return {}; }

 private:
  bool bind(const DataTriple& triple) final;
  bool compute() final;

  const VectorField* field = nullptr;
};

class WF_PhenRcvrSclr final : public ReceivingForm {
 public:
  WF_PhenRcvrSclr() : ReceivingForm("WF_PhenRcvrSclr", PhenKind::diffusion) {}

 private:
  std::string describe(const gVectorField& global) const override;
};

struct WF_PhenRcvrSclr2 final : ReceivingForm {
  WF_PhenRcvrSclr2() : ReceivingForm("WF_PhenRcvrSclr2", PhenKind::recording) {}
};

/// Prints its number on world rank 0. The lines of both subclasses give the name of the first.
class PrintingForm : public ScalarForm {
 protected:
  explicit PrintingForm(PhenKind kind) : ScalarForm("WF_PhenSclrDtToPrt", kind) {}

 private:
  bool bind(const DataTriple& triple) final;
  bool compute() final;
};

struct WF_PhenSclrDtToPrt final : PrintingForm {
  WF_PhenSclrDtToPrt() : PrintingForm(PhenKind::diffusion) {}
};

struct WF_PhenSclrDtToPrt2 final : PrintingForm {
  WF_PhenSclrDtToPrt2() : PrintingForm(PhenKind::recording) {}
};

}  // namespace trv
