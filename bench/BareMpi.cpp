// The least that an MPI program does: start, meet, finalise. The reference for a whole run.
#include <mpi.h>

int main() {
  MPI_Init(nullptr, nullptr);
  MPI_Barrier(MPI_COMM_WORLD);
  MPI_Finalize();
}
