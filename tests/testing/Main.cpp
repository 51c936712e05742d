// The entry of every test program: GoogleTest between the start and the end of MPI.
#include <gmock/gmock.h>
#include <mpi.h>

int main(int argc, char** argv) {
  MPI::Init();
  MPI::COMM_WORLD.Set_errhandler(MPI::ERRORS_THROW_EXCEPTIONS);
  testing::InitGoogleMock(&argc, argv);
  const int failed = RUN_ALL_TESTS();
  MPI::Finalize();
  // A filter that matches nothing is a mistake, not a pass.
  return failed || testing::UnitTest::GetInstance()->test_to_run_count() == 0;
}
