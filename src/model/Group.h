// The third level of a simulation: a group of phenomena that share global fields, and the tasks that it runs.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/Phenomenon.h"
#include "model/gPhenomenon.h"

namespace trv {

/// A named list of execution codes, each for one phenomenon of the group or for its group-level phenomenon.
class GroupTask {
 public:
  struct Entry {
    Phenomenon& phenomenon;
    int execCode;
    std::string execDef;
  };

  /// Runs the entries in order, up to the first that fails.
  int computeGrpTsk() const;

  int Id = -1;
  std::string def;
  std::vector<Entry> entries;
};

class Group {
 public:
  virtual ~Group() = default;

  virtual int computeGroupTask(int taskId);

  int Id = -1;
  Phenomena phenvec;
  std::map<int, std::array<int, 2>> glbStTypes;  ///< Global-state id to its type and subtype.
  std::unique_ptr<gPhenomenon_P> gPhen;
  SystData* stdt = &SystData::getInstance();
  std::map<int, GroupTask> grpTasks;
  std::vector<std::string> expDefs;
  std::vector<std::string> reqDefs;
};

/// A group that runs on every process of its level group.
class Group_Pp : public Group {
 public:
  int computeGroupTask(int taskId) override;

  void setGroupNode(const H_Node* node) { grpNode = node; }

 private:
  const H_Node* grpNode = nullptr;
};

using Groups = std::map<int, std::unique_ptr<Group_Pp>>;

}  // namespace trv
