// The block algorithms. The first three test the chain of calls; the others make up one time step of a coupled
// run, in the order in which `kernelAlgth_F1` asks for them.
#pragma once

#include <string_view>

#include "components/algorithms/TaskSequence.h"

namespace trv {

class blockAlgth_0 final : public TaskSequence {
 public:
  blockAlgth_0();

 private:
  bool begin() const override;
  void beforeTasks() const override;
};

class blockAlgth_1 final : public TaskSequence {
 public:
  blockAlgth_1();

 private:
  bool begin() const override;
  void beforeTasks() const override;
};

class blockAlgth_2 final : public TaskSequence {
 public:
  blockAlgth_2();

 private:
  bool begin() const override;
  void beforeTasks() const override;
};

/// Has two groups propose a time step each, and exposes the smaller.
class StepChoice : public TaskSequence {
 protected:
  /// `prefix` goes before the names of the steps where they are printed.
  StepChoice(std::string_view name, std::string_view banner, std::string_view prefix, std::string_view lastLine);

 private:
  void afterTasks() const final;

  std::string_view prefix;
  std::string_view lastLine;
};

class blockAlgth_0_F1_Initialize final : public TaskSequence {
 public:
  blockAlgth_0_F1_Initialize();

 private:
  bool begin() const override;
};

class blockAlgth_1_F1_ComputeDeltat final : public StepChoice {
 public:
  blockAlgth_1_F1_ComputeDeltat();

 private:
  bool begin() const override;
};

class blockAlgth_2_F1_ComputeCdot final : public TaskSequence {
 public:
  blockAlgth_2_F1_ComputeCdot();
};

class blockAlgth_3_F1_setKstate final : public TaskSequence {
 public:
  blockAlgth_3_F1_setKstate();
};

/// Prints an iteration scheme, and runs its body exactly once whatever the parameters are.
class blockAlgth_4_F1_ComputeMechanicalDiffusion final : public TaskSequence {
 public:
  blockAlgth_4_F1_ComputeMechanicalDiffusion();

 private:
  bool begin() const override;
};

class blockAlgth_5_F1_ComputeNewDeltat final : public StepChoice {
 public:
  blockAlgth_5_F1_ComputeNewDeltat();
};

class blockAlgth_0_F2_RecordDatas final : public TaskSequence {
 public:
  blockAlgth_0_F2_RecordDatas();
};

}  // namespace trv
