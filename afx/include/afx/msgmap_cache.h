// The entries a class's message-map chain gave for the keys it was asked for. The chain is
// fixed once the program runs, so a message, code and id seen before is answered without
// walking it again; every list-view call a subclassed list receives would otherwise walk
// every table of its classes to find that none handles it.
#pragma once

#include <windows.h>

#include <array>
#include <atomic>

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
  enum State { Empty, Filling, Filled };
  // Written once, by the first lookup that finds it empty, and read without a lock from
  // then on (windows of other threads may use the same classes): a slot never changes its
  // key or entry, so no reader can see one half written.
  struct Slot {
    std::atomic<int> state{Empty};
    UINT message = 0;
    UINT code = 0;
    UINT id = 0;
    const AFX_MSGMAP_ENTRY* entry = nullptr;
  };
  static constexpr size_t kSlots = 64;
  // Slots tried for a key, from the one its hash names; a key finding them all taken by
  // others is looked up in the tables each time.
  static constexpr size_t kProbes = 4;

  std::array<Slot, kSlots> slots_{};
};

}  // namespace afx
