// The recording phenomenon's forms. They write nothing anywhere.
#pragma once

#include "components/phenomenon/PositionalForm.h"

namespace trv {

struct WF_PhenRecMesh final : PhenForm {
  WF_PhenRecMesh() : PhenForm("WF_PhenRecMesh", PhenKind::recording) {}
};

struct WF_PhenRect1deltat final : PhenForm {
  WF_PhenRect1deltat() : PhenForm("WF_PhenRect1deltat", PhenKind::recording) {}
};

/// Takes the id of a phenomenon and that of one of its fields, and tests that the field's values exist.
class FieldRecorder : public PositionalForm {
 protected:
  FieldRecorder(std::string_view name, const std::string& role, Coupling::EchoLabels echo,
                std::string_view unknownName);

 private:
  bool work(const Parameters& /*parameters*/) final { return checkStorage(); }
};

struct WF_PhenRecCn final : FieldRecorder {
  WF_PhenRecCn() : FieldRecorder("WF_PhenRecCn", "C_n", {"def", "data", "flg"}, "Syst data is null") {}
};

struct WF_PhenRecUn final : FieldRecorder {
  WF_PhenRecUn() : FieldRecorder("WF_PhenRecUn", "U_n", {"dtdef", "dtdata", "dtflag"}, "Syst dtdata is null") {}
};

}  // namespace trv
