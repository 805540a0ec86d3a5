// The entries a class's message-map chain gave for recent lookups. The chain is fixed once
// the program runs, so a message, code and id seen before is answered without walking it
// again; every list-view call a subclassed list receives would otherwise walk every table
// of its classes to find that none handles it.
#pragma once

#include <windows.h>

#include <array>
#include <mutex>

struct AFX_MSGMAP;
struct AFX_MSGMAP_ENTRY;

namespace afx {

class MessageMapCache {
 public:
  constexpr MessageMapCache() = default;
  MessageMapCache(const MessageMapCache&) = delete;
  MessageMapCache& operator=(const MessageMapCache&) = delete;

  // What the chain starting at `map` (the map that owns this cache) has for the key: the
  // first matching entry, or null.
  const AFX_MSGMAP_ENTRY* Find(const AFX_MSGMAP* map, UINT message, UINT code, UINT id);

 private:
  struct Slot {
    UINT message = 0;
    UINT code = 0;
    UINT id = 0;
    bool filled = false;
    const AFX_MSGMAP_ENTRY* entry = nullptr;
  };
  static constexpr size_t kSlots = 64;

  // Windows made on other threads may use the same classes.
  std::mutex lock_;
  std::array<Slot, kSlots> slots_{};
};

}  // namespace afx
