/*
 * Binds three fields and traces simulation data for forms that inherit computeWF from GroupForm,
 * which prints a banner and returns 1.
 */
#include "components/group/Solvers.h"

#include "support/Print.h"

namespace trv {

int solveSystem(gVectorField*, gVectorField*, gVectorField*) { return fail("-- Solver_CK::solveSystem"); }

int SolverForm::buildWeakFormObject(const DataTriple& triple) {
  beginBuild(triple);
  if (triple.size() != 3) {
    printLine(buildLine("Data size is different from "));
    // Returns before anything is bound or kept, so the three pointers stay as they were. With
    // three entries, an id that cannot be bound does give 0.
    return 1;
  }
  const auto bind = [&](gVectorField*& field, const DataEntry& entry, std::string_view label) {
    field = bindField(entry, label);
    return field != nullptr;
  };
  return bind(gs_K, triple[0], "gs_K") && bind(gs_n, triple[1], "gs_n") && bind(gs_n2, triple[2], "gs_n") &&
         keep(triple);
}

int SolverForm::setSimulationData(const DataTriple& triple) {
  printLine("--", className, "::setSimulationData");
  printLine("  sz = ", triple.size());
  if (triple.size() != 4) {
    printLine("Data size is different from  -  ", className, "::setSimulationData");
    return 1;
  }
  for (std::size_t i = 0; i < triple.size(); ++i) {
    printLine("  df", i, " = ", triple[i].def, ",  dt", i, " = ", triple[i].data);
  }
  return 1;
}

}  // namespace trv
