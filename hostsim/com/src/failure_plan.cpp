#include "hostsim/com/failure_plan.h"

namespace hostsim::com {

void FailurePlan::Add(PlannedFailure failure) {
  planned_.push_back(std::move(failure));
}

std::optional<PlannedFailure> FailurePlan::Take(std::string_view operation) {
  std::optional<PlannedFailure> due;
  for (auto it = planned_.begin(); it != planned_.end();) {
    if (it->operation != operation) {
      ++it;
    } else if (it->skip == 0 && !due) {
      due = std::move(*it);
      it = planned_.erase(it);
    } else {
      if (it->skip > 0) --it->skip;
      ++it;
    }
  }
  return due;
}

}  // namespace hostsim::com
