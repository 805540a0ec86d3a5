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

// How a planned failure shows. A host error is the failing result a host returns. Anything
// else that can go wrong on the plug-in's side of a call (it runs out of memory, a library
// throws) reaches the plug-in as a C++ exception instead: the call leaves as
// std::runtime_error with the description before it reaches the host, so it is neither logged
// nor changes anything.
enum class FailureKind { HostError, Exception };

struct PlannedFailure {
  // The start of the logged call: "HostShape.Fillet" fails any call of that operation,
  // "HostDocument.SetUnit(5" only the calls whose arguments begin so.
  std::string call;
  int skip = 0;  // matching calls that still succeed before the failing one
  HRESULT code = E_FAIL;
  std::string description = "The host refused the operation";
  FailureKind kind = FailureKind::HostError;
};

class FailurePlan {
 public:
  void Add(PlannedFailure failure);
  // The failure due at `call` (as the call log writes it), taken off the plan; none when no
  // failure of it is due yet (each matching one then counts the call against its skip). A due
  // failure of the kind Exception is thrown from here.
  std::optional<PlannedFailure> Take(std::string_view call);
  bool Empty() const { return planned_.empty(); }

 private:
  std::vector<PlannedFailure> planned_;
};

}  // namespace hostsim::com
