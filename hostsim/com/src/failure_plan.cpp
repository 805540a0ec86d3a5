/*
 * Holds a list of planned failures and hands out at most one per call that matches it. A plan
 * whose text has no "(" matches only that operation name followed by an argument list; a plan that
 * has one matches any call starting with it. Matching plans that still have skips count down on
 * each call, and a due plan of kind Exception is thrown as std::runtime_error instead of being
 * returned.
 */
#include "hostsim/com/failure_plan.h"

#include <stdexcept>

namespace hostsim::com {

namespace {

// A plan naming only the operation stops at its end, so "HostShape.Fill" does not match
// "HostShape.Fillet(...)".
bool Matches(std::string_view call, std::string_view planned) {
  // A bare call with no "(" after the name, such as "HostShape.Fill", never matches a plan without
  // "(", because the size test below needs a following character.
  if (!call.starts_with(planned)) return false;
  return planned.find('(') != std::string_view::npos ||
         (call.size() > planned.size() && call[planned.size()] == '(');
}

}  // namespace

void FailurePlan::Add(PlannedFailure failure) {
  planned_.push_back(std::move(failure));
}

std::optional<PlannedFailure> FailurePlan::Take(std::string_view call) {
  std::optional<PlannedFailure> due;
  // Every plan is visited. For two matching plans A (skip 1) and B (skip 0), B is returned and
  // removed while A drops to 0, so the next matching call takes A.
  for (auto it = planned_.begin(); it != planned_.end();) {
    if (!Matches(call, it->call)) {
      ++it;
    } else if (it->skip == 0 && !due) {
      due = std::move(*it);
      it = planned_.erase(it);
    } else {
      if (it->skip > 0) --it->skip;
      ++it;
    }
  }
  // The plan has already been removed from the list when it is thrown, so it fires only once.
  if (due && due->kind == FailureKind::Exception) throw std::runtime_error(due->description);
  return due;
}

}  // namespace hostsim::com
