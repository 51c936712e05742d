/*
 * Builds a position table of one printed-only field and one set with a single labelled value,
 * which the concrete forms vary by text and kind.
 */
#include "components/phenomenon/TimeStepForms.h"

namespace trv {

// A nameInSizeLine lets one form's size line carry another form's name.
TimeStepForm::TimeStepForm(std::string_view name, PhenKind kind, std::string_view tag, std::string_view heading,
                           std::string_view label, std::string_view nameInSizeLine)
    : PositionalForm({.name = name,
                      .kind = kind,
                      .own = Positions{.fields = {{.role = "deltat", .onlyPrinted = true}},
                                       .sets = {{"cd1", tag, heading, {{label}}}},
                                       .wording = Positions::Wording::allA},
                      .odd = {.nameInSizeLine = nameInSizeLine}},
                     Trace::banners) {}

}  // namespace trv
