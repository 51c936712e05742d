#include "algebra/GslVector.h"

#include <gsl/gsl_errno.h>

#include <algorithm>
#include <limits>

#include "support/Memory.h"

namespace trv {

GslVector GslVector::uninitialised(std::uint64_t length) {
  constexpr std::uint64_t longest = std::numeric_limits<int>::max();  // BLAS counts entries in an int
  GslVector handle;
  if (length > longest || !fitsInMemory(static_cast<double>(length) * sizeof(double))) return handle;

  // GSL's own handler aborts when an allocation fails, and some of its releases refuse a length of 0.
  gsl_error_handler_t* const handler = gsl_set_error_handler_off();
  handle.vector.reset(gsl_vector_alloc(std::max<std::uint64_t>(length, 1)));
  gsl_set_error_handler(handler);
  if (handle) handle.vector->size = length;
  return handle;
}

GslVector GslVector::filled(std::uint64_t length, double value) {
  GslVector handle = uninitialised(length);
  std::ranges::fill(handle.values(), value);
  return handle;
}

GslVector GslVector::copyOf(std::span<const double> values) {
  GslVector handle = uninitialised(values.size());
  if (handle) std::ranges::copy(values, handle.values().begin());
  return handle;
}

}  // namespace trv
