// The two hives of the machine, each kept in a file of the prefix (system.reg for
// HKEY_LOCAL_MACHINE, user.reg for HKEY_CURRENT_USER). A hive is read again when its file
// changed (another process wrote it, or the prefix moved) and written after each change.
#pragma once

#include <mutex>

#include "registry_key.h"

namespace kernel {

enum class Hive { LocalMachine, CurrentUser };

class RegistryStore {
 public:
  static RegistryStore& Instance();

  // Every use of a hive holds this lock.
  std::unique_lock<std::mutex> Lock() { return std::unique_lock(lock_); }
  // The hive's root, read from its file when needed. Call with the lock held.
  RegistryKey& Root(Hive hive);
  // Writes the hive to its file; false when it cannot. Call with the lock held.
  bool Save(Hive hive);

 private:
  RegistryStore() = default;
  struct State;
  State& StateOf(Hive hive);

  std::mutex lock_;
};

}  // namespace kernel
