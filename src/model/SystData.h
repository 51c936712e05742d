// The named values through which the components of all levels exchange numbers: a time step, an error.
#pragma once

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "support/Singleton.h"

namespace trv {

/// A component binds a name once, to the address of its value, and then reads and writes it directly. The
/// values lie side by side in slot order, which is also how they travel with every command.
class SystData : public Singleton<SystData> {
 public:
  /// Makes `count` slots that hold 0. This ends the life of every address handed out before.
  void allocate(std::size_t count);

  /// Names the slot `index`. A name keeps the first slot that it was given.
  double* insertSysData(const std::string& name, int index);

  /// Null, without a line, for an unknown name.
  double* getSysDataFromDef(const std::string& name);

  /// Like `allocate`, ends the life of every address handed out before.
  void setSysData(std::vector<double> values) { sysData = std::move(values); }
  std::span<double> getSysData() { return sysData; }
  void setSysDtDefIndex(std::map<std::string, int> slots) { sysDtDefIndex = std::move(slots); }

  std::vector<double> getSystDataD() const { return sysData; }
  int setSystDataD(std::span<const double> values);

  int getSize() const { return static_cast<int>(sysData.size()); }
  int getSysDtSize() const { return static_cast<int>(sysDtDefIndex.size()); }

 private:
  bool hasSlot(int index) const { return index >= 0 && index < getSize(); }

  std::vector<double> sysData;
  std::map<std::string, int> sysDtDefIndex;
};

}  // namespace trv
