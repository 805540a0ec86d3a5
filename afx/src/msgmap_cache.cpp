#include "afx/msgmap_cache.h"

#include "afx/msgmap.h"

namespace afx {

const AFX_MSGMAP_ENTRY* MessageMapCache::Find(const AFX_MSGMAP* map, UINT message, UINT code,
                                              UINT id) {
  const UINT mixed = message * 0x9E3779B1u ^ code * 0x85EBCA6Bu ^ id * 0xC2B2AE35u;
  Slot& slot = slots_[(mixed >> 16) % kSlots];
  const std::lock_guard hold(lock_);
  if (!slot.filled || slot.message != message || slot.code != code || slot.id != id) {
    slot = {message, code, id, true, WalkMessageMaps(map, message, code, id)};
  }
  return slot.entry;
}

}  // namespace afx
