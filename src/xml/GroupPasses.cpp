// The Group elements of both descriptions.
#include "support/Lookup.h"
#include "xml/CommonElements.h"
#include "xml/ParserXML.h"

using namespace xml;
using trv::lookUp;

namespace {

XMLFieldReference readFieldReference(Element element) {
  return {element.integer("phnId"), element.integer("vectorFieldId")};
}

XMLGlobalState readGlobalState(Element element) {
  XMLGlobalState state;
  state.id = element.integer("id");
  state.def = element.text("def");
  const Element kind = element.child("glbData");
  state.type = kind.integer("type");
  state.subType = kind.integer("subType");
  state.phnShring = element.list("phnShring", readFieldReference);
  state.coupled = element.list("coupled", readFieldReference);
  return state;
}

XMLTaskStep readTaskStep(Element element) {
  return {element.integer("phenId"), element.integer("execCode"), element.text("def")};
}

XMLGroupTask readTask(Element element) {
  return {element.integer("id"), element.text("def"), element.list("grpTskDt", readTaskStep)};
}

void readGPhen(Element element, XMLGroup& group, ParserXML& parser) {
  if (!element) return;
  XMLgPhen& gPhen = group.gPhen.emplace();
  gPhen.group = &group;
  gPhen.id = element.integer("id");
  gPhen.code = element.integer("code");
  gPhen.requiredDt = element.list("requiredDt", textOf("def"));
  for (const Element solver : element.children("solver")) {
    gPhen.solvers.emplace(solver.text("def"), XMLSolver{solver.integer("id"), solver.integer("code")});
  }
  group.phenomena.clear();
  for (const Element listed : element.children("Phenomenon")) {
    const auto phenomenon = std::make_shared<XMLPhenomenon>();
    const int id = phenomenon->id = listed.integer("id");
    phenomenon->group = &group;
    group.phenomena.emplace(id, phenomenon);
    phenomenon->listedBefore = !parser.phenomena.emplace(id, phenomenon).second;
    gPhen.phenRequiredDt.emplace(id, listed.positioned("requiredDt", "localIndex", textOf("def")));
  }
  readWeakForms(element, gPhen);
}

void readFormSimData(Element element, XMLgPhen& gPhen) {
  XMLWeakForm* const form = lookUp(gPhen.weakForms, element.integer("id"));
  if (!form) return element.reject("weak form not found in gPhen - ParserXML::buildGroupSimData");
  trv::DataTriple data = readDataTriple(element, "wfParam", "value");
  if (data.empty()) {
    return element.reject("there is no weak form simulation data for this weak form - - ParserXML::buildGroupSimData");
  }
  const bool listed = !form->simData.empty();
  if (!listed) gPhen.simExecWFs[form->execCode].push_back(form);
  form->simData = std::move(data);
}

}  // namespace

int ParserXML::buildAllGroups() {
  return runPass(simulatorReader, "simulator", "ParserXML::buildAllGroups()", [&](Element root) {
    for (const Element element : root.children("Group")) {
      const int id = element.integer("id");
      XMLGroup* const group = lookUp(groups, id);
      if (!group) return root.reject("Could not find Group - GroupId = ", id, " - ParserXML::buildAllGroups()");
      group->grpIndex = readSystemData(element.child("grpSystDt"), "grpIndex", *group, systData);
      readGPhen(element.child("gPhen"), *group, *this);
      group->glbSts = element.byId("glbSts", readGlobalState);
      group->groupTasks = element.byId("GroupTask", readTask);
    }
  });
}

int ParserXML::buildGroupSimData() {
  return runPass(simulationReader, "simulation", "ParserXML::buildGroupSimData", [&](Element root) {
    for (const Element element : root.children("Group")) {
      XMLGroup* const group = lookUp(groups, element.integer("id"));
      if (!group) return root.reject("xmlGroup not found - ParserXML::buildGroupSimData");
      if (!group->gPhen) return root.reject("xmlGPhen is null - ParserXML::buildGroupSimData");
      for (const Element exec : element.child("gPhen").children("WFexec")) {
        for (const Element form : exec.children("WeakForm")) readFormSimData(form, *group->gPhen);
      }
    }
  });
}
