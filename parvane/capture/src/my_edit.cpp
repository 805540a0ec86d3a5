#include "parvane/capture/my_edit.h"

#include "parvane/capture/resource.h"

namespace {

constexpr int kMargin = 10;
// How far from the right edge the box stands when it is on the right.
constexpr int kRightOffset = 180;

}  // namespace

BEGIN_MESSAGE_MAP(CMyEdit, CEdit)
ON_WM_MOUSEMOVE()
ON_WM_SETFOCUS()
ON_WM_CTLCOLOR_REFLECT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void CMyEdit::OnMouseMove(UINT, CPoint) {
  const int x = m_bGoLeft ? kMargin : GetSystemMetrics(SM_CXSCREEN) - kRightOffset;
  SetWindowPos(nullptr, x, kMargin, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  m_bGoLeft = !m_bGoLeft;
}

void CMyEdit::OnSetFocus(CWnd* oldWnd) {
  CEdit::OnSetFocus(oldWnd);
  ::HideCaret(m_hWnd);
}

HBRUSH CMyEdit::CtlColor(CDC* dc, UINT) {
  dc->SetTextColor(RGB(255, 255, 255));
  dc->SetBkMode(TRANSPARENT);
  return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

BOOL CMyEdit::OnEraseBkgnd(CDC* dc) {
  // No selection, the caret at the start, the text scrolled to its top.
  SetSel(0, 0);
  CBitmap picture;
  picture.LoadBitmap(IDB_CAPTURE_HINT);
  BITMAP size{};
  picture.GetBitmap(&size);
  CDC memory;
  memory.CreateCompatibleDC(dc);
  CBitmap* previous = memory.SelectObject(&picture);
  dc->BitBlt(0, 0, size.bmWidth, size.bmHeight, &memory, 0, 0, SRCCOPY);
  // The text is drawn transparently: where the box outgrows its picture, the ground is filled
  // in the picture's bottom colour, or the earlier texts would show through.
  CRect client;
  GetClientRect(&client);
  CBrush ground(memory.GetPixel(size.bmWidth / 2, size.bmHeight - 2));
  dc->FillRect(CRect(size.bmWidth, 0, client.right, client.bottom), &ground);
  dc->FillRect(CRect(0, size.bmHeight, size.bmWidth, client.bottom), &ground);
  memory.SelectObject(previous);
  return TRUE;
}
