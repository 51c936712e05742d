// The frame of the block algorithms: check what the description gave, then go through a fixed script of group
// tasks and printed lines. A class states its plan and overrides the steps at which it has work of its own.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "model/Algorithms.h"

namespace trv {

class TaskSequence : public blockAlgth {
 public:
  struct Task {
    std::size_t group;     ///< In `grpVec`.
    std::size_t position;  ///< In that group's list of task ids.
  };

  /// A task to run or a line to print.
  using Step = std::variant<Task, std::string_view>;

  /// What a sequence needs of one group besides its tasks, and how the failure lines speak of that group.
  struct GroupUse {
    int number = 0;                         ///< In the lines.
    std::size_t values = 0;                 ///< How many of the values required from the group are used.
    std::string_view nameInTaskLines = {};  ///< Where it is not the plan's name.
    std::string_view nameInValueLine = {};  ///< Likewise.
  };

  struct Plan {
    std::string_view name;                   ///< In the failure lines.
    std::string_view nameInFirstLines = {};  ///< Where the lines about having no groups or parameters differ.
    std::string_view banner = {};
    std::size_t exposed = 0;   ///< How many entries of `expDt` are used.
    std::size_t required = 0;  ///< How many entries of `reqDtNotGrps` are used.
    std::vector<GroupUse> groups;
    std::vector<Step> script;
  };

  /// The result of the last task, or 0 after a line. Nothing is written or run before every check has passed.
  int executeAlgth() final;

 protected:
  struct ExpectedParameter {
    int number;  ///< In the failure line.
    double value;
  };

  explicit TaskSequence(Plan plan) : plan(std::move(plan)) {}

  /// Comes before the groups are checked. False, after a line, ends the run.
  virtual bool begin() const { return true; }
  virtual void beforeTasks() const {}
  virtual void afterTasks() const {}

  /// Whether the first parameters have exactly these values.
  bool expectParameters(std::initializer_list<ExpectedParameter> expected) const;
  /// Prints the parameters with their labels, line by line; false when there is not one for each label.
  bool printParameters(std::string_view className,
                       std::initializer_list<std::initializer_list<std::string_view>> lines) const;

  /// One of the values that the plan declares for that group.
  double& groupValue(std::size_t group, std::size_t position) const;

 private:
  bool hasParameters() const;
  bool checkGroup(std::size_t index) const;
  bool checkLists() const;
  std::size_t tasksNeededOf(std::size_t group) const;
  std::string_view nameOr(std::string_view other) const { return other.empty() ? plan.name : other; }

  Plan plan;
};

}  // namespace trv
