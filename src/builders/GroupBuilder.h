// Builds the groups of one block at a time: group-level phenomenon, global fields, solvers and tasks.
#pragma once

#include <map>
#include <memory>

#include "model/Group.h"
#include "support/Singleton.h"
#include "xml/Records.h"

namespace trv {

class GroupBuilder : public Singleton<GroupBuilder> {
 public:
  /// Builds the groups into `groupSet`, which must be empty and outlive their entries in `allGroups`.
  int buildGroupsSet(const std::map<int, std::shared_ptr<XMLGroup>>& records, Groups& groupSet);

  /// Gives `gPhen` its weak forms and solvers.
  int buildGPhen(const XMLgPhen& record, gPhenomenon_P& gPhen) const;

  int workCoupledData() const;

  /// Hands the parser's simulation data to the group-level weak forms and then to the phenomena.
  int buildSimulationData();

  /// Has nothing to do: the blocks own the groups.
  void cleanGroups() {}

  std::map<int, Group_Pp*> allGroups;  ///< Of all blocks.

 private:
  int buildGroup(const XMLGroup& record, Group& group) const;
};

}  // namespace trv
