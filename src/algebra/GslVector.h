// The storage of vectors and of matrices' values: a GSL vector in an owning handle.
#pragma once

#include <gsl/gsl_vector_double.h>

#include <cstdint>
#include <memory>
#include <span>

namespace trv {

/// Names the back end of the matrices and of `BlasOperator`. It is the only one.
struct GSL;

/// Like a `std::unique_ptr`, a handle is null until it is given a vector. A vector may have no entries.
class GslVector {
 public:
  /// A vector of `length` entries equal to `value`; null, without a line, when there is no room for it.
  static GslVector filled(std::uint64_t length, double value);
  /// A vector that holds `values`; null, without a line, when there is no room for it.
  static GslVector copyOf(std::span<const double> values);

  explicit operator bool() const { return vector != nullptr; }

  // A null handle has no entries.
  std::uint64_t size() const { return vector ? vector->size : 0; }
  std::span<double> values() { return {vector ? vector->data : nullptr, size()}; }
  std::span<const double> values() const { return {vector ? vector->data : nullptr, size()}; }

  const gsl_vector* get() const { return vector.get(); }

 private:
  struct Release {
    void operator()(gsl_vector* released) const { gsl_vector_free(released); }
  };

  static GslVector uninitialised(std::uint64_t length);

  std::unique_ptr<gsl_vector, Release> vector;
};

}  // namespace trv
