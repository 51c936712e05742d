// The steps that more than one builder takes: binding names to system data, and making weak forms.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "builders/Where.h"
#include "model/Algorithms.h"
#include "model/gPhenomenon.h"
#include "xml/Records.h"

namespace trv {

/// How a slip ends that names system data that no level exposes.
constexpr const char* unexposed = "which no level exposes";

/// Appends the address of each named value to `values`. Stops, with false, at a name that no level exposes: the
/// name at the position of the new size of `values`.
inline bool bindValues(const std::vector<std::string>& names, BoundValues& values) {
  for (const std::string& name : names) {
    double* value = SystData::getInstance().getSysDataFromDef(name);
    if (!value) return false;
    values.push_back(value);
  }
  return true;
}

/// The slip of a form, described at `origin`, whose build or link has just failed: what it refused, or else that it
/// `cannot` do the step.
inline Slip formSlip(const xml::Origin& origin, const WeakForm& form, std::string_view cannot) {
  if (form.refusal().empty()) return Slip(origin, "WeakForm id ", form.phenId, " (code ", form.code, ") ", cannot);
  return Slip(origin, "WeakForm id ", form.phenId, " ", form.refusal());
}

/// Fills `form` from its record, appends it to the execution list `execCode` of `owner`, and builds it from its
/// data: 1, or 0 after the form's line and the slip.
inline int installForm(std::unique_ptr<WeakForm> form, const XMLWeakForm& record, int execCode, Phenomenon& owner,
                       gPhenomenon& gPhen) {
  form->phenId = record.id;
  form->code = record.code;
  form->def = record.def;
  form->ready = record.ready;
  form->place = record.origin.prefix();
  form->phen = &owner;
  form->gPhen = &gPhen;
  WeakForm& adopted = owner.adopt(std::move(form));
  owner.execCodeSets[execCode].push_back(&adopted);
  owner.execCodeDefs.emplace(record.id, record.def);
  if (!adopted.buildWeakFormObject(record.data)) {
    return failAt(formSlip(record.origin, adopted, "cannot be built from its wfData"));
  }
  return 1;
}

}  // namespace trv
