// The base of the solvers that a group holds. A solver has a name and parameters, and solves nothing.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace trv {

class Solver {
 public:
  virtual ~Solver() = default;

  virtual void setParams(std::vector<std::string> first, std::vector<std::string> second) {
    paramsA = std::move(first);
    paramsB = std::move(second);
  }

  int id = -1;
  int code = -1;
  std::string name;
  std::vector<std::string> paramsA;
  std::vector<std::string> paramsB;
};

}  // namespace trv
