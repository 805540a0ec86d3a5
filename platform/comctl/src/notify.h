// Notifications from a control to its parent window.
#pragma once

#include <commctrl.h>

namespace comctl {

// Fills the header of `header` (sender, its control id, `code`) and sends it to the
// control's parent as WM_NOTIFY; returns the parent's answer, 0 without a parent.
LRESULT SendNotify(HWND control, UINT code, NMHDR* header);

// WM_COMMAND with `code` to the control's parent, as the standard controls notify.
void SendCommand(HWND control, WORD code);

// The modifier keys held now, as LVKF_* flags.
UINT KeyFlags();

}  // namespace comctl
