/*
 * Runs the weak forms listed under an execution code, in order, and stops at the first failure. In
 * a parallel phenomenon the run is wrapped in a command, and the processes settle each form's
 * outcome together before the next form starts. The phenomenon owns its forms; the id map and the
 * execution lists only point at them.
 */
#include "model/Phenomenon.h"

#include <new>

#include "parallel/Command.h"
#include "parallel/World.h"
#include "support/Lookup.h"
#include "support/Print.h"

namespace trv {
namespace {

/// The outcome of `form` on every process: failure everywhere if it failed on any.
int agreedOutcome(const WeakForm& form, int result) {
  // Every process must get here for each form, whatever its own result, because the outcome is
  // shared among them. A process that failed itself keeps its 0; one that succeeded turns to
  // failure if another did not.
  const auto failed = firstFailure(result != 0);
  if (!failed || result == 0) return result;
  return fail("WeakForm (id = ", form.phenId, ") failed on the process of world rank ", *failed);
}

/// A form that runs out of memory fails like any other, so that the processes still agree on its outcome.
int computeInStep(WeakForm& form) {
  // An exception that escaped would carry this process past the agreement step while the others
  // wait in it.
  try {
    return form.computeWF();
  } catch (const std::bad_alloc&) {
    return fail("out of memory - WeakForm::computeWF - wfId = ", form.phenId);
  }
}

}  // namespace

int Phenomenon::computeExecCode(int execCode) {
  const auto* forms = lookUp(execCodeSets, execCode);
  if (!forms) return fail("execCode not found - Phenomenon::computeExecCode");
  // The loop gives 0 for an empty list without a word, so the case gets its own line here.
  if (forms->empty()) {
    return fail("size of execCode vector is zero - Phenomenon::computeExecCode - phenId = ", Id,
                " - execCd = ", execCode);
  }
  return computeInOrder(*forms, ") - Phenomenon::computeExecCode");
}

int Phenomenon::computeInOrder(std::span<WeakForm* const> forms, std::string_view lineEnd) const {
  int result = 0;
  for (WeakForm* form : forms) {
    result = computeInStep(*form);
    // The agreement must precede the test of `result`; returning on a local failure first would
    // leave the other processes waiting.
    if (agreesOnEachForm) result = agreedOutcome(*form, result);
    if (result == 0) return fail("Error computing WeakForm (code = ", form->phenId, lineEnd);
  }
  return result;
}

VectorField* Phenomenon::getVectorField(int id) {
  if (!vfMap) return fail("VectorField map is NULL - Phenomenon::getVectorField");
  if (VectorField* field = lookUp(*vfMap, id)) return field;
  return fail("VectorField object could not be found - Phenomenon::getVectorField - vfId = ", id);
}

WeakForm& Phenomenon::adopt(std::unique_ptr<WeakForm> form) {
  // The id and address are read before `form` is moved from. If the id is taken, the map keeps its
  // earlier form, yet the new one is still owned and returned. The reference survives growth of
  // the vector, since the form itself lives on the heap.
  wfMap.emplace(form->phenId, form.get());
  return *weakForms.emplace_back(std::move(form));
}

int Phenomenon_Pp::computeExecCode(int execCode) {
  if (!phenNode) return fail("PhenNode is NULL - Phenomenon_Pp::computeExecCode");
  const int result =
      runCommand(*phenNode, {Id, execCode}, stdt->getSysData(), [&] { return Phenomenon::computeExecCode(execCode); });
  if (result == 0) {
    printLine("Execution of execCode failed - rank = ", worldRank(), " - Phenomenon_Pp::computeExecCode");
  }
  return result;
}

}  // namespace trv
