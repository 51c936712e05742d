/*
 * Turns integer codes into new component objects. Each family has a constant table that pairs
 * codes with maker functions; `build` searches such a table, while `buildForm` goes through two
 * levels of maps, by phenomenon code and then by form code. The methods of the factory choose the
 * table and word the line for an unknown code, after which they give null. The form tables are
 * copied into maps when the factory is constructed, because forms may be added to those; the other
 * tables stay fixed. A new row needs a code above that of the row before it.
 */
#include "builders/componentFactory.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "components/algorithms/BlockAlgorithms.h"
#include "components/algorithms/KernelAlgorithms.h"
#include "components/group/Allocation.h"
#include "components/group/Combinations.h"
#include "components/group/Copies.h"
#include "components/group/Fills.h"
#include "components/group/Norms.h"
#include "components/group/Printing.h"
#include "components/group/Solvers.h"
#include "components/group/TimeSteps.h"
#include "components/phenomenon/InitForms.h"
#include "components/phenomenon/ParameterSets.h"
#include "components/phenomenon/ScalarForms.h"
#include "components/phenomenon/TimeStepForms.h"
#include "components/phenomenon/diffusion/DiffusionForms.h"
#include "components/phenomenon/recording/RecordingForms.h"
#include "components/phenomenon/solid/ElasticForms.h"
#include "components/phenomenon/solid/PlasticForms.h"
#include "meshing/geomMeshGen_Tri.h"
#include "model/gVectorField.h"
#include "support/Lookup.h"
#include "support/Print.h"

namespace trv {
namespace {

// The tables are constants, sorted by code. One that allocated would be built before `main`, where memory that ran
// out would end the process with no word of why.
template <class Base>
struct Row {
  // The key that `build` searches by. Codes must rise strictly within a table, but gaps between
  // them are allowed.
  int code;
  std::unique_ptr<Base> (*make)();
};

// Gives the makers of a table one signature, so that their addresses fit the same field of `Row`.
// `Base` is deduced from that field, which is why a row names the class alone. The class must have
// a default constructor, since the caller fills the object in afterwards.
template <class Class, class Base>
std::unique_ptr<Base> make() {
  return std::make_unique<Class>();
}

/// The rows, whose codes must rise for the lookup to find them: a table whose codes do not rise does not compile.
template <class Base, std::size_t size>
consteval std::array<Row<Base>, size> table(Row<Base> (&&rows)[size]) {
  // A plain array cannot be returned from a function, so the rows move into a `std::array`.
  const auto sorted = std::to_array(std::move(rows));
  // `greater_equal` catches a repeated code as well as a falling one: codes 0, 2, 2 stop at the
  // pair 2, 2, and 0, 3, 1 at the pair 3, 1. An accepted table therefore has one row at most for a
  // code.
  if (std::ranges::adjacent_find(sorted, std::ranges::greater_equal{}, &Row<Base>::code) != sorted.end()) {
    // Nothing catches this at run time: a `throw` that is reached during constant evaluation is
    // itself the compile error.
    throw "the codes of a table do not rise";
  }
  return sorted;
}

// The rows hold addresses of functions and no objects, so an algorithm comes into being when its
// code is asked for, and a new one each time.
constexpr auto kernelAlgorithms = table<kernelAlgth>({
    {0, make<kernelAlgth_0>},
    {1, make<kernelAlgth_F1>},
});

// The codes run on through the three families of names: 0 to 2, then 3 to 8 for the F1 classes,
// and 9 for F2. The number inside a class name is therefore not its code:
// `blockAlgth_0_F1_Initialize` has code 3.
constexpr auto blockAlgorithms = table<blockAlgth>({
    {0, make<blockAlgth_0>},
    {1, make<blockAlgth_1>},
    {2, make<blockAlgth_2>},
    {3, make<blockAlgth_0_F1_Initialize>},
    {4, make<blockAlgth_1_F1_ComputeDeltat>},
    {5, make<blockAlgth_2_F1_ComputeCdot>},
    {6, make<blockAlgth_3_F1_setKstate>},
    {7, make<blockAlgth_4_F1_ComputeMechanicalDiffusion>},
    {8, make<blockAlgth_5_F1_ComputeNewDeltat>},
    {9, make<blockAlgth_0_F2_RecordDatas>},
});

// Code 0 gives the base class itself, so `Solver` must stay a class that can be instantiated. The
// same holds for row 0 of the parameter, mesh generator and integration tables.
constexpr auto solvers = table<Solver>({
    {0, make<Solver>},
    {1, make<Solver_Cponto>},
    {2, make<Solver_CK>},
    {3, make<Solver_UK>},
});

// The codes are constants of `gVectorField`, and the rows must follow their numeric order: a
// change of those values that reverses them stops the build here.
constexpr auto globalFields = table<gVectorField>({
    {gVectorField::scalarKind, make<gVectorField_Scalar>},
    {gVectorField::vectorKind, make<gVectorField_Vector>},
});

// Searched by subtype, not by type; `buildGVectorField` comes here once it knows that the type is
// a matrix.
constexpr auto matrixFields = table<gVectorField>({
    {gVectorField::sparseSubType, make<gVectorField_sMatrix>},
});

// `WeakForm::make` leaves itself with the form, which needs it to make its children.
constexpr auto groupLevelForms = table<WeakForm>({
    {0, WeakForm::make<WF_gPhenCpteSizes>},
    {1, WeakForm::make<WF_gPhenAllocGvf>},
    {2, WeakForm::make<WF_gPhenDotProd>},
    {3, WeakForm::make<WF_gPhenPrtGlbSt>},
    {4, WeakForm::make<WF_gPhenComputeDeltat>},
    {5, WeakForm::make<WF_gPhenZeroM>},
    {6, WeakForm::make<WF_gPhenZeroB>},
    {7, WeakForm::make<WF_gPhenZeroG>},
    {8, WeakForm::make<WF_gPhenblasMvaxpy0>},
    {9, WeakForm::make<WF_gPhenSolver_UK>},
    {10, WeakForm::make<WF_gPhenZeroK>},
    {11, WeakForm::make<WF_gPhenZeroF>},
    {12, WeakForm::make<WF_gPhenAtrib_Kn>},
    {13, WeakForm::make<WF_gPhenSolver_CK>},
    {14, WeakForm::make<WF_gPhenblasAddMat>},
    {15, WeakForm::make<WF_gPhenblasAddVec0>},
    {16, WeakForm::make<WF_gPhenCompute_errU>},
    {17, WeakForm::make<WF_gPhenCompute_errC>},
    {18, WeakForm::make<WF_gPhenAtrib_Kp1K>},
    {19, WeakForm::make<WF_gPhenAtrib_nKp1>},
    {20, WeakForm::make<WF_gPhenComputeNewDeltat>},
    {21, WeakForm::make<WF_gPhenAtribU_Kn>},
    {22, WeakForm::make<WF_gPhenAtribX_Kn>},
    {23, WeakForm::make<WF_gPhenAtribeps_Kn>},
    {24, WeakForm::make<WF_gPhenAtribp_Kn>},
    {25, WeakForm::make<WF_gPhenAtribC_Kn>},
    {26, WeakForm::make<WF_gPhenAtribU_Kp1K>},
    {27, WeakForm::make<WF_gPhenAtribC_Kp1K>},
    {28, WeakForm::make<WF_gPhenAtribU_nKp1>},
    {29, WeakForm::make<WF_gPhenAtribX_nKp1>},
    {30, WeakForm::make<WF_gPhenAtribeps_nKp1>},
    {31, WeakForm::make<WF_gPhenAtribp_nKp1>},
    {32, WeakForm::make<WF_gPhenAtribC_nKp1>},
    {33, WeakForm::make<WF_gPhenSolver_Cponto>},
    {34, WeakForm::make<WF_gPhenblasAddVec1>},
    {35, WeakForm::make<WF_gPhenblasAddVec2>},
    {36, WeakForm::make<WF_gPhenblasMvaxpy1>},
});

// Form codes count from 0 again in each phenomenon, so a form code means nothing without its
// phenomenon code: 0 is `WF_PhenInitVec` here, but `WF_PhenRcvrSclr` for diffusion.
constexpr auto solidForms = table<WeakForm>({
    {0, WeakForm::make<WF_PhenInitVec>},
    {1, WeakForm::make<WF_PhenComputeK>},
    {2, WeakForm::make<WF_PhenComputeF1>},
    {3, WeakForm::make<WF_PhenComputeF2>},
    {4, WeakForm::make<WF_PhenComputeF3>},
    {5, WeakForm::make<WF_PhenComputeGradientU>},
    {6, WeakForm::make<WF_PhenComputeSigma>},
    {7, WeakForm::make<WF_PhenComputeSq>},
    {8, WeakForm::make<WF_PhenPlast1>},
    {9, WeakForm::make<WF_PhenPlast2>},
    {10, WeakForm::make<WF_PhenPlast3>},
    {11, WeakForm::make<WF_PhenComputeTrace>},
    {12, WeakForm::make<WF_PhenComputeDeltatp1>},
    {13, WeakForm::make<WF_PhenComputeNewDeltatp1>},
    {14, WeakForm::make<WF_PhenIBC_KF>},
    {15, WeakForm::make<WF_Phen1Init_All>},
});

// Makers go through `WeakForm::make` here too, and not through the local `make`, because a form
// has to keep its own maker.
constexpr auto diffusionForms = table<WeakForm>({
    {0, WeakForm::make<WF_PhenRcvrSclr>},
    {1, WeakForm::make<WF_PhenSclrDtToPrt>},
    {2, WeakForm::make<WF_PhenComputeB1>},
    {3, WeakForm::make<WF_PhenComputeB2>},
    {4, WeakForm::make<WF_PhenComputeB3>},
    {5, WeakForm::make<WF_PhenComputeB4>},
    {6, WeakForm::make<WF_PhenComputeG>},
    {7, WeakForm::make<WF_PhenComputeGradientUn>},
    {8, WeakForm::make<WF_PhenComputeM>},
    {9, WeakForm::make<WF_PhenComputeDeltatp3>},
    {10, WeakForm::make<WF_PhenComputeNewDeltatp3>},
    {11, WeakForm::make<WF_PhenIBC_MG>},
    {12, WeakForm::make<WF_PhenIBC_MG1>},
    {13, WeakForm::make<WF_Phen3Init_All>},
});

// `formsOf` takes the size of a table from its type, so a row added here needs no count changed
// elsewhere.
constexpr auto recordingForms = table<WeakForm>({
    {0, WeakForm::make<WF_PhenRcvrSclr2>},
    {1, WeakForm::make<WF_PhenSclrDtToPrt2>},
    {2, WeakForm::make<WF_PhenRecMesh>},
    {3, WeakForm::make<WF_PhenRecCn>},
    {4, WeakForm::make<WF_PhenRecUn>},
    {5, WeakForm::make<WF_PhenRect1deltat>},
});

// Parameter codes are also local to a phenomenon: 1 is `pP_Tstep0` here and `pP_Tstep1` for
// diffusion.
constexpr auto solidParameters = table<PhenParameter>({
    {0, make<PhenParameter>},
    {1, make<pP_Tstep0>},
    {2, make<pP_KHard>},
    {3, make<pP_ElasticTensor>},
});

constexpr auto diffusionParameters = table<PhenParameter>({
    {0, make<PhenParameter>},
    {1, make<pP_Tstep1>},
    {2, make<pP_AMechanical>},
    {3, make<pP_Diffusion>},
});

constexpr auto recordingParameters = table<PhenParameter>({
    {0, make<PhenParameter>},
});

// The phenomenon codes.
constexpr int groupLevel = 0;
// This code and the two below are keys both of `phenomenonForms` and of `parameterSets`; a new
// phenomenon needs an entry in each. `groupLevel` is a key of `groupForms` alone.
constexpr int solid = 1;
constexpr int diffusion = 2;
constexpr int recording = 3;

// Joins a phenomenon code to its parameter table. The span lets tables of different lengths, here
// four rows and one, stand in one array; it owns nothing, which is sound because the tables last
// as long as the program.
struct ParameterSets {
  int phenCode;
  std::span<const Row<PhenParameter>> rows;
};

// Searched from front to back by `buildPhenParam`, so the order of these entries does not matter.
constexpr std::array parameterSets = {
    ParameterSets{solid, solidParameters},
    ParameterSets{diffusion, diffusionParameters},
    ParameterSets{recording, recordingParameters},
};

constexpr auto geomMeshGenerators = table<GeomMeshGenerator>({
    {0, make<GeomMeshGenerator>},
    {1, make<geomMeshGen_Tri>},
});

constexpr auto phenMeshGenerators = table<PhenMeshGenerator>({
    {0, make<PhenMeshGenerator>},
    {1, make<phenMeshGen_Tri>},
});

constexpr auto integrationMethods = table<IntegMethd>({
    {0, make<IntegMethd>},
});

/// For a code that `table` lacks, the line is the items of `unknown` and then the code.
template <class Table, class... Items>
auto build(const Table& table, int code, const Items&... unknown) -> decltype(std::ranges::begin(table)->make()) {
  // Finds the first row whose code is not below `code`. This halving search relies on the order
  // that `table` has checked.
  const auto row = std::ranges::lower_bound(table, code, {}, &std::ranges::range_value_t<Table>::code);
  // The test for the end must come first, since there is no row to read there. With the solver
  // codes 0 to 3, code 4 reaches the end, while -1 lands on row 0 and fails the comparison of
  // codes.
  if (row == std::ranges::end(table) || row->code != code) return fail(unknown..., code);
  return row->make();
}

// Looks a form up by phenomenon, then by form code, with a different line for each miss so that
// the reader can tell which code was wrong. `operation` names the calling method in that line.
std::unique_ptr<WeakForm> buildForm(const componentFactory::FormTables& tables, int phenCode, int formCode,
                                    const char* operation) {
  const auto* table = lookUp(tables, phenCode);
  if (!table) return fail("Unknown Phenomenon code - ", operation, " - code = ", phenCode);
  const auto row = table->find(formCode);
  if (row == table->end()) {
    return fail("Unknown WeakForm code - ", operation, " - phenCd = ", phenCode, ", wfCd = ", formCode);
  }
  // Calls the stored maker, so each request yields a form of its own.
  return row->second();
}

/// The forms of a table, in the form in which a test may add to them.
template <std::size_t size>
std::map<int, WeakForm::Maker> formsOf(const std::array<Row<WeakForm>, size>& rows) {
  // Copies the rows, so forms added to the map later leave the constant table as it was.
  std::map<int, WeakForm::Maker> forms;
  for (const auto& [code, make] : rows) forms.emplace(code, make);
  return forms;
}

}  // namespace

// The two maps share no phenomenon code: `groupForms` starts with 0 alone, and `phenomenonForms`
// with 1, 2 and 3. Asking `buildWeakForm` for phenomenon 0 thus ends at the unknown phenomenon
// line, unless such an entry has been added.
componentFactory::componentFactory()
    : groupForms{{groupLevel, formsOf(groupLevelForms)}},
      phenomenonForms{
          {solid, formsOf(solidForms)}, {diffusion, formsOf(diffusionForms)}, {recording, formsOf(recordingForms)}} {}

std::unique_ptr<kernelAlgth> componentFactory::buildKernelAlgorithm(int code) const {
  return build(kernelAlgorithms, code, "Unknown kernelAlgth code - componentFactory::buildKernelAlgorithm - code = ");
}

std::unique_ptr<blockAlgth> componentFactory::buildBlockAlgth(int code) const {
  return build(blockAlgorithms, code, "Unknown blockAlgth code - componentFactory::buildBlockAlgorithm - code = ");
}

std::unique_ptr<Solver> componentFactory::buildSolver(int code) const {
  return build(solvers, code, "Unknown Solver code - componentFactory::buildSolver - cd =  ");
}

std::unique_ptr<gVectorField> componentFactory::buildGVectorField(std::array<int, 2> stateType) const {
  const auto [type, subtype] = stateType;
  // Matrices branch off first because `globalFields` has no row for them. For an unknown matrix
  // the line shows the subtype, as that is the code searched for; for other kinds the subtype is
  // ignored.
  if (type == gVectorField::matrixKind) {
    return build(matrixFields, subtype, "Unknown matrix type - componentFactory::buildGVectorField - Type = ");
  }
  return build(globalFields, type, "Unknown gVectorField type - componentFactory::buildGVectorField - gVfType = ");
}

std::unique_ptr<WeakForm> componentFactory::buildGphenWF(int phenCode, int formCode) const {
  return buildForm(groupForms, phenCode, formCode, "componentFactory::buildGphenWF");
}

std::unique_ptr<WeakForm> componentFactory::buildWeakForm(int phenCode, int formCode) const {
  return buildForm(phenomenonForms, phenCode, formCode, "componentFactory::buildWeakForm");
}

std::unique_ptr<PhenParameter> componentFactory::buildPhenParam(int phenCode, int paramCode) const {
  // Printed piece by piece: a line made in a string first would be cut where memory ran out.
  const char* const unknown = "Unknown Phenomenon code - componentFactory::buildPhenParam - phenCd = ";
  // The spelling of this label depends on the phenomenon, and is part of the printed line.
  const char* const paramName = phenCode == diffusion ? ", paramCode =  " : ", ParamCode =  ";
  const auto sets = std::ranges::find(parameterSets, phenCode, &ParameterSets::phenCode);
  // Phenomenon 7 with parameter code 2 ends the line in "phenCd = 7, ParamCode =  2".
  if (sets == parameterSets.end()) return fail(unknown, phenCode, paramName, paramCode);
  // The items stop at the label because `build` adds the code itself. A parameter code that the
  // table lacks therefore gives a line of the same form as an unknown phenomenon.
  auto set = build(sets->rows, paramCode, unknown, phenCode, paramName);
  // The maker takes no arguments, so the code is stored afterwards; `set` is null when the lookup
  // failed.
  if (set) set->paramCode = paramCode;
  return set;
}

std::unique_ptr<GeomMeshGenerator> componentFactory::buildGeomMeshGenrtr(int code) const {
  return build(geomMeshGenerators, code,
               "Unknown GeomMeshGenerator code - componentFactory::buildGeomMeshGenrtr - cd =  ");
}

std::unique_ptr<PhenMeshGenerator> componentFactory::buildPhenMeshGenrtr(int code) const {
  return build(phenMeshGenerators, code,
               "Unknown PhenMeshGenerator code - componentFactory::buildPhenMeshGenrtr - cd =  ");
}

std::unique_ptr<IntegMethd> componentFactory::buildIntegMeth(int code) const {
  return build(integrationMethods, code, "Unknown IntegMethd code - componentFactory::buildIntegMeth - cd =  ");
}

// The placeholder meshes have no code and no table, so there is no lookup that could fail.
std::unique_ptr<GeomMesh> componentFactory::buildGeomMeshEmpty() const { return std::make_unique<GeomMeshEmpty>(); }

std::unique_ptr<PhenMesh> componentFactory::buildPhenMeshEmpty() const { return std::make_unique<PhenMeshEmpty>(); }

// The code is ignored: every group phenomenon is of the same class.
std::unique_ptr<gPhenomenon_P> componentFactory::buildGPhen(int) const { return std::make_unique<gPhenomenon_P>(); }

}  // namespace trv
