// The second level of a simulation: a block, which runs its algorithms over its groups.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/Algorithms.h"
#include "model/Group.h"

namespace trv {

class Block {
 public:
  virtual ~Block() = default;

  virtual int executeBlockAlgth(int algorithmId);

  int Id = -1;
  std::map<int, std::unique_ptr<blockAlgth>> algthMap;
  Groups grpvec;
  std::vector<int> glbStIds;
  SystData* stdt = &SystData::getInstance();
  std::vector<std::string> expDefs;
  std::vector<std::string> reqDefs;
};

/// A block that runs on every process of its level group.
class Block_P : public Block {
 public:
  int executeBlockAlgth(int algorithmId) override;

  const H_Node* blkNode = nullptr;
};

using Blocks = std::map<int, std::unique_ptr<Block_P>>;

}  // namespace trv
