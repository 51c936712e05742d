// A named set of real parameters of one phenomenon: material constants, time steps.
#pragma once

#include <optional>
#include <string>

#include "model/ParameterList.h"

namespace trv {

class PhenParameter {
 public:
  virtual ~PhenParameter() = default;

  /// Takes the names and first values from the simulator description.
  virtual int buildPhenParam(const NameValuePairs& pairs);
  /// Overwrites values by name, in order, up to the first name that the set lacks.
  virtual int setSimParamValue(const NameValuePairs& pairs);

  /// A name that the set lacks reads as 0, after a line.
  double getParFromDef(const std::string& def) const;

  int listParDefs() const;
  int listParDefsandValues() const;

  int id = -1;
  std::string name;
  int paramCode = -1;

 private:
  std::optional<ParameterList> values;  ///< Absent until the set is built.
};

}  // namespace trv
