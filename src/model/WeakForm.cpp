/*
 * Gives weak forms their default operations, a way to clone themselves, and readers for the
 * entries of their data. An entry holds either a literal or the name of a system value, and the
 * readers hide that difference from the form. Unusable entries are refused with a line that says
 * which entry and which form are concerned.
 */
#include "model/WeakForm.h"

#include "support/Print.h"
#include "support/Util.h"

namespace trv {

int WeakForm::buildWeakFormObject(const DataTriple&) {
  return fail("this is a base class - WeakForm::buildWeakFormObject");
}

int WeakForm::computeWF() { return fail("this is a base class - WeakForm::computeWF - phenId = ", phenId); }

int WeakForm::linkCoupledData() { return fail("this is a base class - WeakForm::linkCoupledData - phenId = ", phenId); }

// Unlike the other base operations this one succeeds, so a form without simulation data need not
// override it.
int WeakForm::setSimulationData(const DataTriple&) {
  printLine("this is the base class - WeakForm::setSimulationData");
  return 1;
}

// Makes a fresh form of the same kind and builds it from this form's stored data, rather than
// copying computed state. The caller owns the result, which is null on failure.
std::unique_ptr<WeakForm> WeakForm::cloneSmltrData() const {
  if (!phen) return fail("phen is null - WeakForm::cloneSmltrData");
  if (code == -1) return fail("weak form code is negative - WeakForm::cloneSmltrData");
  if (!maker) return fail("weak form was not made by the factory - WeakForm::cloneSmltrData");
  auto clone = maker();
  clone->code = code;
  clone->def = def;
  clone->ready = ready;
  clone->phen = phen;
  clone->gPhen = gPhen;
  clone->stdt = stdt;
  // The code, name and links are set before the build so that it can use them; the form's count
  // check, for one, prints `code`.
  if (!clone->buildWeakFormObject(data)) return fail("building clone weak form failed - WeakForm::cloneSmltrData");
  return clone;
}

// Gives the live address in the system-data table, so a form that keeps it sees later changes,
// until the table is allocated anew.
double* WeakForm::systemValueOf(const DataEntry& entry, std::string_view whenUnknown) const {
  if (double* value = stdt->getSysDataFromDef(entry.data)) return value;
  printLine("Could not find systData - SystData::insertSysData");
  return refuse(concat("names system data \"", entry.data, '"', inEntry(entry), ", which no level exposes"),
                whenUnknown);
}

std::optional<double> WeakForm::realOf(const DataEntry& entry, std::string_view whenUnknown) const {
  // With flag 0 the text is the number itself, so "0.5" reads as 0.5. With any other flag the text
  // is a name, and the value is the one its slot holds at this moment.
  if (entry.flag == 0) return Util::string2double(entry.data, originOf(entry));
  if (const double* value = systemValueOf(entry, whenUnknown)) return *value;
  return std::nullopt;
}

std::optional<int> WeakForm::integerOf(const DataEntry& entry, std::string_view whenUnknown) const {
  if (entry.flag == 0) return Util::string2int(entry.data, originOf(entry));
  // System values are stored as doubles, so an integer read from one has to go through truncation.
  if (const double* value = systemValueOf(entry, whenUnknown)) return truncated(*value, entry);
  return std::nullopt;
}

std::optional<int> WeakForm::truncated(double value, const DataEntry& entry) const {
  // A value beyond the range of an int, such as 1e12, is refused instead of being cast, which
  // would be undefined behaviour.
  if (const auto integer = truncateToInt(value)) return integer;
  return refuse(
      concat("names system data \"", entry.data, '"', inEntry(entry), ", whose value ", value, " fits no integer"),
      "value does not fit an integer - ", originOf(entry), " - ", entry.data, " = ", value);
}

std::string WeakForm::originOf(const DataEntry& entry) const {
  // For entry `dt` of form 4 named `Heat`, this gives "dt of weak form 4 (Heat)" after the text in
  // `place`.
  return concat(place, entry.def, " of weak form ", phenId, " (", def, ")");
}

std::string WeakForm::notOf(std::string_view kind, int id, const DataEntry& entry, int ownerId) {
  // Kind "field", id 3, entry `u` and owner 2 give: names field 3 in wfData "u", which Phenomenon
  // 2 does not have.
  return concat("names ", kind, ' ', id, inEntry(entry), ", which Phenomenon ", ownerId, " does not have");
}

std::string WeakForm::inEntry(const DataEntry& entry) {
  // An entry without a name gets the general wording, which avoids a pair of empty quotes.
  return entry.def.empty() ? " in a wfData" : concat(" in wfData \"", entry.def, '"');
}

}  // namespace trv
