// Reading a generator's (name, value) pairs into its fields.
#pragma once

#include <map>
#include <string_view>
#include <type_traits>

#include "support/Lookup.h"
#include "support/Print.h"
#include "support/Types.h"
#include "support/Util.h"

namespace trv {

/// Stores each value in the field of its name; there must be as many pairs as fields. `operation` ends the
/// failure lines. Values stored before a failure stay.
template <class Number>
int storeParameters(const NameValuePairs* pairs, const std::map<std::string_view, Number*>& fields,
                    std::string_view operation) {
  if (!pairs) return fail("param entries vector is null - ", operation);
  if (pairs->size() != fields.size()) {
    return fail("param entries vector size is different from ", fields.size(), " - ", operation);
  }
  for (const auto& [name, text] : *pairs) {
    Number* field = lookUp(fields, name);
    if (!field) return fail("param definition unknown - ", operation);
    const double value = Util::string2double(text, name);
    if (std::is_integral_v<Number> && !truncateToInt(value)) {
      return fail("param value does not fit an integer - ", operation, " - ", name, " = ", text);
    }
    *field = static_cast<Number>(value);
  }
  return 1;
}

}  // namespace trv
