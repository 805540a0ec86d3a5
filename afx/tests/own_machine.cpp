// Every test of the framework runs on a machine of the test program's own: the framework asks
// the kernel for module names and paths even in tests that make no file, and without a
// machine named the kernel would make the default one in the home folder.
#include <gtest/gtest.h>

#include <optional>

#include "machine/scoped_prefix.h"

namespace {

class OwnMachine : public testing::Environment {
 public:
  void SetUp() override { prefix_.emplace(); }
  void TearDown() override { prefix_.reset(); }

 private:
  std::optional<machine::ScopedPrefix> prefix_;
};

[[maybe_unused]] testing::Environment* const kOwnMachine =
    testing::AddGlobalTestEnvironment(new OwnMachine);

}  // namespace
