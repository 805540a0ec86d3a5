/*
 * Keeps problem reports: each is printed to standard error with a "machine:" prefix and queued
 * under a mutex until TakeProblems hands the queue over, emptied.
 */
#include "machine/diagnostics.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace machine {
namespace {

struct Problems {
  std::mutex lock;
  std::vector<std::string> pending;
};

Problems& TheProblems() {
  // Never deleted, so it outlives static destruction.
  static Problems* problems = new Problems;
  return *problems;
}

}  // namespace

void ReportProblem(const std::string& message) {
  std::fprintf(stderr, "machine: %s\n", message.c_str());
  auto& p = TheProblems();
  std::lock_guard guard(p.lock);
  p.pending.push_back(message);
}

std::vector<std::string> TakeProblems() {
  auto& p = TheProblems();
  std::lock_guard guard(p.lock);
  return std::exchange(p.pending, {});
}

}  // namespace machine
