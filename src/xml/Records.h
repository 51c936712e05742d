// The records into which the two descriptions are read: one struct an element, one field an attribute.
// Integers are converted and -1 means unset; everything else, reals included, stays text. Lists are in document
// order unless they say "by" which attribute, and every map keeps the first entry given under a key. A record knows
// the element that it was read from, and one that takes values from the simulation description knows that element too.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/Types.h"
#include "xml/Origin.h"
#include "xml/XMLGeomManager.h"

/// Every system-data name that a level exposes.
struct XMLSystData {
  std::vector<std::string> defs;        ///< In reading order, repetitions included.
  std::map<std::string, int> defIndex;  ///< The first position of each name in `defs`.

  void append(const std::string& def) {
    defIndex.emplace(def, static_cast<int>(defs.size()));
    defs.push_back(def);
  }
};

/// What the records of the four levels have in common.
struct XMLLevel {
  int id = -1;
  std::vector<std::string> exposedDt;
  std::vector<std::string> requiredDt;
};

struct XMLWeakForm {
  int id = -1;
  int code = -1;
  std::string def;
  int execCode = -1;
  std::string ready = "no";
  trv::DataTriple data;                    ///< From the simulator description.
  trv::DataTriple simData;                 ///< Empty unless the simulation description names the form.
  std::vector<XMLWeakForm*> newWeakForms;  ///< The children made from this form; its `XMLWeakFormSet` owns them.
  xml::Origin origin = {};                 ///< A child's is its newWeakForm element.
  xml::Origin simOrigin = {};

  /// The start of a child: a ready form with this one's code, def and simulator data.
  XMLWeakForm cloneSmltrData() const {
    XMLWeakForm child;
    child.code = code;
    child.def = def;
    child.ready = "yes";
    child.data = data;
    return child;
  }
};

/// The weak forms of a phenomenon or of a group-level phenomenon. No pointer in it is null.
struct XMLWeakFormSet {
  std::map<int, XMLWeakForm*> weakForms;             ///< By id, children included.
  std::map<int, std::vector<XMLWeakForm*>> execWFs;  ///< By execution code, without children.
  std::map<int, std::string> execDefs;               ///< By execution code.
  std::vector<std::unique_ptr<XMLWeakForm>> ownedForms;

  /// Takes the form in and offers it to `weakForms`.
  XMLWeakForm& add(XMLWeakForm form) {
    XMLWeakForm& owned = *ownedForms.emplace_back(std::make_unique<XMLWeakForm>(std::move(form)));
    weakForms.emplace(owned.id, &owned);
    return owned;
  }
};

struct XMLPhenParameter {
  int id = -1;
  int code = -1;
  std::string def;
  trv::NameValuePairs parData;  ///< At least one pair.
  xml::Origin origin = {};
};

struct XMLVectorField {
  int id = -1;
  int glbSt = -1;
  int contDim = -1;
  int nvDim = -1;
  int phenMesh = -1;
  xml::Origin origin = {};
};

struct XMLPhenMesh {
  int id = -1;
  int phenMeshGenId = -1;
  int geomMeshId = -1;
  int phenShapeFuncCode = -1;
  int maxPhenOrder = -1;
  xml::Origin origin = {};
};

struct XMLGeomMesh {
  int id = -1;
  int geomMeshGenId = -1;
  xml::Origin origin = {};
};

struct XMLPhenMeshGenerator {
  int id = -1;
  int code = -1;
  trv::NameValuePairs pmgData = {};  ///< Empty when the simulation description gives none.
  xml::Origin origin = {};
  xml::Origin simOrigin = {};
};

struct XMLGeomMeshGenerator {
  int id = -1;
  int code = -1;
  int geomShapeFuncCode = -1;
  int maxGeomOrder = -1;
  trv::NameValuePairs gmgData = {};  ///< Empty when the simulation description does not name the phenomenon.
  xml::Origin origin = {};
  xml::Origin simOrigin = {};
};

struct XMLIntegMethd {
  int integMethCode = -1;
  int maxIntegOrder = -1;
  xml::Origin origin = {};
};

struct XMLGroup;

struct XMLPhenomenon : XMLLevel, XMLWeakFormSet {
  const XMLGroup* group = nullptr;
  bool listedBefore = false;  ///< By another Group element, whose record takes the description; this one stays blank.
  bool described = false;  ///< False when a group lists it but it has no element: then only `id` and `group` are set.
  int code = -1;
  std::string def;
  int strutDim = -1;
  int spaceDim = -1;
  std::map<std::string, int> phnIndex;
  std::map<std::string, XMLPhenParameter> phenParams;  ///< By def.
  std::map<int, XMLVectorField> vectorFields;
  std::map<int, XMLPhenMesh> phenMeshes;
  std::map<int, XMLGeomMesh> geomMeshes;
  int masterGeomMesh = -1;
  std::map<int, XMLPhenMeshGenerator> phenMeshGenerators;
  std::optional<XMLGeomMeshGenerator> geomMeshGenerator;  ///< Present when `described`.
  std::optional<XMLIntegMethd> integMethd;                ///< Present when `described`.

  // From the simulation description; absent or empty when it does not name the phenomenon.
  std::optional<std::map<int, trv::NameValuePairs>> phenParamData;  ///< By parameter-set id.
  std::optional<XMLGeomGraph> geomGraph;
  std::map<int, std::vector<int>> geomMeshShring;  ///< Another phenomenon's id to the entities shared with it.

  xml::Origin origin = {};     ///< The element that describes it, or else the one that lists it.
  xml::Origin simOrigin = {};  ///< Empty when the simulation description does not name it.
};

struct XMLSolver {
  int id = -1;
  int code = -1;
  xml::Origin origin = {};
};

/// The group-level phenomenon. The names that it exposes are those of its group.
struct XMLgPhen : XMLWeakFormSet {
  const XMLGroup* group = nullptr;
  int id = -1;
  int code = -1;
  std::vector<std::string> requiredDt;
  std::map<int, std::vector<std::string>> phenRequiredDt;  ///< Phenomenon id to names by localIndex.
  std::map<std::string, XMLSolver> solvers;                ///< By def.
  std::map<int, std::vector<XMLWeakForm*>> simExecWFs;     ///< The forms that have `simData`, by execution code.
  xml::Origin origin = {};
};

/// A vector field of a phenomenon, named from outside it.
struct XMLFieldReference {
  int phnId = -1;
  int vectorFieldId = -1;
  xml::Origin origin = {};  ///< A phnShring or a coupled element.
  bool operator==(const XMLFieldReference&) const = default;
};

struct XMLGlobalState {
  int id = -1;
  std::string def;
  int type = -1;
  int subType = -1;
  std::vector<XMLFieldReference> phnShring;  ///< The owners.
  std::vector<XMLFieldReference> coupled;
  xml::Origin origin = {};
};

struct XMLTaskStep {
  int phenId = -1;
  int execCode = -1;
  std::string def;
  xml::Origin origin = {};
  bool operator==(const XMLTaskStep&) const = default;
};

struct XMLGroupTask {
  int id = -1;
  std::string def;
  std::vector<XMLTaskStep> grpTskDt;
};

struct XMLGroup : XMLLevel {
  bool listedBefore = false;  ///< By another Block element, whose record takes the description; this one stays blank.
  std::optional<XMLgPhen> gPhen;  ///< Absent when a block lists the group but it has no element: only `id` is set.
  std::map<std::string, int> grpIndex;
  /// Never null. Shared with `ParserXML::phenomena`, unless `listedBefore`.
  std::map<int, std::shared_ptr<XMLPhenomenon>> phenomena;
  std::map<int, XMLGlobalState> glbSts;
  std::map<int, XMLGroupTask> groupTasks;
  xml::Origin origin = {};  ///< Of the Group element in the block that lists this record.
};

struct XMLBlockAlgorithm {
  int id = -1;
  int code = -1;
  trv::NameValuePairs algthPar;
  std::vector<std::string> localGlobalExposedDt;          ///< By localInd.
  std::vector<std::string> localGlobalRequiredDt;         ///< By localInd.
  std::vector<int> localGlobal;                           ///< Group ids.
  std::map<int, std::vector<std::string>> grpRequiredDt;  ///< Group id to names by localInd.
  std::map<int, std::vector<int>> localGlobalGrpTsk;      ///< Group id to task ids by localInd.
  std::map<std::string, std::string> simAlgthPar;         ///< From the simulation description.
  xml::Origin origin = {};
  xml::Origin simOrigin = {};
};

struct XMLBlock : XMLLevel {
  bool described = false;  ///< False when the kernel lists it but it has no element: then only `id` is set.
  std::map<std::string, int> blkIndex;
  /// Never null. Shared with `ParserXML::groups`, unless `listedBefore`.
  std::map<int, std::shared_ptr<XMLGroup>> groups;
  std::vector<int> glbSts;
  std::map<int, XMLBlockAlgorithm> blkAlgths;
  xml::Origin origin = {};  ///< Of the Block element in the Kernel that lists it.
};

struct XMLKernelAlgorithm {
  int id = -1;
  int code = -1;
  trv::NameValuePairs sysPar;
  std::vector<std::string> localGlobalExposedDt;          ///< By localInd.
  std::vector<int> localGlobal;                           ///< Block ids by localId.
  std::map<int, std::vector<std::string>> blkRequiredDt;  ///< Block id to names by localInd.
  std::map<int, std::vector<int>> blkAlgthVec;            ///< Block id to algorithm ids by localInd.
  std::map<std::string, std::string> simSysPar;           ///< From the simulation description.
  xml::Origin origin = {};
  xml::Origin simOrigin = {};
};

/// The kernel. Its blocks are `ParserXML::blocks`, its parameters those of its algorithm.
struct XMLKernel : XMLLevel {
  XMLKernel() { id = 0; }

  std::map<std::string, int> krnlIndex;
  std::optional<XMLKernelAlgorithm> krnlAlgth;  ///< Present once the kernel pass has succeeded.
};
