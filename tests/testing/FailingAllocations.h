// Runs a process of a case with allocations that fail, through the preload library of tests/testing. A test
// program that includes this is built with `simcase_failing_allocations_test`.
#pragma once

#include <string>

#include "support/Print.h"

/// A wrapper (`RunOptions::wrapped`) that starts a process whose allocations fail from the `at`th on, or at the
/// `at`th alone when `once`, counted from its opening of the simulator description, which comes after MPI has
/// started. Allocations inside MPI never fail. With a `report` path, the process writes its count there. With a
/// symbol prefix `within`, only the allocations made through the program's functions of that prefix count.
inline std::string failingAllocations(long at, bool once, const std::string& report = "",
                                      const std::string& within = "") {
  return trv::concat("env LD_PRELOAD=" FAILING_ALLOCATIONS " FAIL_AFTER_OPEN=Simulator.xml FAIL_AT=", at,
                     once ? " FAIL_ONCE=1" : "", report.empty() ? "" : " FAIL_REPORT=" + report,
                     within.empty() ? "" : " FAIL_WITHIN=" + within);
}

/// The environment, for `env` or a shell's `export`, of a process whose allocations fail from the first that the
/// preload library counts on, as its `options` (`NAME=VALUE ...`) say.
inline std::string failingEnvironment(const std::string& options) {
  return "LD_PRELOAD=" FAILING_ALLOCATIONS " FAIL_AT=1 " + options;
}
