// The one place where the codes of the simulator description become components.
#pragma once

#include <array>
#include <map>
#include <memory>

#include "mesh/IntegMethd.h"
#include "model/Algorithms.h"
#include "model/Solver.h"
#include "model/gPhenomenon.h"
#include "support/Singleton.h"

namespace trv {

/// Each operation gives a new object, which the caller fills in, or null after a line for an unknown code.
class componentFactory : public Singleton<componentFactory> {
 public:
  componentFactory();

  std::unique_ptr<kernelAlgth> buildKernelAlgorithm(int code) const;
  std::unique_ptr<blockAlgth> buildBlockAlgth(int code) const;
  std::unique_ptr<Solver> buildSolver(int code) const;
  /// `stateType` is a type and a subtype; only a matrix has use for the latter.
  std::unique_ptr<gVectorField> buildGVectorField(std::array<int, 2> stateType) const;
  std::unique_ptr<WeakForm> buildGphenWF(int phenCode, int formCode) const;
  std::unique_ptr<WeakForm> buildWeakForm(int phenCode, int formCode) const;
  std::unique_ptr<PhenParameter> buildPhenParam(int phenCode, int paramCode) const;
  std::unique_ptr<GeomMeshGenerator> buildGeomMeshGenrtr(int code) const;
  std::unique_ptr<PhenMeshGenerator> buildPhenMeshGenrtr(int code) const;
  std::unique_ptr<IntegMethd> buildIntegMeth(int code) const;
  std::unique_ptr<GeomMesh> buildGeomMeshEmpty() const;
  std::unique_ptr<PhenMesh> buildPhenMeshEmpty() const;
  std::unique_ptr<gPhenomenon_P> buildGPhen(int code) const;

  // Phenomenon code to weak-form code to maker. A test may add forms of its own.
  using FormTables = std::map<int, std::map<int, WeakForm::Maker>>;
  FormTables groupForms;
  FormTables phenomenonForms;
};

}  // namespace trv
