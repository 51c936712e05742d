#include "builders/componentFactory.h"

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

template <class Base>
using Table = std::map<int, std::unique_ptr<Base> (*)()>;

template <class Class, class Base>
std::unique_ptr<Base> make() {
  return std::make_unique<Class>();
}

const Table<kernelAlgth> kernelAlgorithms = {
    {0, make<kernelAlgth_0>},
    {1, make<kernelAlgth_F1>},
};

const Table<blockAlgth> blockAlgorithms = {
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
};

const Table<Solver> solvers = {
    {0, make<Solver>},
    {1, make<Solver_Cponto>},
    {2, make<Solver_CK>},
    {3, make<Solver_UK>},
};

const Table<gVectorField> globalFields = {
    {gVectorField::scalarKind, make<gVectorField_Scalar>},
    {gVectorField::vectorKind, make<gVectorField_Vector>},
};

const Table<gVectorField> matrixFields = {
    {gVectorField::sparseSubType, make<gVectorField_sMatrix>},
};

// `WeakForm::make` leaves itself with the form, which needs it to make its children.
const Table<WeakForm> groupLevelForms = {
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
};

const Table<WeakForm> solidForms = {
    {0, WeakForm::make<WF_PhenInitVec>},          {1, WeakForm::make<WF_PhenComputeK>},
    {2, WeakForm::make<WF_PhenComputeF1>},        {3, WeakForm::make<WF_PhenComputeF2>},
    {4, WeakForm::make<WF_PhenComputeF3>},        {5, WeakForm::make<WF_PhenComputeGradientU>},
    {6, WeakForm::make<WF_PhenComputeSigma>},     {7, WeakForm::make<WF_PhenComputeSq>},
    {8, WeakForm::make<WF_PhenPlast1>},           {9, WeakForm::make<WF_PhenPlast2>},
    {10, WeakForm::make<WF_PhenPlast3>},          {11, WeakForm::make<WF_PhenComputeTrace>},
    {12, WeakForm::make<WF_PhenComputeDeltatp1>}, {13, WeakForm::make<WF_PhenComputeNewDeltatp1>},
    {14, WeakForm::make<WF_PhenIBC_KF>},          {15, WeakForm::make<WF_Phen1Init_All>},
};

const Table<WeakForm> diffusionForms = {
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
};

const Table<WeakForm> recordingForms = {
    {0, WeakForm::make<WF_PhenRcvrSclr2>}, {1, WeakForm::make<WF_PhenSclrDtToPrt2>},
    {2, WeakForm::make<WF_PhenRecMesh>},   {3, WeakForm::make<WF_PhenRecCn>},
    {4, WeakForm::make<WF_PhenRecUn>},     {5, WeakForm::make<WF_PhenRect1deltat>},
};

const Table<PhenParameter> solidParameters = {
    {0, make<PhenParameter>},
    {1, make<pP_Tstep0>},
    {2, make<pP_KHard>},
    {3, make<pP_ElasticTensor>},
};

const Table<PhenParameter> diffusionParameters = {
    {0, make<PhenParameter>},
    {1, make<pP_Tstep1>},
    {2, make<pP_AMechanical>},
    {3, make<pP_Diffusion>},
};

const Table<PhenParameter> recordingParameters = {
    {0, make<PhenParameter>},
};

// The phenomenon codes.
constexpr int groupLevel = 0;
constexpr int solid = 1;
constexpr int diffusion = 2;
constexpr int recording = 3;

const std::map<int, Table<PhenParameter>> parameterSets = {
    {solid, solidParameters},
    {diffusion, diffusionParameters},
    {recording, recordingParameters},
};

const Table<GeomMeshGenerator> geomMeshGenerators = {
    {0, make<GeomMeshGenerator>},
    {1, make<geomMeshGen_Tri>},
};

const Table<PhenMeshGenerator> phenMeshGenerators = {
    {0, make<PhenMeshGenerator>},
    {1, make<phenMeshGen_Tri>},
};

const Table<IntegMethd> integrationMethods = {
    {0, make<IntegMethd>},
};

/// For a code that `table` lacks, the line is the items of `unknown` and then the code.
template <class Base, class... Items>
std::unique_ptr<Base> build(const Table<Base>& table, int code, const Items&... unknown) {
  const auto row = table.find(code);
  if (row == table.end()) return fail(unknown..., code);
  return row->second();
}

std::unique_ptr<WeakForm> buildForm(const componentFactory::FormTables& tables, int phenCode, int formCode,
                                    const char* operation) {
  const auto* table = lookUp(tables, phenCode);
  if (!table) return fail("Unknown Phenomenon code - ", operation, " - code = ", phenCode);
  return build(*table, formCode, "Unknown WeakForm code - ", operation, " - phenCd = ", phenCode, ", wfCd = ");
}

}  // namespace

componentFactory::componentFactory()
    : groupForms{{groupLevel, groupLevelForms}},
      phenomenonForms{{solid, solidForms}, {diffusion, diffusionForms}, {recording, recordingForms}} {}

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
  const std::string unknown = concat("Unknown Phenomenon code - componentFactory::buildPhenParam - phenCd = ", phenCode,
                                     phenCode == diffusion ? ", paramCode =  " : ", ParamCode =  ");
  const auto* table = lookUp(parameterSets, phenCode);
  if (!table) return fail(unknown, paramCode);
  auto set = build(*table, paramCode, unknown);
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

std::unique_ptr<GeomMesh> componentFactory::buildGeomMeshEmpty() const { return std::make_unique<GeomMeshEmpty>(); }

std::unique_ptr<PhenMesh> componentFactory::buildPhenMeshEmpty() const { return std::make_unique<PhenMeshEmpty>(); }

std::unique_ptr<gPhenomenon_P> componentFactory::buildGPhen(int) const { return std::make_unique<gPhenomenon_P>(); }

}  // namespace trv
