/*
 * Keeps the shared values in one contiguous vector and finds them through a separate index from
 * name to slot. Components hold raw addresses into that vector, so its storage must stay put while
 * they are in use.
 */
#include "model/SystData.h"

#include <algorithm>

#include "support/Lookup.h"
#include "support/Print.h"

namespace trv {

void SystData::allocate(std::size_t count) { sysData.assign(count, 0.0); }

double* SystData::insertSysData(const std::string& name, int index) {
  if (!hasSlot(index)) return fail("inserting data outside of bounds - SystData::insertSysData");
  sysDtDefIndex.emplace(name, index);
  // Naming a slot also resets it to 0, whatever it held.
  sysData[index] = 0.0;
  return &sysData[index];
}

double* SystData::getSysDataFromDef(const std::string& name) {
  const int* index = lookUp(sysDtDefIndex, name);
  // Names outlive `allocate`, so a slot can be gone.
  return index && hasSlot(*index) ? &sysData[*index] : nullptr;
}

int SystData::setSystDataD(std::span<const double> values) {
  if (values.size() != sysData.size()) return fail("Sizes differ in setting up values - SystData::setSystDataD");
  // Copying in place, with the size already checked, keeps the addresses held by components valid;
  // replacing the vector would not.
  std::ranges::copy(values, sysData.begin());
  return 1;
}

}  // namespace trv
