// This process among all that the launcher started.
#pragma once

#include <optional>

namespace trv {

int worldRank();
int worldSize();

/// Whether every process succeeded. All of them must ask.
bool allSucceeded(bool succeededHere);

/// The lowest world rank on which something failed; nothing when it succeeded everywhere. All must ask.
std::optional<int> firstFailure(bool succeededHere);

}  // namespace trv
