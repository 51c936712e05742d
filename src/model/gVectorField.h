// The global fields of a group. Each gathers the fields of several phenomena, its owners, into one storage:
// an array of scalars, a vector or a sparse matrix.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "algebra/GslVector.h"
#include "algebra/SparseMatrix.h"
#include "model/VectorField.h"

namespace trv {

class Phenomenon;

class gVectorField {
 public:
  /// The values of `stateType[0]`.
  enum Kind { scalarKind = 0, vectorKind = 1, matrixKind = 2 };
  /// The value of `stateType[1]` for the one kind of matrix.
  static constexpr int sparseSubType = 1;

  /// The fields that lie one after another along a vector, or along the rows or the columns of a matrix.
  struct Side {
    void add(Phenomenon& phenomenon, VectorField& field);
    const int* indexOf(const Phenomenon& phenomenon, const VectorField& field) const;

    std::vector<Phenomenon*> phens;
    std::vector<VectorField*> vfs;
    std::vector<std::uint64_t> phenPos{0};       ///< Where each field starts, and then the total.
    std::map<std::pair<int, int>, int> phenInd;  ///< (Phenomenon id, field id) to its first index in the lists.
  };

  gVectorField() = default;
  gVectorField(const gVectorField&) = delete;
  gVectorField& operator=(const gVectorField&) = delete;
  virtual ~gVectorField() = default;

  virtual int getStateSubType() const { return -1; }
  /// Whether the field has been given storage, however little.
  virtual bool isAllocated() const { return false; }

  /// Appends an owner, whose field learns where its values are.
  void addOwner(Phenomenon& phenomenon, VectorField& field);
  /// Appends a field that gives a matrix columns.
  void addCoupled(Phenomenon& phenomenon, VectorField& field) { coupled.add(phenomenon, field); }
  const Side& getOwners() const { return owners; }
  const Side& getCoupled() const { return coupled; }

  /// Sizes every field anew, lays the fields out and sets `size`.
  int setAllPhenPos();

  // `who` is "OWNERS" or "COUPLED".

  /// Sizes one field anew and moves those after it.
  int setPhenPos(const Phenomenon& phenomenon, VectorField& field, std::string_view who);
  std::uint64_t getPosition(const Phenomenon& phenomenon, const VectorField& field, std::string_view who) const;
  int getIndPosition(const Phenomenon& phenomenon, const VectorField& field, std::string_view who) const;

  int id = -1;
  std::array<int, 2> stateType{-1, -1};
  std::optional<SizePair> size;  ///< The owners' total and, for a matrix, the coupled total. Absent until sized.

 private:
  int sizeSide(const Side& side, std::string_view who);
  const Side* sideOf(std::string_view who) const;
  const int* findIndex(const Phenomenon& phenomenon, const VectorField& field, std::string_view who,
                       std::string_view operation) const;

  Side owners;
  Side coupled;
};

/// All owners share the values, from index 0.
class gVectorField_Scalar final : public gVectorField {
 public:
  gVectorField_Scalar() { stateType = {scalarKind, 0}; }
  int getStateSubType() const override { return 0; }

  /// Replaces the values by `count` zeros; false, without a line, when there is no room for them.
  bool allocate(std::uint64_t count);
  /// Replaces the values by the caller's, which the caller keeps alive.
  void borrow(std::span<double> values);

  bool isAllocated() const override { return static_cast<bool>(owned) || !current.empty(); }
  /// Empty until allocated.
  std::span<double> sclr() const { return current; }
  int sclrSize() const { return static_cast<int>(current.size()); }

 private:
  GslVector owned;
  std::span<double> current;
};

class gVectorField_Vector final : public gVectorField {
 public:
  gVectorField_Vector() { stateType = {vectorKind, 0}; }
  int getStateSubType() const override { return 0; }
  bool isAllocated() const override { return static_cast<bool>(vctr); }

  GslVector vctr;  ///< Null until allocated.
};

class gVectorField_sMatrix final : public gVectorField {
 public:
  gVectorField_sMatrix() { stateType = {matrixKind, sparseSubType}; }
  int getStateSubType() const override { return sparseSubType; }
  bool isAllocated() const override { return smtrx && smtrx->isAllocated() && smtrx_S; }

  /// Replaces both forms by empty ones of the field's size with room for so many entries, every slot of the
  /// assembly form holding `value`. Keeps the old ones, after a line, when it cannot.
  int allocate(std::uint64_t compressedCapacity, std::uint64_t assemblyCapacity, double value);

  // Null until allocated.
  std::unique_ptr<sparseMatrix<GSL>> smtrx;
  std::unique_ptr<sparseMatrix_S<GSL>> smtrx_S;
};

/// The room for `perLine` entries in each of `lines` rows or columns; the largest count where it would wrap round.
std::uint64_t capacityFor(std::uint64_t perLine, std::uint64_t lines);

}  // namespace trv
