/*
 * Turns the repeated children of an element into pairs, maps, name lists and weak forms. The
 * simpler readers only return what they build, while readSystemData and readWeakForms also fill
 * objects that the caller passes in and keeps.
 */
#include "xml/CommonElements.h"

namespace xml {

// Keeps order and repeats, unlike readPairMap: a def given first as 1 and then as 2 yields two
// pairs here, but only the 1 there.
trv::NameValuePairs readPairs(Element parent, std::string_view tag, std::string_view valueAttribute) {
  return parent.list(tag, [&](Element pair) { return std::pair(pair.text("def"), pair.text(valueAttribute)); });
}

std::map<std::string, std::string> readPairMap(Element parent, std::string_view tag) {
  std::map<std::string, std::string> values;
  for (const Element pair : parent.children(tag)) values.emplace(pair.text("def"), pair.text("value"));
  return values;
}

trv::DataTriple readDataTriple(Element parent, std::string_view tag, std::string_view valueAttribute) {
  return parent.list(tag, [&](Element entry) {
    return trv::DataEntry{entry.text("def"), entry.text(valueAttribute), entry.integer("flag")};
  });
}

std::vector<std::string> readLocalNames(Element parent, std::string_view tag) {
  return parent.positioned(tag, "localInd", textOf("def"));
}

std::map<std::string, int> readSystemData(Element parent, std::string_view indexAttribute, XMLLevel& level,
                                          XMLSystData& systData) {
  std::map<std::string, int> indices;
  // Serves both lists, so they share one index map. Exposed names are read first and win: a def
  // exposed with index 0 and required with index 4 maps to 0.
  const auto readName = [&](Element name) {
    std::string def = name.text("def");
    indices.emplace(def, name.integer(indexAttribute));
    return def;
  };
  level.exposedDt = parent.list("exposedDt", readName);
  for (const std::string& def : level.exposedDt) systData.append(def);
  level.requiredDt = parent.list("requiredDt", readName);
  return indices;
}

void readWeakForms(Element parent, XMLWeakFormSet& forms) {
  for (const Element exec : parent.children("WFexec")) {
    const int execCode = exec.integer("execCode");
    // The form takes its execCode from the enclosing WFexec. The list holds pointers to the forms
    // inside the set, so these must keep their addresses as further forms are added.
    const auto readForm = [&](Element element) {
      XMLWeakForm form;
      form.id = element.integer("id");
      form.code = element.integer("code");
      form.def = element.text("def");
      form.execCode = execCode;
      form.ready = element.text("ready");
      form.data = readDataTriple(element, "wfData", "data");
      form.origin = element.origin();
      return &forms.add(std::move(form));
    };
    forms.execDefs.emplace(execCode, exec.text("def"));
    forms.execWFs.emplace(execCode, exec.list("WeakForm", readForm));
  }
}

}  // namespace xml
