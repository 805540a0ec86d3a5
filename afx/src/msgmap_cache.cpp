/*
 * Caches message-map lookups in a fixed table of slots, probed linearly from a hash of message,
 * code and ID. This code only moves a slot from Empty through Filling to Filled, so a Filled slot
 * is read without a lock once its state has been loaded with acquire order.
 */
#include "afx/msgmap_cache.h"

#include "afx/msgmap.h"

namespace afx {

const AFX_MSGMAP_ENTRY* MessageMapCache::Find(const AFX_MSGMAP* map, UINT message, UINT code,
                                              UINT id) {
  // Mixes the three keys into one hash; its high 16 bits choose the first slot to probe.
  const UINT mixed = message * 0x9E3779B1u ^ code * 0x85EBCA6Bu ^ id * 0xC2B2AE35u;
  const size_t first = (mixed >> 16) % kSlots;
  for (size_t probe = 0; probe < kProbes; ++probe) {
    Slot& slot = slots_[(first + probe) % kSlots];
    int state = slot.state.load(std::memory_order_acquire);
    if (state == Filled) {
      if (slot.message == message && slot.code == code && slot.id == id) return slot.entry;
      // A slot filled for another key: the next slot is tried.
      continue;
    }
    const AFX_MSGMAP_ENTRY* entry = WalkMessageMaps(map, message, code, id);
    // Only the thread that wins the swap from Empty to Filling writes the slot; a loser, or a slot
    // still being filled, returns the walked result without caching it.
    if (state == Empty &&
        slot.state.compare_exchange_strong(state, Filling, std::memory_order_acquire)) {
      slot.message = message;
      slot.code = code;
      slot.id = id;
      slot.entry = entry;
      slot.state.store(Filled, std::memory_order_release);
    }
    // A null result is cached too, so a message with no handler is also found quickly next time.
    return entry;
  }
  // Every probed slot holds another key, so this lookup goes uncached.
  return WalkMessageMaps(map, message, code, id);
}

}  // namespace afx
