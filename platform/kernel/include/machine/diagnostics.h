// Problems the kernel met in data it does not own (a damaged registry file, ...). Each is
// written to standard error when it happens and kept here for tests and tools to read.
#pragma once

#include <string>
#include <vector>

namespace machine {

void ReportProblem(const std::string& message);
// The problems reported since the last call, oldest first.
std::vector<std::string> TakeProblems();

}  // namespace machine
