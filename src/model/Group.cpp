/*
 * Runs a group's task by id: the parallel group issues a command, whose local part looks the task
 * up and runs its entries one after another through their phenomena. A result of 0 at any step
 * stops the rest and travels back up as the task's failure.
 */
#include "model/Group.h"

#include "parallel/Command.h"
#include "support/Lookup.h"
#include "support/Print.h"

namespace trv {

// A task without entries succeeds. Entries that ran before a failing one are not undone.
int GroupTask::computeGrpTsk() const {
  for (const Entry& entry : entries) {
    if (!entry.phenomenon.computeExecCode(entry.execCode)) {
      return fail("Execution of execCode failed - GroupTask::computeGrpTsk - execCode = ", entry.execCode);
    }
  }
  return 1;
}

int Group::computeGroupTask(int taskId) {
  // The group-level phenomenon is required for every task, even one whose entries do not use it.
  if (!gPhen) return fail("There is no gPhen in this Group - Group::computeGroupTask");
  const GroupTask* task = lookUp(grpTasks, taskId);
  if (!task) return fail("GroupTask not found - Group::computeGroupTask");
  printLine("                begin groupTask = ", task->def);
  if (!task->computeGrpTsk()) return fail("Execution of GroupTask failed - Group::computeGroupTask - code = ", taskId);
  printLine("                end groupTask = ", task->def);
  return 1;
}

int Group_Pp::computeGroupTask(int taskId) {
  if (!grpNode) return fail("grpNode is NULL - Group_Pp::computeGroupTask");
  const auto runHere = [&] {
    const int result = Group::computeGroupTask(taskId);
    // Of the processes that fail here, only one that leads the members prints this line; the last
    // lambda words the line for a given member, so the reports stay few.
    if (result == 0 && leadsMembers(*grpNode)) {
      printLine("Execution of GroupTask id = ", taskId, ", failed - Group_Pp::computeGroupTask");
    }
    return result;
  };
  return runCommand(*grpNode, {Id, taskId}, stdt->getSysData(), runHere, [&](int member) {
    printLine("Execution of GroupTask id = ", taskId, ", failed in process localRank = ", member,
              " - Group_Pp::computeGroupTask");
  });
}

}  // namespace trv
