/*
 * Finds a message's handler in a class's chain of message maps and calls it. FindMessageEntry uses
 * the map's cache when it has one; otherwise WalkMessageMaps scans the map's entries and then each
 * base map in turn.
 */
#include "afx/msgmap.h"

#include "afx/cmdtarget.h"

namespace afx {

const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
  if (map != nullptr && map->pCache != nullptr) return map->pCache->Find(map, message, code, id);
  return WalkMessageMaps(map, message, code, id);
}

const AFX_MSGMAP_ENTRY* WalkMessageMaps(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
  for (; map != nullptr; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    // An entry with nMessage 0 ends each table.
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e != nullptr && e->nMessage != 0; ++e) {
      // The first match wins, so a derived class's entry hides a base class entry for the same
      // message; id must lie within [nID, nLastID].
      if (e->nMessage == message && e->nCode == code && id >= e->nID && id <= e->nLastID) return e;
    }
  }
  return nullptr;
}

BOOL DispatchToMap(CCmdTarget* target, UINT message, UINT code, UINT id, MsgCall& call) {
  const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(target->GetMessageMap(), message, code, id);
  // No entry, or a handler that returns FALSE, reports the message as unhandled.
  return entry != nullptr && entry->pfn(target, call);
}

}  // namespace afx
