// A solid, a diffusion and a recording phenomenon, just large enough to build and compute forms on.
#pragma once

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

#include "builders/componentFactory.h"
#include "geometry/GeomComponent.h"
#include "geometry/GeomGraph.h"
#include "model/PhenomenonRegistry.h"
#include "model/gPhenomenon.h"
#include "testing/Output.h"

namespace trv {

using Numbers = std::vector<double>;

/// "role=number" is a literal position, "role@name" one that names a system-data value.
inline DataTriple positions(const std::string& text) {
  DataTriple triple;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const auto mark = word.find_first_of("=@");
    triple.push_back({word.substr(0, mark), word.substr(mark + 1), word[mark] == '@'});
  }
  return triple;
}

class CoupledModel : public testing::Test {
 protected:
  /// The phenomena's ids are ten times their codes, and their parameter sets' ids four more than theirs.
  CoupledModel() {
    systemData.allocate(1);
    named = systemData.insertSysData("named", 0);
    group.gVectorFields.emplace();
    entity.geId = 77;
    root.children = {&entity};
    graph.root = &root;
    int code = 0;
    for (Phenomenon_Pp* phenomenon : {&solid, &diffusion, &recording}) {
      phenomenon->code = ++code;
      phenomenon->Id = 10 * code;
      phenomenon->geomGraph = &graph;
      phenomenon->vfMap.emplace();
      PhenomenonRegistry::getInstance().allPhens[phenomenon->Id] = phenomenon;
    }
    addSet(solid, 1, "Step", {{"dt", "1e-3"}});
    addSet(solid, 2, "Hard", {{"sig", "1e0"}, {"d", "2e0"}, {"b", "3e0"}, {"var", "4e0"}, {"a", "5e0"}});
    addSet(solid, 3, "Lame", {{"mu", "1e0"}, {"lambda", "2e0"}});
    addSet(diffusion, 1, "Step", {{"dt", "2e-3"}});
    addSet(diffusion, 2, "Swell", {{"e", "5e-1"}, {"alp", "7e0"}});
    addSet(diffusion, 3, "Fick", {{"D", "9e0"}, {"c0", "25e-2"}});
  }
  ~CoupledModel() override { PhenomenonRegistry::getInstance().allPhens.clear(); }

  static void addSet(Phenomenon& owner, int code, const std::string& name, const NameValuePairs& values) {
    auto& set = owner.paramMap[code + 4] = componentFactory::getInstance().buildPhenParam(owner.code, code);
    set->id = code + 4;
    set->name = name;
    set->buildPhenParam(values);
  }

  /// Gives the field `id` of `owner` a new global field of its own, without storage.
  template <class Global>
  Global& addField(Phenomenon& owner, int id) {
    VectorField& field = (*owner.vfMap)[id];
    field.id = id;
    auto& global = (*group.gVectorFields)[100 * owner.Id + id] = std::make_unique<Global>();
    global->id = 100 * owner.Id + id;
    field.gvf = global.get();
    return static_cast<Global&>(*global);
  }

  VectorField& addVector(Phenomenon& owner, int id, int nodalDim, const Numbers& values) {
    addField<gVectorField_Vector>(owner, id).vctr = GslVector::copyOf(values);
    VectorField& field = owner.vfMap->at(id);
    field.nodalDim = nodalDim;
    field.size = values.size();
    return field;
  }

  static GslVector& vectorOf(Phenomenon& owner, int id) {
    return dynamic_cast<gVectorField_Vector&>(*owner.vfMap->at(id).gvf).vctr;
  }
  static Numbers valuesOf(Phenomenon& owner, int id) {
    const auto values = vectorOf(owner, id).values();
    return {values.begin(), values.end()};
  }

  /// A form that is ready but not built.
  std::unique_ptr<WeakForm> make(Phenomenon& owner, int code) {
    auto form = componentFactory::getInstance().buildWeakForm(owner.code, code);
    form->phenId = 9;
    form->code = code;
    form->ready = "yes";
    form->phen = &owner;
    form->gPhen = &group;
    form->stdt = &systemData;
    return form;
  }

  /// A form that is built and linked. What that printed is dropped.
  std::unique_ptr<WeakForm> linked(Phenomenon& owner, int code, const std::string& data) {
    auto form = make(owner, code);
    EXPECT_TRUE(form->buildWeakFormObject(positions(data)) && form->linkCoupledData()) << output.take();
    output.take();
    return form;
  }

  /// The last line of an operation that must have given 0.
  std::string refusal(int result) {
    const Lines lines = output.takeLines();
    if (result != 0) return "(succeeded)";
    return lines.empty() ? "(no line)" : lines.back();
  }

  CapturedOutput output;
  SystData systemData;
  double* named = nullptr;
  GeomComponent entity, root;
  GeomGraph graph;
  gPhenomenon group;
  Phenomenon_Pp solid, diffusion, recording;
};

}  // namespace trv
