/*
 * Turns the parsed group records into groups, each with its phenomena, its own group-level
 * phenomenon, global fields, weak forms, solvers and tasks. buildGroupsSet goes through the
 * records and hands each described one to buildGroup, whose steps depend on order: phenomena come
 * first because global fields refer to them, and tasks come last because they name phenomena of
 * both levels. Functions return 1 or 0, and a 0 stops the build at once with a message that says
 * which record was at fault. buildSimulationData is a later pass that finds the groups again
 * through allGroups, so it needs buildGroupsSet to have run.
 */
#include "builders/GroupBuilder.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <utility>

#include "builders/PhenomenonBuilder.h"
#include "builders/Where.h"
#include "builders/Wiring.h"
#include "builders/componentFactory.h"
#include "support/Lookup.h"
#include "support/Print.h"
#include "xml/ParserXML.h"

namespace trv {
namespace {

/// An owner of a global field or a field that gives a matrix its columns, with the lines of their failures.
struct Reference {
  // Opens the slip, so the reader can tell which of the two lists in the global field's record
  // holds the bad reference.
  const char* tag;
  // This and the next two texts belong to three tests made in that order: phenomenon, field map,
  // field. The first test that fails ends the search, so one reference yields one message.
  const char* noPhenomenon;
  const char* noFields;
  const char* noField;
  bool lineNamesTheField;  ///< Whether `noField` goes on with the field, the phenomenon and the global field.
};

// Used by addOwner. Its last text ends without the ids, so findReferred appends them.
constexpr Reference owner{"phnShring", "Phenomenon was not found I - GroupBuilder::buildGroupsSet",
                          "VectorField Map is null I - GroupBuilder::buildGroupsSet",
                          "VectorField could not be found I - GroupBuilder::buildGroupsSet", true};
// Used by addCoupled. Its last text is printed as it stands, with no ids after it.
constexpr Reference coupling{"coupled", "Phenomenon was not found II - GroupBuilder::buildGroupsSet",
                             "Coupled VectorField map is null II - GroupBuilder::buildGroupsSet",
                             "coupled field could not be found II - GroupBuilder::buildGroupsSet", false};

/// The phenomenon and the field that `reference` names; nothing, after a line, when the group lacks either.
std::optional<std::pair<Phenomenon*, VectorField*>> findReferred(const Reference& kind,
                                                                 const XMLFieldReference& reference,
                                                                 const XMLGroup& record, const Group& group,
                                                                 int globalId) {
  // Puts the common opening before each reason. With tag phnShring, global field 4, phenomenon 7
  // and group 2, the first failure below reads "phnShring of glbSts 4 names Phenomenon 7, which
  // Group 2 does not have".
  const auto slip = [&](const auto&... what) {
    return Slip(reference.origin, kind.tag, " of glbSts ", globalId, " names ", what...);
  };
  const auto fieldSlip = [&](const char* why) {
    return slip("vectorField ", reference.vectorFieldId, " of Phenomenon ", reference.phnId, why);
  };
  // The search is confined to this group's phenomena, so a reference to a phenomenon of another
  // group fails here.
  Phenomenon* phenomenon = lookUp(group.phenvec, reference.phnId);
  if (!phenomenon) {
    return failAt(slip("Phenomenon ", reference.phnId, ", which Group ", group.Id, " does not have"),
                  kind.noPhenomenon);
  }
  // A phenomenon can be in the group and still have no field map, and this must be ruled out
  // before the map is dereferenced below. The reason is narrowed step by step: the default stands
  // when the record is absent or undescribed, and listedBefore is tested last so that it overrides
  // the other two.
  if (!phenomenon->vfMap) {
    const XMLPhenomenon* phenomenonRecord = lookUp(record.phenomena, reference.phnId);
    const char* why = ", which no Phenomenon element describes";
    if (phenomenonRecord && phenomenonRecord->described) why = ", which has no vectorField";
    if (phenomenonRecord && phenomenonRecord->listedBefore) why = ", which another Group lists first";
    return failAt(fieldSlip(why), kind.noFields);
  }
  VectorField* field = lookUp(*phenomenon->vfMap, reference.vectorFieldId);
  if (!field && kind.lineNamesTheField) {
    return failAt(fieldSlip(", which it does not have"), kind.noField, " - vfCd = ", reference.vectorFieldId,
                  " - phenId = ", reference.phnId, " - GlobalStateId = ", globalId);
  }
  if (!field) return failAt(fieldSlip(", which it does not have"), kind.noField);
  return std::pair(phenomenon, field);
}

// Fails without touching the global field when the reference cannot be resolved or, for a field
// that is not scalar, when the same pair is already an owner.
int addOwner(const XMLFieldReference& reference, const XMLGroup& record, const Group& group, gVectorField& global) {
  const auto found = findReferred(owner, reference, record, group, global.id);
  if (!found) return 0;
  const auto [phenomenon, field] = *found;
  // A field has one position: given two, it would lie over its neighbour or past the end. Scalars all start at 0.
  if (global.stateType[0] != gVectorField::scalarKind && global.getOwners().indexOf(*phenomenon, *field)) {
    return failAt(Slip(reference.origin, "phnShring of glbSts ", global.id, " names vectorField ",
                       reference.vectorFieldId, " of Phenomenon ", reference.phnId, " a second time"),
                  "VectorField is listed twice as an owner - GroupBuilder::buildGroupsSet",
                  " - vfCd = ", reference.vectorFieldId, " - phenId = ", reference.phnId,
                  " - GlobalStateId = ", global.id);
  }
  global.addOwner(*phenomenon, *field);
  return 1;
}

// Unlike addOwner, this makes no test for a pair that is listed twice.
int addCoupled(const XMLFieldReference& reference, const XMLGroup& record, const Group& group, gVectorField& global) {
  const auto found = findReferred(coupling, reference, record, group, global.id);
  if (!found) return 0;
  global.addCoupled(*found->first, *found->second);
  return 1;
}

/// The slip of a global field whose kind the factory does not know.
Slip unknownKind(const XMLGlobalState& state) {
  // The subtype matters to the message for matrices alone; for other kinds the type by itself is
  // reported as unknown.
  if (state.type == gVectorField::matrixKind) {
    return Slip(state.origin, "glbSts id ", state.id, " has glbData type ", state.type, " and subType ", state.subType,
                ", which no matrix has");
  }
  return Slip(state.origin, "glbSts id ", state.id, " has glbData type ", state.type, ", which no global field has");
}

// Fills `fields` as it goes, and after a failure leaves in it what was made so far. The caller
// must take that over, even when 0 is returned.
int buildGlobalFields(const XMLGroup& record, Group& group, gPhenomenon::Fields& fields) {
  for (const auto& [id, state] : record.glbSts) {
    // The pair of type and subtype is recorded in the group and also selects the class that the
    // factory makes.
    const auto stateType = group.glbStTypes[id] = {state.type, state.subType};
    auto made = componentFactory::getInstance().buildGVectorField(stateType);
    if (!made) return failAt(unknownKind(state), "gVectorField is null - GroupBuilder::buildGroupsSet");
    // The field goes into the map before its owners are attached, so it is still held there if one
    // of the references below fails.
    gVectorField& global = *(fields[id] = std::move(made));
    global.id = id;
    global.stateType = stateType;
    // Within this loop `owner` is the record's reference and hides the constant of the same name;
    // addOwner is outside it and still uses the constant.
    for (const XMLFieldReference& owner : state.phnShring) {
      if (!addOwner(owner, record, group, global)) return 0;
    }
    for (const XMLFieldReference& coupled : state.coupled) {
      if (!addCoupled(coupled, record, group, global)) return 0;
    }
  }
  return 1;
}

// Needs group.gPhen to be set, since its id is read for each step.
int buildTasks(const std::map<int, XMLGroupTask>& records, Group& group) {
  for (const auto& [id, record] : records) {
    GroupTask& task = group.grpTasks[id];
    task.Id = id;
    task.def = record.def;
    for (const XMLTaskStep& step : record.grpTskDt) {
      Phenomenon* phenomenon = group.gPhen.get();
      // The group-level phenomenon is tried first and is not looked for in phenvec. If its id is
      // 9, a step with phenId 9 gets it directly, while a step with phenId 3 is looked up among
      // the group's phenomena.
      if (step.phenId != phenomenon->Id) phenomenon = lookUp(group.phenvec, step.phenId);
      if (!phenomenon) {
        return failAt(Slip(step.origin, "grpTskDt of GroupTask ", id, " names Phenomenon ", step.phenId,
                           ", which Group ", group.Id, " does not have"),
                      "Phenomenon of a GroupTask is not in its Group - GroupBuilder::buildGroupsSet - grpId = ",
                      group.Id, " - taskId = ", id, " - phenId = ", step.phenId);
      }
      // Steps are appended in the order of the record, so the entries keep that order.
      task.entries.push_back({*phenomenon, step.execCode, step.def});
    }
  }
  return 1;
}

/// Each form is looked for in its own execution list, since another list may use the same id.
int setFormsSimulationData(const XMLgPhen& record, const gPhenomenon& gPhen) {
  // The lists searched here are those that buildGPhen set up, one for each execution code.
  for (const auto& [execCode, formRecords] : record.simExecWFs) {
    const auto* forms = lookUp(gPhen.execCodeSets, execCode);
    if (!forms) return fail("gPhen exec code set not found - GroupBuilder::buildSimulationData");
    if (forms->empty()) return fail("gPhen exec set is empty - GroupBuilder::buildSimulationData");
    // Fewer records than forms is accepted: two records for three forms pass, and the third form
    // gets no data. Three records for two forms fail before any form of this list is given data.
    if (forms->size() < formRecords.size()) {
      return fail("size of xml exec code set is larger than gPhen exec code set - GroupBuilder::buildSimulationData");
    }
    for (const XMLWeakForm* formRecord : formRecords) {
      // The record's id is compared with the form's phenId member, and the first form that matches
      // is taken.
      const auto form = std::ranges::find(*forms, formRecord->id, &WeakForm::phenId);
      if (form == forms->end()) return fail("weak form not found - GroupBuilder::buildSimulationData");
      (*form)->setSimulationData(formRecord->simData);  // a group's forms only echo the data
    }
  }
  return 1;
}

}  // namespace

int GroupBuilder::buildGroupsSet(const std::map<int, std::shared_ptr<XMLGroup>>& records, Groups& groupSet) {
  assert(groupSet.empty());
  for (const auto& [id, record] : records) {
    // The set owns the group, and allGroups gets a plain pointer to it, so the set must outlive
    // the use of allGroups. Both are filled before the group is built, which means that a group
    // whose build fails stays in them.
    Group_Pp& group = *(groupSet[id] = std::make_unique<Group_Pp>());
    group.Id = id;
    allGroups.emplace(id, &group);
    // A record without a gPhen was listed by a Block but not filled in from a Group element.
    // listedBefore tells a second listing from a description that is absent.
    if (!record->gPhen) {
      const Slip slip = record->listedBefore
                            ? Slip(record->origin, "Group id ", id, " is listed by a second Block; a Group has one")
                            : Slip(record->origin, "Group id ", id, " is listed, and no Group element describes it");
      return failAt(
          slip, record->listedBefore ? "Group is listed by two Block elements" : "Group is listed but never described",
          " - GroupBuilder::buildGroupsSet - grpId = ", id);
    }
    if (!buildGroup(*record, group)) return 0;
  }
  // Reached once all groups have been built; a failure above returns before it.
  PhenomenonBuilder::getInstance().makeItEmpty();
  return 1;
}

int GroupBuilder::buildGroup(const XMLGroup& record, Group& group) const {
  // Made before anything else, because the phenomenon builder, the global fields and the tasks
  // below all use it.
  group.gPhen = std::make_unique<gPhenomenon_P>();
  gPhenomenon_P& gPhen = *group.gPhen;
  gPhen.Id = record.gPhen->id;
  gPhen.code = record.gPhen->code;
  gPhen.expDefs = gPhen.Phenomenon::expDefs = group.expDefs = record.exposedDt;
  // Here the group's requirements go to the Phenomenon base, by its qualified name. buildGPhen
  // later sets the unqualified reqDefs from the gPhen record instead.
  gPhen.Phenomenon::reqDefs = group.reqDefs = record.requiredDt;

  PhenomenonBuilder& phenomenonBuilder = PhenomenonBuilder::getInstance();
  // The builder is shared by all groups, so this must be set again for each one before its
  // phenomena are built.
  phenomenonBuilder.gPhen = &gPhen;
  // No node is ever bound to one that the registry lacks. That matters only to a run that asks for it.
  if (!phenomenonBuilder.allGPhens.emplace(gPhen.Id, &gPhen).second) {
    printLine("gPhen id is taken by another Group, so this gPhen cannot run - GroupBuilder::buildGroupsSet - grpId = ",
              group.Id, " - gPhenId = ", gPhen.Id);
  }
  if (!phenomenonBuilder.buildPhenSet(record.phenomena, group.phenvec)) {
    return fail("Building of Phenomena failed - GroupBuilder::buildGroupsSet");
  }

  // The fields are kept after a failure too, because their owners point to them.
  gPhenomenon::Fields fields;
  // The result is held back rather than tested at once, so that setFields takes the fields over on
  // both outcomes.
  const int fieldsBuilt = buildGlobalFields(record, group, fields);
  gPhen.setFields(std::move(fields));
  if (!fieldsBuilt) return 0;

  if (!buildGPhen(*record.gPhen, gPhen)) return fail("Building of gPhen failed - GroupBuilder::buildGroupSet");
  if (!phenomenonBuilder.buildPhensWFs(record.phenomena)) {
    return fail("Building of WeakForms failed II - GroupBuilder::buildGroupSet");
  }
  return buildTasks(record.groupTasks, group);
}

int GroupBuilder::buildGPhen(const XMLgPhen& record, gPhenomenon_P& gPhen) const {
  const componentFactory& factory = componentFactory::getInstance();
  gPhen.reqDefs = record.requiredDt;
  gPhen.phenReqDefs = record.phenRequiredDt;

  for (const auto& [execCode, formRecords] : record.execWFs) {
    // Makes the list even when the code has no form records. setFormsSimulationData can then tell
    // an empty list from an unknown execution code.
    gPhen.execCodeSets[execCode] = {};
    for (const XMLWeakForm* formRecord : formRecords) {
      auto form = factory.buildGphenWF(gPhen.code, formRecord->code);
      // A null form has two causes. If the factory has no forms at all for this gPhen code, the
      // gPhen record is blamed; otherwise the code of the single weak form is.
      if (!form && !factory.groupForms.contains(gPhen.code)) {
        return failAt(Slip(record.origin, "gPhen id ", record.id, " has code ", record.code,
                           ", which no group-level phenomenon has"));
      }
      if (!form) {
        return failAt(Slip(formRecord->origin, "WeakForm id ", formRecord->id, " has code ", formRecord->code,
                           ", which no group weak form has"));
      }
      if (!installForm(std::move(form), *formRecord, execCode, gPhen, gPhen)) {
        return fail("Building a WeakForm object failed - GroupBuilder::buildGPhen - wfCode = ", formRecord->code);
      }
    }
  }

  // The records are keyed by def but the gPhen's solvers by code, so def is kept as the solver's
  // name.
  for (const auto& [def, solverRecord] : record.solvers) {
    auto solver = factory.buildSolver(solverRecord.code);
    if (!solver) {
      return failAt(Slip(solverRecord.origin, "solver id ", solverRecord.id, " has code ", solverRecord.code,
                         ", which no solver has"),
                    "Building of Solver failed - GroupBuilder::buildGPhen");
    }
    solver->id = solverRecord.id;
    solver->code = solverRecord.code;
    solver->name = def;
    gPhen.solvers.emplace(solverRecord.code, std::move(solver));
  }
  return 1;
}

int GroupBuilder::workCoupledData() const {
  if (!PhenomenonBuilder::getInstance().workCoupledData()) {
    return fail("error asking phenBldr to link coupled data - GroupBuilder::workCoupledData");
  }
  return 1;
}

// Goes by the parser's groups rather than allGroups, so a parsed group that was not built is
// reported. The group-level forms get their data first, and the phenomenon builder then does its
// own part once for all groups.
int GroupBuilder::buildSimulationData() {
  printLine("building simulation data - GroupBuilder::buildSimulationData");
  for (const auto& [id, record] : ParserXML::getInstance().groups) {
    const Group* group = lookUp(allGroups, id);
    // The group may be unknown, or either side may lack a gPhen; both gPhens are dereferenced
    // below.
    if (!group || !group->gPhen || !record->gPhen) {
      return fail("group not found - GroupBuilder::buildSimulationData - grpId = ", id);
    }
    if (!setFormsSimulationData(*record->gPhen, *group->gPhen)) return 0;
  }
  if (!PhenomenonBuilder::getInstance().buildSimulationData()) {
    return fail("phenomenon simulation building failed - GroupBuilder::buildSimulationData");
  }
  return 1;
}

}  // namespace trv
