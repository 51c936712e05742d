// The real parameters of an algorithm or a parameter set, by position and by name.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/Types.h"

namespace trv {

class ParameterList {
 public:
  using Positions = std::map<std::string, int>;

  ParameterList() = default;
  /// Every pair gets a position; a name that is given twice stands for its first.
  explicit ParameterList(const NameValuePairs& pairs);

  std::size_t size() const { return parValues.size(); }
  double operator[](std::size_t position) const { return parValues[position]; }
  const Positions& getParInd() const { return parInd; }
  void setParInd(Positions positions) { parInd = std::move(positions); }

  /// Replaces the value of `name` by the number in `text`; false for a name without a value.
  bool overwrite(const std::string& name, const std::string& text);

 private:
  std::vector<double> parValues;
  Positions parInd;
};

}  // namespace trv
