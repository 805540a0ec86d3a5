// Starting the probe program as a second process in the kernel's tests.
#pragma once

#include <string>
#include <vector>

#include "machine/child_process.h"

namespace kernel_test {

// Runs the probe program to its end and gives its exit code.
inline int RunProbe(const std::vector<std::string>& arguments) {
  return machine::RunToExit(KERNEL_PROBE, arguments);
}

}  // namespace kernel_test
