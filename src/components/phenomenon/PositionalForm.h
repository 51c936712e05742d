// The forms that tell their data by position: binding, linking and the tests before a computation, all driven
// by a `FormDescription`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "components/phenomenon/FormDescription.h"
#include "components/phenomenon/Nodes.h"
#include "components/phenomenon/PhenForm.h"

namespace trv {

class GslVector;
class PhenParameter;

/// As it stands, a form that binds its positions and, when computed, prints its parameters.
class PositionalForm : public PhenForm {
 public:
  PositionalForm(const PositionalForm&) = delete;

  int linkCoupledData() final;

 protected:
  /// A bound field with the values of its whole global vector, for the length of one computation.
  struct Operand {
    std::string_view role;
    const GslVector& vector;
    Values values;
    std::size_t size;  ///< Of the field's own part.
    int nodalDim;      ///< 0, like `nodeCount`, unless the position records its nodes.
    std::size_t nodeCount;
  };
  using Operands = std::vector<Operand>;   ///< By field position, the form's own first.
  using Parameters = std::vector<double>;  ///< In the order in which they are printed.

  explicit PositionalForm(FormDescription description, Trace trace = Trace::full);

  bool compute() final;
  /// What follows the printing of the parameters.
  virtual bool work(const Parameters& /*parameters*/) { return true; }

  // Each prints a line when it fails.
  /// Whether every field has a global field with storage, of whatever kind.
  bool checkStorage() const;
  /// The fields, if each is an allocated vector.
  std::optional<Operands> operands() const;
  /// The nodes of a field, if they have at least `leastDim` values each.
  std::optional<Nodes> nodesOf(const Operand& operand, std::size_t leastDim) const;
  bool checkHolds(const Operand& operand, std::size_t needed) const;
  bool checkSameLength(const Operand& operand, const Operand& other) const;

  /// Of a form whose parameters have been printed.
  const PhenParameter& parameterSet(std::size_t index) const { return *sets[index].set; }
  static void listNamesAndValues(const PhenParameter& set);

 private:
  struct BoundField {
    const FieldPosition* position = nullptr;
    const VectorField* field = nullptr;
    int nodalDim = 0;
    std::size_t nodeCount = 0;
  };
  struct BoundSet {
    const SetPositions* positions = nullptr;
    std::size_t first = 0;  ///< Its first data position.
    const Phenomenon* owner = nullptr;
    const PhenParameter* set = nullptr;
  };
  struct Stage;

  bool bind(const DataTriple& triple) final;
  void addSlots(const Positions& positions, std::size_t first);
  std::size_t positionCount() const;
  bool bindStage(const Stage& stage);
  bool bindField(const Stage& stage, std::size_t position, BoundField& bound) const;
  bool bindSet(const Stage& stage, BoundSet& bound) const;
  std::string unknownNameLine(const Stage& stage, std::size_t position) const;
  std::optional<Parameters> printParameters() const;
  std::string_view nameOr(std::string_view oddName) const { return oddName.empty() ? className : oddName; }

  const FormDescription description;
  std::vector<BoundField> fields;
  std::vector<BoundSet> sets;
};

}  // namespace trv
