// The two forms of a sparse matrix: the assembly form, which takes entries one at a time in any order, and
// the compressed rows made from it for arithmetic. Rows and columns count from 0. An operation that fails
// prints a line, gives 0 and changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "algebra/GslVector.h"

namespace trv {

/// Rows, columns.
using SizePair = std::array<std::uint64_t, 2>;

template <class Backend>
class sparseMatrix_S;
template <class Backend>
class sparseMatrix;

/// The assembly form. Entries take the slots in the order they come; each row links its own by ascending column.
template <>
class sparseMatrix_S<GSL> {
 public:
  /// Discards what is stored and makes room for `capacity` entries.
  int allocateMatrix(const std::optional<SizePair>& size, std::uint64_t capacity);

  /// Stores `value` at a new place, or overwrites what the place holds. `flag` must be 0.
  int storeEntry(std::uint64_t row, std::uint64_t column, double value, int flag);

  bool isAllocated() const { return static_cast<bool>(arrays.values); }
  /// 0 by 0 until allocated.
  const SizePair& size() const { return arrays.size; }
  std::uint64_t capacity() const { return arrays.values.size(); }
  std::uint64_t nEntries() const { return arrays.nEntries; }
  /// Whether the place has a slot already, so that storing there takes none of the capacity.
  bool stores(std::uint64_t row, std::uint64_t column) const;

  /// One value a slot, used or not.
  std::span<double> values() { return arrays.values.values(); }
  std::span<const double> values() const { return arrays.values.values(); }

  /// Calls `visit(column, value)` for the entries of `row`, which must exist, by ascending column.
  template <class Visit>
  void forEachInRow(std::uint64_t row, Visit&& visit) const {
    const auto slotValues = values();
    for (Slot slot = arrays.rowFirst[row]; slot != none; slot = arrays.nextInRow[slot]) {
      visit(arrays.colIdx[slot], slotValues[slot]);
    }
  }

 private:
  using Slot = std::int64_t;
  static constexpr Slot none = -1;

  /// Where a column stands, or would stand, in a row's list.
  struct Place {
    Slot previous;  ///< The last entry to the left of the column.
    Slot current;   ///< The entry after that one.
    bool stored;    ///< Whether `current` is in the column.
  };
  Place find(std::uint64_t row, std::uint64_t column) const;

  struct Arrays {
    std::vector<Slot> rowFirst;
    std::vector<Slot> rowLast;
    std::vector<Slot> nextInRow;
    std::vector<std::uint64_t> colIdx;
    GslVector values;
    SizePair size{};
    std::uint64_t nEntries = 0;
  };
  Arrays arrays;
};

/// The compressed-row form. `storeDynMat` sets its pattern; afterwards only its values change.
template <>
class sparseMatrix<GSL> {
 public:
  sparseMatrix() = default;
  sparseMatrix(const sparseMatrix&) = delete;
  sparseMatrix& operator=(const sparseMatrix&) = delete;

  /// Shares the arrays of `other`, until either matrix is allocated anew. The last to hold them releases them.
  void operator=(sparseMatrix* other);

  /// Makes room for `capacity` entries. The matrix stores none, and reads as zero, until it is filled.
  int allocateMatrix(const std::optional<SizePair>& size, std::uint64_t capacity);
  /// Fills the matrix: it takes the size and the entries of `assembly`, with no room to spare.
  int storeDynMat(const sparseMatrix_S<GSL>* assembly);
  /// Becomes a copy of `source`, with arrays of its own.
  int copyFrom(const sparseMatrix& source);

  /// 0.0 where nothing is stored.
  double operator()(std::uint64_t row, std::uint64_t column) const;
  /// Overwrites a stored entry; gives 0, without a line, where nothing is stored.
  int SetMatrix(std::uint64_t row, std::uint64_t column, double value);

  // The products. A result may be its own operand, and its entries beyond those computed stay as they are.

  /// y = A x
  int matrixVectorMult_(const GslVector& x, GslVector& y) const;
  /// Gathers from `x`, for each stored entry, the factor that it meets in A x.
  int storeMultVect(const GslVector& x, GslVector& gathered) const;
  /// y = A x, from the factors that `storeMultVect` gathered.
  int matrixVectorMult(const GslVector& gathered, GslVector& y) const;
  /// The values of `target`, which should have the same pattern, become `factor` times this matrix's.
  int matrixScalarMult(sparseMatrix* target, double factor) const;
  /// A placeholder: prints its name.
  int matrixMvaxpy(const sparseMatrix*, const sparseMatrix*, const sparseMatrix*, double, double) const;

  /// Prints every place, stored or not, one row a line.
  int displayMat() const;

  bool isAllocated() const { return static_cast<bool>(arrays->values); }
  /// Whether the row starts have been set.
  bool isFilled() const { return isAllocated() && arrays->rowStart.front() == 0; }
  /// 0 by 0 until allocated.
  const SizePair& size() const { return arrays->size; }
  /// Whether `matrixVectorMult_` accepts these vectors: `x` reaches the last stored column, `y` the last row.
  bool canMultiply(const GslVector& x, const GslVector& y) const;

  /// Row i holds the entries from `rowStart()[i]` up to `rowStart()[i + 1]`, by ascending column. In a matrix
  /// that is not filled, every start and every column has all its bits set.
  std::span<const std::uint64_t> rowStart() const { return arrays->rowStart; }
  std::span<const std::uint64_t> colIdx() const { return arrays->colIdx; }
  std::span<double> values() { return arrays->values.values(); }
  std::span<const double> values() const { return arrays->values.values(); }

 private:
  /// The index of the entry at a place inside the matrix.
  std::optional<std::uint64_t> find(std::uint64_t row, std::uint64_t column) const;

  struct Arrays {
    std::vector<std::uint64_t> rowStart;
    std::vector<std::uint64_t> colIdx;
    GslVector values;
    SizePair size{};
    std::uint64_t columnsReached = 0;  ///< One past the last column that holds an entry.
  };
  std::shared_ptr<Arrays> arrays = std::make_shared<Arrays>();  ///< Never null.
};

}  // namespace trv
