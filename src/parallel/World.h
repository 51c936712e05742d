// This process among all that the launcher started.
#pragma once

namespace trv {

int worldRank();
int worldSize();

/// Whether every process succeeded. All of them must ask.
bool allSucceeded(bool succeededHere);

}  // namespace trv
