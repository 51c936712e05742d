// The real parameters of an algorithm or a parameter set, by position and by name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/Types.h"

namespace trv {

class ParameterList {
 public:
  ParameterList() = default;
  /// Every pair gets a position; a name that is given twice stands for its first.
  explicit ParameterList(const NameValuePairs& pairs);

  std::size_t size() const { return parValues.size(); }
  double operator[](std::size_t position) const { return parValues[position]; }
  const std::map<std::string, int>& getParInd() const { return parInd; }

  /// Replaces the value of `name` by the number in `text`; false for an unknown name.
  bool overwrite(const std::string& name, const std::string& text);

 private:
  std::vector<double> parValues;
  std::map<std::string, int> parInd;
};

}  // namespace trv
