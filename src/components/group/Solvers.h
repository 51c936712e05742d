// The solvers, and the forms that stand for them in an execution code. None of them solves a system.
#pragma once

#include "components/group/GroupForm.h"
#include "model/Solver.h"

namespace trv {

struct Solver_CK final : Solver {};
struct Solver_Cponto final : Solver {};
struct Solver_UK final : Solver {};

/// A placeholder: prints its name and gives 0.
int solveSystem(gVectorField*, gVectorField*, gVectorField*);

/// Binds three fields, prints four simulation data, and computes nothing, ready or not. A wrong number of
/// either costs only a line: stored descriptions may rely on that.
class SolverForm : public GroupForm {
 public:
  int buildWeakFormObject(const DataTriple& triple) override;
  int setSimulationData(const DataTriple& triple) override;

 protected:
  using GroupForm::GroupForm;

 private:
  gVectorField* gs_K = nullptr;
  gVectorField* gs_n = nullptr;
  gVectorField* gs_n2 = nullptr;
};

struct WF_gPhenSolver_CK final : SolverForm {
  WF_gPhenSolver_CK() : SolverForm("WF_gPhenSolver_CK") {}
};

struct WF_gPhenSolver_Cponto final : SolverForm {
  WF_gPhenSolver_Cponto() : SolverForm("WF_gPhenSolver_Cponto") {}
};

struct WF_gPhenSolver_UK final : SolverForm {
  WF_gPhenSolver_UK() : SolverForm("WF_gPhenSolver_UK") {}
};

}  // namespace trv
