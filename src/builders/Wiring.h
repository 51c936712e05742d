// The steps that more than one builder takes: binding names to system data, and making weak forms.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Algorithms.h"
#include "model/gPhenomenon.h"
#include "xml/Records.h"

namespace trv {

/// Appends the address of each named value to `values`. Stops, with false, at a name that no level exposes.
inline bool bindValues(const std::vector<std::string>& names, BoundValues& values) {
  for (const std::string& name : names) {
    double* value = SystData::getInstance().getSysDataFromDef(name);
    if (!value) return false;
    values.push_back(value);
  }
  return true;
}

/// Fills `form` from its record, appends it to the execution list `execCode` of `owner`, and gives the result
/// of building it from its data.
inline int installForm(std::unique_ptr<WeakForm> form, const XMLWeakForm& record, int execCode, Phenomenon& owner,
                       gPhenomenon& gPhen) {
  form->phenId = record.id;
  form->code = record.code;
  form->def = record.def;
  form->ready = record.ready;
  form->phen = &owner;
  form->gPhen = &gPhen;
  WeakForm& adopted = owner.adopt(std::move(form));
  owner.execCodeSets[execCode].push_back(&adopted);
  owner.execCodeDefs.emplace(record.id, record.def);
  return adopted.buildWeakFormObject(record.data);
}

}  // namespace trv
