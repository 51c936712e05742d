// The top level of a simulation: the kernel, which runs one algorithm over the blocks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Algorithms.h"
#include "model/Block.h"

namespace trv {

class Kernel {
 public:
  virtual ~Kernel() = default;

  /// Runs the kernel algorithm, once the flag says that the simulation is built. `code` plays no part.
  virtual int execKernel(int code);

  void setId(int id) { Id = id; }
  int getId() const { return Id; }
  void setKrnlAlgthm(std::unique_ptr<kernelAlgth> algorithm) { krnlAlgthm = std::move(algorithm); }
  kernelAlgth* getKrnlAlgthm() const { return krnlAlgthm.get(); }
  void setBlcks(const Blocks* blocks) { blkvec = blocks; }
  void setSystData(SystData* table) { stdt = table; }
  void setExpDt(std::vector<std::string> names) { expDefs = std::move(names); }
  void setReqDt(std::vector<std::string> names) { reqDefs = std::move(names); }
  void setFlag(int value) { flag = value; }

 protected:
  int Id = -1;
  std::unique_ptr<kernelAlgth> krnlAlgthm;
  const Blocks* blkvec = nullptr;  ///< The block builder's.
  SystData* stdt = &SystData::getInstance();
  std::vector<std::string> expDefs;
  std::vector<std::string> reqDefs;
  int flag = 0;
};

/// A kernel that runs on every process of its level group.
class Kernel_Pp : public Kernel {
 public:
  int execKernel(int code) override;

  const H_Node* krnlNode = nullptr;
};

}  // namespace trv
