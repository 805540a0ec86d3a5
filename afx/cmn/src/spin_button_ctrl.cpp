/*
 * Creates the up-down window after registering its class, and turns the control's packed range
 * words and buddy handles back into signed values and window objects.
 */
#include "afx/cmn/spin_button_ctrl.h"

#include "register_classes.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  afx::cmn::RegisterClasses(ICC_UPDOWN_CLASS);
  return CWnd::Create(UPDOWN_CLASSW, nullptr, style, rect, parent, id);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
  const DWORD range = GetRange();
  // The range packs the lower limit in the high word and the upper limit in the low word; the
  // short casts restore the sign, so 0xFFF6 in the high word becomes -10.
  lower = static_cast<short>(HIWORD(range));
  upper = static_cast<short>(LOWORD(range));
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
  const WPARAM handle = reinterpret_cast<WPARAM>(buddy != nullptr ? buddy->GetSafeHwnd() : nullptr);
  // The previous buddy's handle is turned into a window object by CWnd::FromHandle.
  return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, handle)));
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
  return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY)));
}
