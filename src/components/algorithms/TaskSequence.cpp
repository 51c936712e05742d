/*
 * Carries out a plan: group tasks and printed lines, in the order of the script. `executeAlgth`
 * goes through `begin`, the checks, `beforeTasks`, the script and `afterTasks`; a failure on the
 * way returns 0 and skips the rest. The checks are what allow the script and `groupValue` to index
 * the lists without testing them again, so an override of `begin`, which runs earlier, can't rely
 * on the groups.
 */
#include "components/algorithms/TaskSequence.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>

#include "components/algorithms/Needs.h"
#include "model/Group.h"
#include "support/Lookup.h"
#include "support/Print.h"

namespace trv {

int TaskSequence::executeAlgth() {
  if (!plan.banner.empty()) printLine(plan.banner);
  if (grpVec.empty()) return fail("There is no Group in vector - ", nameOr(plan.nameInFirstLines), "::executeAlgth");
  if (!begin() || !checkLists()) return 0;

  beforeTasks();
  // Stays 0 when the script holds no task, since printed lines don't set it.
  int result = 0;
  for (const Step& step : plan.script) {
    if (const auto* task = std::get_if<Task>(&step)) {
      // Only the groups that the plan lists have been checked, so `task->group` must be below
      // `plan.groups.size()`.
      Group& group = *grpVec[task->group];
      const int id = grpTskVec.at(group.Id)[task->position];
      result = group.computeGroupTask(id);
      if (!result) return fail("Computation of a GroupTask failed, code = ", id, " - ", plan.name, "::executeAlgth");
    } else {
      printLine(std::get<std::string_view>(step));
    }
  }
  afterTasks();
  return result;
}

bool TaskSequence::checkLists() const {
  for (std::size_t index = 0; index < plan.groups.size(); ++index) {
    if (!checkGroup(index)) return false;
  }
  return hasAtLeast(expDt, plan.exposed, plan.name, "exposed values") &&
         hasAtLeast(reqDtNotGrps, plan.required, plan.name, "required values");
}

bool TaskSequence::checkGroup(std::size_t index) const {
  // Comes first because `grpVec[index]` below is valid only if the vector is as long as the plan's
  // list.
  if (!hasAtLeast(grpVec, plan.groups.size(), plan.name, "groups")) return false;
  const GroupUse& use = plan.groups[index];
  const Group* group = grpVec[index];
  if (!group) {
    return fail(use.number == 1 ? "Group 1 is null - " : "Group is null - ", nameOr(use.nameInTaskLines),
                "::executeAlgth");
  }
  const auto* tasks = lookUp(grpTskVec, group->Id);
  if (!tasks) return fail("GroupTask vector was not found - ", nameOr(use.nameInTaskLines), "::executeAlgth");
  // The group needs an entry even if the plan uses none of its values; an empty list is then
  // enough.
  const auto* values = lookUp(reqDtFromGrps, group->Id);
  if (!values) {
    return fail("vector systDt not found - ", nameOr(use.nameInValueLine), "::executeAlgth - grpCode", use.number,
                " = ", group->Id);
  }
  return hasAtLeast(*tasks, tasksNeededOf(index), plan.name, "tasks of group ", group->Id) &&
         hasAtLeast(*values, use.values, plan.name, "values required from group ", group->Id);
}

// The highest position counts, not the number of tasks: positions 0 and 3 need a list of 4 ids. A
// group that no task names needs 0.
std::size_t TaskSequence::tasksNeededOf(std::size_t group) const {
  std::size_t needed = 0;
  for (const Step& step : plan.script) {
    const auto* task = std::get_if<Task>(&step);
    if (task && task->group == group) needed = std::max(needed, task->position + 1);
  }
  return needed;
}

double& TaskSequence::groupValue(std::size_t group, std::size_t position) const {
  return *reqDtFromGrps.at(grpVec[group]->Id)[position];
}

// Tests the pointer alone; an empty list passes and is left to the callers' counts.
bool TaskSequence::hasParameters() const {
  if (!algthPars) return fail("There is no parameters in vector - ", nameOr(plan.nameInFirstLines), "::executeAlgth");
  return true;
}

bool TaskSequence::expectParameters(std::initializer_list<ExpectedParameter> expected) const {
  if (!hasParameters() || !hasAtLeast(*algthPars, expected.size(), plan.name, "parameters")) return false;
  std::size_t position = 0;
  for (const auto& [number, value] : expected) {
    const double given = (*algthPars)[position++];
    // An exact comparison, with no tolerance; a NaN is refused too. Parameters beyond the expected
    // ones are not looked at.
    if (given != value) {
      return fail("Par", number, " is wrong - ", plan.name, "::executeAlgth - par", number, " = ", given);
    }
  }
  return true;
}

bool TaskSequence::printParameters(std::string_view className,
                                   std::initializer_list<std::initializer_list<std::string_view>> lines) const {
  if (!hasParameters()) return false;
  printLine("algthPars->size() = ", algthPars->size());
  // The labels of all lines together must match the parameters: lines of 2 and 1 labels take
  // exactly 3, and nothing is read by position before that is known.
  std::size_t count = 0;
  for (const auto& labels : lines) count += labels.size();
  if (algthPars->size() != count) {
    return fail("Size of alghPars is different from ", count, " - ", className, "::executeAlgth");
  }
  std::size_t position = 0;
  // Straight to the stream: what runs above the weak forms must not fail for want of memory on one process alone.
  for (const auto& labels : lines) {
    // Starts empty on each line, so labels a and b with values 1 and 2 give "a = 1, - b = 2".
    std::string_view separator;
    for (const auto label : labels) {
      std::cout << separator << label << " = " << (*algthPars)[position++];
      separator = ", - ";
    }
    printLine();
  }
  return true;
}

}  // namespace trv
