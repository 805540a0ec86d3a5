// Layout help for frames: finding a window's frame, and giving a client area to its pane.
#include "afx/cwnd.h"
#include "afx/frame.h"

// GetParentFrame walks up the parent chain and returns the first window whose permanent object is
// a CFrameWnd or derived from it, or null; windows with only temporary wrappers never match.
// RepositionBars sizes the child with id leftOver to the client area, or the given client
// rectangle, after reposExtra insets; reposQuery only reports that area.
CFrameWnd* CWnd::GetParentFrame() const {
  for (HWND hwnd = ::GetParent(m_hWnd); hwnd != nullptr; hwnd = ::GetParent(hwnd)) {
    if (auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, FromHandlePermanent(hwnd))) return frame;
  }
  return nullptr;
}

void CWnd::RepositionBars(UINT, UINT, UINT leftOver, UINT flags, LPRECT rect, LPCRECT client,
                          BOOL) {
  CRect area;
  if (client != nullptr) {
    area = *client;
  } else {
    GetClientRect(&area);
  }
  if (flags == reposQuery) {
    if (rect != nullptr) *rect = area;
    return;
  }
  if (flags == reposExtra && rect != nullptr) {
    area.DeflateRect(rect->left, rect->top, rect->right, rect->bottom);
  }
  // An inset larger than the area leaves zero width or height rather than a negative size.
  if (area.right < area.left) area.right = area.left;
  if (area.bottom < area.top) area.bottom = area.top;
  HWND pane = ::GetDlgItem(m_hWnd, static_cast<int>(leftOver));
  if (pane != nullptr) {
    ::SetWindowPos(pane, nullptr, area.left, area.top, area.Width(), area.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }
}
