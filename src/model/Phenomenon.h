// The last level of a simulation: a phenomenon, with its fields, parameters, meshes and weak forms.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mesh/GeomMesh.h"
#include "mesh/PhenMesh.h"
#include "meshing/GeomMeshGenerator.h"
#include "meshing/PhenMeshGenerator.h"
#include "model/PhenParameter.h"
#include "model/SystData.h"
#include "model/VectorField.h"
#include "model/WeakForm.h"

namespace trv {

class GeomGraph;
class H_Node;
class gPhenomenon;

/// An optional map is absent when the description has no element for it.
class Phenomenon {
 public:
  template <class T>
  using OwnedById = std::map<int, std::unique_ptr<T>>;

  virtual ~Phenomenon() = default;

  /// 1 for a phenomenon, 0 for a group-level phenomenon.
  virtual int whoAmI() const { return 1; }

  /// Computes the weak forms of `execCode` in order. Gives the last one's result, or 0 at the first failure.
  virtual int computeExecCode(int execCode);

  VectorField* getVectorField(int id);

  /// Takes `form` and enters it in `wfMap` under its id, unless that id is taken.
  WeakForm& adopt(std::unique_ptr<WeakForm> form);

  int Id = -1;
  int code = -1;  ///< The kind of phenomenon, which selects the factory's tables.
  int strutDim = 0;
  int spaceDim = 0;
  gPhenomenon* gPhen = nullptr;
  std::string def;
  SystData* stdt = &SystData::getInstance();
  std::vector<std::string> expDefs;
  std::vector<std::string> reqDefs;

  std::optional<std::map<int, VectorField>> vfMap;
  OwnedById<PhenParameter> paramMap;

  std::map<int, WeakForm*> wfMap;
  std::map<int, std::vector<WeakForm*>> execCodeSets;  ///< Execution code to adopted forms, in running order.
  std::map<int, std::string> execCodeDefs;             ///< Weak-form id to its name.
  /// Whether every process runs this phenomenon's lists together. They then agree on each form's outcome
  /// before any of them goes on, so that a form that fails on one process fails on all, and none is left
  /// waiting for the others in a later sum.
  bool agreesOnEachForm = false;

  std::optional<OwnedById<GeomMesh>> geomMeshMap;
  int masterGeomMesh = -1;
  std::optional<OwnedById<PhenMesh>> phenMeshMap;
  std::unique_ptr<GeomMeshGenerator> geomMeshGen;
  std::optional<OwnedById<PhenMeshGenerator>> phenMeshGenMap;
  GeomGraph* geomGraph = nullptr;               ///< The geometry manager's.
  std::map<int, std::vector<int>> meshSharing;  ///< Other phenomenon's id to the entities shared with it.

 protected:
  /// The loop of `computeExecCode`. The line about a failed form ends with `lineEnd`.
  int computeInOrder(std::span<WeakForm* const> forms, std::string_view lineEnd) const;

 private:
  std::vector<std::unique_ptr<WeakForm>> weakForms;
};

/// A phenomenon that runs on every process of its level group.
class Phenomenon_Pp : public Phenomenon {
 public:
  Phenomenon_Pp() { agreesOnEachForm = true; }
  int computeExecCode(int execCode) override;

  const H_Node* phenNode = nullptr;
};

using Phenomena = std::map<int, std::unique_ptr<Phenomenon_Pp>>;

}  // namespace trv
