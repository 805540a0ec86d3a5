// For fuzz targets that use the registry: declared first in an input, so that it ends last,
// it leaves the registry holding the same empty hives after every input. The registry keeps
// the last hives it read; an input that left its own there would end holding more memory than
// it found, and libFuzzer searches for leaks after every such input, a few inputs a second.
#pragma once

#include "machine/scoped_prefix.h"
#include "winreg.h"

namespace machine {

class SettledRegistry {
 public:
  SettledRegistry() { Idle(); }
  ~SettledRegistry() {
    // The inputs' machines are gone and the idle one is current again: read its hives.
    for (HKEY hive : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
      HKEY key = nullptr;
      if (RegOpenKeyExW(hive, u"Software", 0, KEY_READ, &key) == ERROR_SUCCESS) RegCloseKey(key);
    }
  }
  SettledRegistry(const SettledRegistry&) = delete;
  SettledRegistry& operator=(const SettledRegistry&) = delete;

 private:
  // The machine current between inputs, made before the first one's.
  static const ScopedPrefix& Idle() {
    static const ScopedPrefix idle;
    return idle;
  }
};

}  // namespace machine
