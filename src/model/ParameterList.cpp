/*
 * Turns name and text pairs into numbers held by position, with an index from name to position.
 */
#include "model/ParameterList.h"

#include "support/Lookup.h"
#include "support/Util.h"

namespace trv {

ParameterList::ParameterList(const NameValuePairs& pairs) {
  for (const auto& [name, text] : pairs) {
    // The size before the push is the new value's position. Pairs a=1, b=2, a=3 give values 1, 2,
    // 3 with a at 0 and b at 1; the 3 is reachable by position only.
    parInd.emplace(name, static_cast<int>(parValues.size()));
    parValues.push_back(Util::string2double(text, name));
  }
}

bool ParameterList::overwrite(const std::string& name, const std::string& text) {
  const int* position = lookUp(parInd, name);
  // `setParInd` can install positions that have no value behind them, hence the range check.
  if (!position || *position < 0 || *position >= std::ssize(parValues)) return false;
  parValues[*position] = Util::string2double(text, name);
  return true;
}

}  // namespace trv
