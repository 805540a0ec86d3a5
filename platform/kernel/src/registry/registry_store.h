// The two hives of the machine, each kept in a file of the prefix (system.reg for
// HKEY_LOCAL_MACHINE, user.reg for HKEY_CURRENT_USER) and shared by every process of the
// prefix. Each registry call is one transaction on a hive: it holds the hive's lock file
// (shared to read, exclusive to change), sees the hive as its file has it, and a change is
// written to a temporary file of its own that replaces the hive in one rename.
#pragma once

#include <mutex>

#include "registry_key.h"

namespace kernel {

enum class Hive { LocalMachine, CurrentUser };

class RegistryStore {
 public:
  static RegistryStore& Instance();

  class Transaction {
   public:
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction();

    // The hive's root as its file holds it now.
    RegistryKey& Root() { return *root_; }
    // Writes the changed hive. False when it cannot; the change is then dropped, and the
    // file stays as it was.
    bool Commit();

   private:
    friend class RegistryStore;
    Transaction(std::unique_lock<std::mutex> lock, Hive hive, bool forChange, int lockFd,
                RegistryKey* root);

    std::unique_lock<std::mutex> lock_;
    Hive hive_;
    bool pending_;  // a change that is not written yet
    int lockFd_;
    RegistryKey* root_;
  };

  // This process's lock, which also guards its table of open keys.
  std::unique_lock<std::mutex> Lock() { return std::unique_lock(lock_); }
  // Starts a transaction on the hive, holding `lock` from Lock() throughout: `forChange` for
  // one that may change the hive.
  static Transaction Begin(std::unique_lock<std::mutex> lock, Hive hive, bool forChange);

 private:
  RegistryStore() = default;
  struct State;
  static State& StateOf(Hive hive);
  static RegistryKey& Load(Hive hive, int lockFd);
  static bool Save(Hive hive, int lockFd);

  std::mutex lock_;
};

}  // namespace kernel
