// The frame of the group-level forms that take their data by name, in any order, and look their fields up by
// id each time they compute. The factory has no code for them: a host makes and links them itself.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "model/FormFrame.h"
#include "model/gVectorField.h"

namespace trv {

class NamedDataForm : public FormFrame {
 public:
  NamedDataForm(const NamedDataForm&) = delete;
  NamedDataForm& operator=(const NamedDataForm&) = delete;

  /// Needs as many entries as the form has names. A later entry overwrites an earlier one of its name.
  int buildWeakFormObject(const DataTriple& triple) override;
  int setSimulationData(const DataTriple& triple) override;

 protected:
  /// No form takes simulation data; some leave it to the base, which prints a line.
  enum class SimulationData { ignored, leftToBase };
  enum class Notation { integer, real };

  explicit NamedDataForm(std::string_view className, SimulationData simulationData = SimulationData::ignored)
      : FormFrame(className), simulationData(simulationData) {}

  // A constructor declares each name, a literal, with the member that its entry sets.

  /// The id of a field. A literal in real notation is truncated toward zero.
  void acceptId(std::string_view name, int& id, Notation notation = Notation::integer);
  void accept(std::string_view name, int& value) { names.push_back({name, &value}); }
  void accept(std::string_view name, double& value) { names.push_back({name, &value, Notation::real}); }

  /// Whether the form is ready and none of its ids is negative.
  bool checkData() const;
  /// `checkData`, and whether the form has a group-level phenomenon.
  bool beginCompute() const { return checkData() && checkGroup(); }

  // The field `id` of the group; null after a line when there is none of that kind.
  gVectorField_Scalar* scalarField(int id) const;
  gVectorField_Vector* vectorField(int id) const;
  gVectorField_sMatrix* matrixField(int id) const;

 private:
  struct Name {
    std::string_view text;
    std::variant<int*, double*> member;
    Notation notation = Notation::integer;
  };

  bool read(const DataEntry& entry, const Name& name) const;
  template <class Field>
  Field* fieldOf(int id, std::string_view kind) const;

  SimulationData simulationData;
  std::vector<Name> names;
  std::vector<const int*> ids;
};

}  // namespace trv
