// The frame of the weak forms that work on a group's global fields as wholes.
#pragma once

#include <string_view>
#include <vector>

#include "model/FormFrame.h"
#include "model/gVectorField.h"

namespace trv {

/// On its own, a form that takes any data and only prints its banners.
class GroupForm : public FormFrame {
 public:
  int buildWeakFormObject(const DataTriple& triple) override;
  int computeWF() override;
  int setSimulationData(const DataTriple&) override { return 1; }

 protected:
  /// How a position is traced: when found, before it is known to be, or likewise but without its role.
  enum class Trace { whenFound, always, idOnly };

  using FormFrame::FormFrame;

  /// The banner, and the number of positions.
  void beginBuild(const DataTriple& triple) const;
  /// Null, without a line, when the group has no such field.
  gVectorField* findField(int id) const;
  /// Why a form refuses an `entry` that names the global field `id`, which its group does not have.
  std::string noSuchField(int id, const DataEntry& entry) const;
  /// The field that `entry` names, traced under `label`; null after a line.
  gVectorField* bindField(const DataEntry& entry, std::string_view label, Trace trace = Trace::whenFound) const;

  /// The banner; then whether the form is ready and its group has fields.
  bool beginCompute() const;

  // A check prints its line when it fails.
  bool checkKind(const gVectorField& field, gVectorField::Kind kind) const;
  /// Whether `field` is of this kind and has been allocated.
  bool checkStorage(const gVectorField& field, gVectorField::Kind kind) const;
};

/// A form with one field for each data position. All are checked before the operation touches any.
class FieldForm : public GroupForm {
 public:
  int buildWeakFormObject(const DataTriple& triple) override;
  int computeWF() override;

 protected:
  struct Position {
    std::string_view label;
    gVectorField::Kind kind = gVectorField::vectorKind;
    Trace trace = Trace::whenFound;
    bool needsStorage = true;
  };

  FieldForm(std::string_view className, std::vector<Position> positions);

  /// Binds a field for each position; `triple` has at least as many.
  int bindPositions(const DataTriple& triple);
  /// Runs on fields that are sized and are what their positions ask for.
  virtual int operate() = 0;

  GslVector& vectorAt(std::size_t position) const;
  gVectorField_sMatrix& matrixAt(std::size_t position) const;
  /// The entries, or the rows, that the field was sized for.
  std::uint64_t sizeAt(std::size_t position) const { return (*gs[position]->size)[0]; }

  std::vector<gVectorField*> gs;  ///< By position; the group-level phenomenon's. Null until bound.

 private:
  std::vector<Position> positions;
};

/// Whether `vctrAdd` would accept these allocated vectors; if not, the operator has said why. A form asks
/// before it scales an operand.
bool checkAddable(GslVector& sum, const GslVector& a, const GslVector& b);

}  // namespace trv
