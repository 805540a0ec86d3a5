/*
 * CCmdTarget supplies the empty root message map where lookups stop, and OnCmdMsg, which routes
 * WM_COMMAND and WM_NOTIFY commands to this object's message-map entries. It also keeps a
 * per-thread, nestable wait cursor through BeginWaitCursor and EndWaitCursor.
 */
#include "afx/cmdtarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
  return GetThisMessageMap();
}

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap() {
  // One terminating entry and a null base map, so a lookup that reaches this map ends here.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static afx::MessageMapCache cache;
  static const AFX_MSGMAP map = {nullptr, &entries[0], &cache};
  return &map;
}

// When the high word of code is WM_NOTIFY and extra is given, extra is an AFX_NOTIFY, and the
// entry is matched on the NMHDR's notification code. Otherwise the id and code are packed into a
// WM_COMMAND wParam.
BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  afx::MsgCall call;
  AFX_NOTIFY* notify = nullptr;
  UINT entryCode = static_cast<UINT>(code);
  if (HIWORD(code) == WM_NOTIFY && extra != nullptr) {
    notify = static_cast<AFX_NOTIFY*>(extra);
    entryCode = notify->pNMHDR->code;
    call = {WM_NOTIFY, id, reinterpret_cast<LPARAM>(notify->pNMHDR), 0};
  } else {
    call = {WM_COMMAND, MAKEWPARAM(id, code), 0, 0};
  }
  const AFX_MSGMAP_ENTRY* entry =
      afx::FindMessageEntry(GetMessageMap(), call.message, entryCode, id);
  if (entry == nullptr) return FALSE;
  // A non-null handlerInfo only asks whether a handler exists: it names this object and returns
  // TRUE without calling the handler.
  if (handlerInfo != nullptr) {
    handlerInfo->pTarget = this;
    return TRUE;
  }
  const BOOL handled = entry->pfn(this, call);
  // For notifications, the handler's result goes back through pResult.
  if (notify != nullptr && notify->pResult != nullptr) *notify->pResult = call.result;
  return handled;
}

namespace {

// The wait cursor is shown while at least one long operation of this thread runs.
struct WaitCursorState {
  int depth = 0;
  HCURSOR previous = nullptr;
};
thread_local WaitCursorState tWait;

}  // namespace

void CCmdTarget::BeginWaitCursor() {
  // The previous cursor is saved only by the outermost call; every call shows the wait cursor
  // again.
  if (tWait.depth++ == 0) tWait.previous = GetCursor();
  SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
}

void CCmdTarget::EndWaitCursor() {
  // An unmatched End is ignored, and the saved cursor comes back only when the outermost call
  // ends.
  if (tWait.depth == 0) return;
  if (--tWait.depth == 0) SetCursor(tWait.previous);
}
