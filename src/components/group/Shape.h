// What allocating a field and printing it both ask of its kind and size.
#pragma once

#include <string_view>

#include "model/gVectorField.h"

namespace trv {

/// Whether a sized field is a scalar, a vector or a sparse matrix with at least one place; if not, says so in
/// the name of `className`.
bool checkShape(const gVectorField& field, std::string_view className);

}  // namespace trv
