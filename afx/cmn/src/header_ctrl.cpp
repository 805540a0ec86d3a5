/*
 * Creates a SysHeader32 window after registering the list-view common-control classes, which cover
 * headers.
 */
#include "afx/cmn/header_ctrl.h"

#include "register_classes.h"

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

BOOL CHeaderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  afx::cmn::RegisterClasses(ICC_LISTVIEW_CLASSES);
  return CWnd::Create(WC_HEADERW, nullptr, style, rect, parent, id);
}
