// Components whose work is a function that the test supplies.
#pragma once

#include <functional>

#include "model/Kernel.h"

using Script = std::function<int()>;

struct ScriptedForm : trv::WeakForm {
  explicit ScriptedForm(Script script) : script(std::move(script)) {}
  int computeWF() override { return script(); }
  Script script;
};

template <class Base>
struct ScriptedAlgorithm : Base {
  explicit ScriptedAlgorithm(Script script) : script(std::move(script)) {}
  int executeAlgth() override { return script(); }
  Script script;
};

/// Appends a form with the id `formId` to an execution code.
inline void addForm(trv::Phenomenon& phenomenon, int execCode, int formId, Script script) {
  auto form = std::make_unique<ScriptedForm>(std::move(script));
  form->phenId = formId;
  phenomenon.execCodeSets[execCode].push_back(&phenomenon.adopt(std::move(form)));
}
