// CCmdTarget: the base of every class with a message map. It routes commands and
// notifications to the entries of its map.
#pragma once

#include "afx/msgmap.h"

struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget;
};

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
  CCmdTarget() = default;

  // Looks for a handler of command `id` with code `code` (a control notification, or
  // MAKELONG(code, WM_NOTIFY) with an AFX_NOTIFY in `extra`). With `handlerInfo` it only
  // reports the handler's owner. True when a handler took the command.
  virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);

  virtual const AFX_MSGMAP* GetMessageMap() const;

  // The wait cursor of a long operation (shown while `wait`, restored afterwards).
  void BeginWaitCursor();
  void EndWaitCursor();

 protected:
  static const AFX_MSGMAP* PASCAL GetThisMessageMap();
};
