// The Group elements of both descriptions.
#include "support/Lookup.h"
#include "xml/CommonElements.h"
#include "xml/ParserXML.h"

using namespace xml;
using trv::lookUp;

namespace {

// Serves both `phnShring` and `coupled`, whose entries have the same form.
XMLFieldReference readFieldReference(Element element) {
  return {element.integer("phnId"), element.integer("vectorFieldId"), element.origin()};
}

// The type and subtype come from the `glbData` child, the rest from the element itself.
XMLGlobalState readGlobalState(Element element) {
  XMLGlobalState state;
  state.origin = element.origin();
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
  return {element.integer("phenId"), element.integer("execCode"), element.text("def"), element.origin()};
}

XMLGroupTask readTask(Element element) {
  return {element.integer("id"), element.text("def"), element.list("grpTskDt", readTaskStep)};
}

// Without a gPhen element, `group.gPhen` stays as it was; if it is empty, `buildGroupSimData`
// rejects the group's data. The gPhen and its phenomena keep plain pointers to the group, which
// must therefore stay at its address.
void readGPhen(Element element, XMLGroup& group, ParserXML& parser) {
  if (!element) return;
  XMLgPhen& gPhen = group.gPhen.emplace();
  gPhen.group = &group;
  gPhen.origin = element.origin();
  gPhen.id = element.integer("id");
  gPhen.code = element.integer("code");
  gPhen.requiredDt = element.list("requiredDt", textOf("def"));
  for (const Element solver : element.children("solver")) {
    gPhen.solvers.emplace(solver.text("def"), XMLSolver{solver.integer("id"), solver.integer("code"), solver.origin()});
  }
  group.phenomena.clear();
  for (const Element listed : element.children("Phenomenon")) {
    // Shared by the group's own list and the parser's list of all phenomena.
    const auto phenomenon = std::make_shared<XMLPhenomenon>();
    const int id = phenomenon->id = listed.integer("id");
    phenomenon->group = &group;
    phenomenon->origin = listed.origin();
    group.phenomena.emplace(id, phenomenon);
    // The parser keeps the first phenomenon listed under an id. If two groups list id 4, the
    // second group holds an object of its own, marked `listedBefore`, and the parser's entry still
    // leads to the first.
    phenomenon->listedBefore = !parser.phenomena.emplace(id, phenomenon).second;
    gPhen.phenRequiredDt.emplace(id, listed.positioned("requiredDt", "localIndex", textOf("def")));
  }
  readWeakForms(element, gPhen);
}

// Adds the simulation's data to a weak form already known to the gPhen, found by id alone. Both
// checks come before any change, so a rejected element leaves the form as it was.
void readFormSimData(Element element, XMLgPhen& gPhen) {
  const int id = element.integer("id");
  XMLWeakForm* const form = lookUp(gPhen.weakForms, id);
  if (!form) {
    return element.rejectSlip(trv::concat("WeakForm id ", id, " is in no WFexec of gPhen ", gPhen.id),
                              "weak form not found in gPhen - ParserXML::buildGroupSimData");
  }
  trv::DataTriple data = readDataTriple(element, "wfParam", "value");
  if (data.empty()) {
    return element.rejectSlip(
        trv::concat("WeakForm id ", id, " has no wfParam"),
        "there is no weak form simulation data for this weak form - - ParserXML::buildGroupSimData");
  }
  form->simOrigin = element.origin();
  // Must be taken before `simData` is assigned below. Data is never empty here, so a form that has
  // some is already in `simExecWFs`; a second element for form 7 replaces the data without listing
  // the form again.
  const bool listed = !form->simData.empty();
  // Filed under the form's own `execCode`, not under one read from the enclosing `WFexec`. The
  // list holds pointers, so the forms must not move afterwards.
  if (!listed) gPhen.simExecWFs[form->execCode].push_back(form);
  form->simData = std::move(data);
}

}  // namespace

// Fills in groups that must already be in `groups`, entered there from the Blocks. An unknown id
// ends the pass, and the Group elements after it are not read.
int ParserXML::buildAllGroups() {
  return runPass(simulatorReader, "simulator", "ParserXML::buildAllGroups()", slip, [&](Element root) {
    for (const Element element : root.children("Group")) {
      const int id = element.integer("id");
      XMLGroup* const group = lookUp(groups, id);
      if (!group) {
        return element.rejectSlip(trv::concat("Group id ", id, " is listed by no Block"),
                                  "Could not find Group - GroupId = ", id, " - ParserXML::buildAllGroups()");
      }
      group->grpIndex = readSystemData(element.child("grpSystDt"), "grpIndex", *group, systData);
      readGPhen(element.child("gPhen"), *group, *this);
      group->glbSts = element.byId("glbSts", readGlobalState);
      group->groupTasks = element.byId("GroupTask", readTask);
    }
  });
}

// Runs after `buildAllGroups`, which creates the gPhen and so the place for this data.
int ParserXML::buildGroupSimData() {
  return runPass(simulationReader, "simulation", "ParserXML::buildGroupSimData", slip, [&](Element root) {
    for (const Element element : root.children("Group")) {
      const int id = element.integer("id");
      XMLGroup* const group = lookUp(groups, id);
      if (!group) {
        return element.rejectSlip(trv::concat("Group id ", id, " is not in ", simulatorFile),
                                  "xmlGroup not found - ParserXML::buildGroupSimData");
      }
      // A group can be known from a Block and still have no gPhen, so this is checked apart from
      // the lookup, and before the gPhen is dereferenced below.
      if (!group->gPhen) {
        return element.rejectSlip(trv::concat("Group id ", id, " is described by no Group element of ", simulatorFile),
                                  "xmlGPhen is null - ParserXML::buildGroupSimData");
      }
      for (const Element exec : element.child("gPhen").children("WFexec")) {
        for (const Element form : exec.children("WeakForm")) readFormSimData(form, *group->gPhen);
      }
    }
  });
}
