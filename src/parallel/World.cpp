/*
 * Tells a process its world rank and the size of the run, and lets all processes agree on failures
 * by taking a minimum.
 */
#include "parallel/World.h"

#include <mpi.h>

namespace trv {

int worldRank() { return MPI::COMM_WORLD.Get_rank(); }

int worldSize() { return MPI::COMM_WORLD.Get_size(); }

bool allSucceeded(bool succeededHere) {
  int succeeded = succeededHere;
  MPI::COMM_WORLD.Allreduce(MPI::IN_PLACE, &succeeded, 1, MPI::INT, MPI::MIN);
  return succeeded;
}

std::optional<int> firstFailure(bool succeededHere) {
  const int size = worldSize();
  // The size, which is above every rank, stands for success: if ranks 1 and 3 of 4 fail, the
  // minimum of 4, 1, 4 and 3 is 1.
  int rank = succeededHere ? size : worldRank();
  MPI::COMM_WORLD.Allreduce(MPI::IN_PLACE, &rank, 1, MPI::INT, MPI::MIN);
  return rank < size ? std::optional(rank) : std::nullopt;
}

}  // namespace trv
