// The bases of the kernel and block algorithms: what the builders hand an algorithm to work with. Lists are
// in the order of the description; value pointers lead into the system-data table.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "model/ParameterList.h"

namespace trv {

class Block;
class Group;

using BoundValues = std::vector<double*>;

/// Drives the blocks.
class kernelAlgth {
 public:
  virtual ~kernelAlgth() = default;

  virtual int executeAlgth();
  virtual int setParamValues(const NameValuePairs& /*pairs*/) { return 1; }

  void setCode(int value) { code = value; }
  void setId(int id) { Id = id; }
  void setBlockVec(std::vector<Block*> blocks) { blockVec = std::move(blocks); }
  void setBlkAlgth(std::map<int, std::vector<int>> ids) { blkAlgthVec = std::move(ids); }
  void setExpDt(BoundValues values) { expDt = std::move(values); }
  void setReqDtFromBlks(std::map<int, BoundValues> values) { reqDtFromBlks = std::move(values); }
  void setAlgthPars(ParameterList parameters) { algthPars = std::move(parameters); }
  ParameterList& getAlgthPars() { return algthPars; }
  void setParInd(ParameterList::Positions positions) { algthPars.setParInd(std::move(positions)); }
  const ParameterList::Positions& getParInd() const { return algthPars.getParInd(); }

 protected:
  int code = -1;
  int Id = -1;
  std::vector<Block*> blockVec;
  std::map<int, std::vector<int>> blkAlgthVec;  ///< Block id to the ids of the algorithms to run on it.
  BoundValues expDt;                            ///< What the algorithm writes.
  std::map<int, BoundValues> reqDtFromBlks;     ///< Block id to what the algorithm reads from it.
  ParameterList algthPars;
};

/// Drives the groups of one block.
class blockAlgth {
 public:
  virtual ~blockAlgth() = default;

  virtual int executeAlgth();
  virtual int setParamValues(const NameValuePairs& /*pairs*/) { return 1; }

  int Id = -1;
  int code = -1;
  std::vector<Group*> grpVec;
  std::optional<ParameterList> algthPars;     ///< Absent when the description gives no parameter.
  BoundValues expDt;                          ///< What the algorithm writes.
  BoundValues reqDtNotGrps;                   ///< What it reads from outside its groups.
  std::map<int, BoundValues> reqDtFromGrps;   ///< Group id to what it reads from that group.
  std::map<int, std::vector<int>> grpTskVec;  ///< Group id to the ids of the tasks to run on it.
};

}  // namespace trv
