// Builds the phenomena of one group at a time: first their parameters, meshes and fields and then, once the
// group has its global fields, their weak forms.
#pragma once

#include <map>
#include <memory>

#include "model/PhenomenonRegistry.h"
#include "model/gPhenomenon.h"
#include "support/Singleton.h"
#include "xml/Records.h"

namespace trv {

class PhenomenonBuilder : public Singleton<PhenomenonBuilder> {
 public:
  using Records = std::map<int, std::shared_ptr<XMLPhenomenon>>;

  /// Builds the phenomena into `phenomena`, which must be empty and outlive their entries in `allPhens`.
  /// It becomes `phenSet`.
  int buildPhenSet(const Records& records, Phenomena& phenomena);

  /// Gives the phenomena of `phenSet` their weak forms.
  int buildPhensWFs(const Records& records) const;

  /// Links the weak forms of all phenomena to the phenomena that they are coupled to.
  int workCoupledData() const;

  /// Hands the parser's simulation data to all phenomena, makes their weak forms ready and adds their children.
  int buildSimulationData();

  /// Forgets the group at hand.
  void makeItEmpty() {
    phenSet = nullptr;
    gPhen = nullptr;
  }

  // Of the group at hand, which owns them. The group builder sets `gPhen`.
  Phenomena* phenSet = nullptr;
  gPhenomenon_P* gPhen = nullptr;

  std::map<int, Phenomenon_Pp*>& allPhens = PhenomenonRegistry::getInstance().allPhens;
  std::map<int, gPhenomenon_P*>& allGPhens = PhenomenonRegistry::getInstance().allGPhens;
};

}  // namespace trv
