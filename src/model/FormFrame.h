// What the frames of all families of weak forms share: the class name, and the banners and lines that give it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/WeakForm.h"

namespace trv {

class FormFrame : public WeakForm {
 public:
  /// Most forms are coupled to nothing.
  int linkCoupledData() override { return 1; }

 protected:
  /// `className` is a literal: the form keeps the view.
  explicit FormFrame(std::string_view className) : className(className) {}

  // The banners. `lineEnd` follows the operation's name.
  void announceBuild(std::string_view lineEnd = {}) const;
  void announceLink() const;
  void announceCompute(std::string_view lineEnd = {}) const;

  /// `problem` as a line of the build, which has two blanks after its dash. A few other operations word theirs so.
  std::string buildLine(std::string_view problem, std::string_view operation = "buildWeakFormObject") const;
  /// `problem` as a line of the computation.
  std::string computeLine(std::string_view problem) const;
  /// Likewise, naming the global field that has it.
  std::string computeLine(std::string_view problem, int fieldId) const;

  // A check prints its line when it fails.
  bool checkCount(const DataTriple& triple, std::size_t expected) const;
  bool checkReady() const;
  /// Whether the form has a group-level phenomenon.
  bool checkGroup() const;

  /// Ends a successful build.
  int keep(const DataTriple& triple);

  const std::string_view className;  ///< As the lines give it.
};

}  // namespace trv
