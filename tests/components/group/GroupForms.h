// Group forms made by their factory codes.
#pragma once

#include "builders/componentFactory.h"
#include "components/group/TestGroup.h"
#include "support/Print.h"

namespace trv {

class GroupForms : public TestGroup {
 protected:
  /// Literal ids, whose roles are r0, r1 and so on.
  static DataTriple ids(const std::vector<int>& fields) {
    DataTriple triple;
    for (const int id : fields) triple.push_back({concat("r", triple.size()), concat(id)});
    return triple;
  }

  static DataTriple dotRoles(int vector1, int vector2, int target) {
    return {{"target", concat(target)}, {"vector2", concat(vector2)}, {"vector1", concat(vector1)}};
  }

  static std::unique_ptr<WeakForm> make(int code) { return componentFactory::getInstance().buildGphenWF(0, code); }

  int run(int code, const DataTriple& triple) { return build(make(code), triple)->computeWF(); }

  std::string lastLine() {
    const Lines lines = output.takeLines();
    return lines.empty() ? "" : lines.back();
  }
};

}  // namespace trv
