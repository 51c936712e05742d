// Readers of the kinds of element that occur in several passes.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "xml/Pass.h"
#include "xml/Records.h"

namespace xml {

/// (def, value) of each child with the tag.
trv::NameValuePairs readPairs(Element parent, std::string_view tag, std::string_view valueAttribute = "value");

/// The same as a map, which keeps the first value of a def.
std::map<std::string, std::string> readPairMap(Element parent, std::string_view tag);

/// (def, value, flag) of each child with the tag.
trv::DataTriple readDataTriple(Element parent, std::string_view tag, std::string_view valueAttribute);

/// The def of each child with the tag, by its localInd.
std::vector<std::string> readLocalNames(Element parent, std::string_view tag);

/// Reads the exposedDt and requiredDt children into `level`, and appends the exposed names to `systData`.
/// Gives the index attribute of each name.
std::map<std::string, int> readSystemData(Element parent, std::string_view indexAttribute, XMLLevel& level,
                                          XMLSystData& systData);

/// Reads the WFexec children of an element of the simulator description.
void readWeakForms(Element parent, XMLWeakFormSet& forms);

}  // namespace xml
