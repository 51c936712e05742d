/*
 * Holds a phenomenon's parameters from the build onward: `buildPhenParam` must come first, since
 * the other operations report a missing set. Values are then overwritten, read or listed by name.
 */
#include "model/PhenParameter.h"

#include "support/Lookup.h"
#include "support/Print.h"

namespace trv {

int PhenParameter::buildPhenParam(const NameValuePairs& pairs) {
  // Building again discards the earlier set, including values overwritten since.
  values = ParameterList(pairs);
  return 1;
}

int PhenParameter::setSimParamValue(const NameValuePairs& pairs) {
  if (!values) return fail("param map is null - PhenParameter::setSimParamValue");
  for (const auto& [def, text] : pairs) {
    // Pairs before an unknown name have already taken effect when this fails; nothing is rolled
    // back.
    if (!values->overwrite(def, text)) return fail("param index not found - PhenParameter::setSimParamValue");
  }
  return 1;
}

double PhenParameter::getParFromDef(const std::string& def) const {
  if (!values) {
    printLine("there is no parameter field - PhenParameter::getParFromDef");
    return 0.0;
  }
  // The position needs no range check, because this set's index comes only from the
  // `ParameterList` constructor, which pairs each name with a stored value.
  if (const int* position = lookUp(values->getParInd(), def)) return (*values)[*position];
  printLine("Parameter object could not be found - PhenParameter::getParFromDef - str = ", def,
            " - param code = ", paramCode, " - param id = ", id);
  // A caller cannot tell this 0 from a stored 0; only the printed line shows the difference.
  return 0.0;
}

int PhenParameter::listParDefs() const {
  if (!values) return fail("there is no parameter field - PhenParameter::listParDefs");
  std::string line;
  // The map yields names in alphabetical order, so positions may appear out of sequence, as in
  // "1-> a;  0-> b;  ".
  for (const auto& [def, position] : values->getParInd()) line += concat(position, "-> ", def, ";  ");
  printLine(line);
  return 1;
}

int PhenParameter::listParDefsandValues() const {
  if (!values) return fail("there is no parameter field - PhenParameter::listParDefsandValues");
  for (const auto& [def, position] : values->getParInd()) printLine(" -> ", def, ": ", (*values)[position], "; ");
  return 1;
}

}  // namespace trv
