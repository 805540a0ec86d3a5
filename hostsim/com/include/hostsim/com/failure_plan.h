// Failures that tests ask of the host: a chosen operation refuses a chosen call of it with a
// chosen result code and description, as a real host refuses an operation it cannot do.
// The call is written to the call log and marked failed like any other failure, and its
// error information names the interface as the source. Each planned failure happens once.
#pragma once

#include <winerror.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hostsim::com {

struct PlannedFailure {
  std::string operation;  // "HostShape.Fillet": interface and operation as the call log has them
  int skip = 0;           // calls of the operation that still succeed before the failing one
  HRESULT code = E_FAIL;
  std::string description = "The host refused the operation";
};

class FailurePlan {
 public:
  void Add(PlannedFailure failure);
  // The failure due at this call of `operation`, taken off the plan; none when no failure
  // of it is due yet (each planned one then counts the call against its skip).
  std::optional<PlannedFailure> Take(std::string_view operation);
  bool Empty() const { return planned_.empty(); }

 private:
  std::vector<PlannedFailure> planned_;
};

}  // namespace hostsim::com
