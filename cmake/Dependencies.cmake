# The outside libraries. Our libraries see only the headers of MPICH and GSL (mpi_headers, gsl_headers);
# each executable then picks the code: numerics_shared, or numerics_static where the archives exist.

find_package(XercesC REQUIRED)
find_package(Threads REQUIRED)

# MPICH by its own names: FindMPI takes whichever MPI is the system's default, and the object bindings
# that we use are not in all of them.
find_path(MPICH_INCLUDE_DIR mpicxx.h PATH_SUFFIXES mpich REQUIRED)
find_program(MPIEXEC NAMES mpiexec.mpich mpiexec REQUIRED)
find_path(GSL_INCLUDE_DIR gsl/gsl_vector.h REQUIRED)

add_library(mpi_headers INTERFACE)
target_include_directories(mpi_headers SYSTEM INTERFACE ${MPICH_INCLUDE_DIR})
add_library(gsl_headers INTERFACE)
target_include_directories(gsl_headers SYSTEM INTERFACE ${GSL_INCLUDE_DIR})

foreach(name mpichcxx mpich gsl gslcblas)
  find_library(${name}_SHARED ${name} REQUIRED)
  find_library(${name}_STATIC lib${name}.a)
  list(APPEND sharedLibraries ${${name}_SHARED})
  list(APPEND staticLibraries ${${name}_STATIC})
endforeach()
foreach(name hwloc ucp ucs) # what MPICH's archive leaves undefined
  find_library(${name}_SHARED ${name})
  list(APPEND staticLibraries ${${name}_SHARED})
endforeach()
if(staticLibraries MATCHES NOTFOUND)
  message(STATUS "No archives of MPICH and GSL: simcase links their shared libraries")
  set(staticLibraries ${sharedLibraries})
endif()

add_library(numerics_shared INTERFACE)
target_link_libraries(numerics_shared INTERFACE ${sharedLibraries})
add_library(numerics_static INTERFACE)
target_link_libraries(numerics_static INTERFACE ${staticLibraries} Threads::Threads)
