/*
 * Keeps one lazily made edit window per process, which the lists lay over a cell. ShowEditor
 * stores the cell and its text and creates the window. The creation handler copies the parent's
 * font, fills and selects the text and takes the focus. Enter or Esc hand the focus back to the
 * parent. Losing the focus for any reason builds an end-of-label-edit record and sends it to the
 * list, then closes the window by a posted message.
 */
#include "listctrl/in_place_edit.h"

#include <commctrl.h>

namespace ListCtrlEx {

CInPlaceEdit* CInPlaceEdit::instance_ = nullptr;

BEGIN_MESSAGE_MAP(CInPlaceEdit, CEdit)
ON_WM_CREATE()
ON_WM_KILLFOCUS()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CInPlaceEdit* CInPlaceEdit::GetInstance() {
  if (instance_ == nullptr) instance_ = new CInPlaceEdit;
  return instance_;
}

void CInPlaceEdit::DeleteInstance() {
  delete instance_;
  instance_ = nullptr;
}

void CInPlaceEdit::PostCloseIfOpen() {
  if (instance_ != nullptr && ::IsWindow(instance_->m_hWnd)) instance_->PostMessage(WM_CLOSE);
}

CInPlaceEdit::~CInPlaceEdit() {
  // The close is sent, not posted: once the object is deleted, nothing would receive a posted
  // close.
  if (::IsWindow(m_hWnd)) SendMessage(WM_CLOSE);
}

BOOL CInPlaceEdit::ShowEditor(DWORD style, const CRect& rect, CWnd* list, int row, int column,
                              const CString& text) {
  m_nRow = row;
  m_nColumn = column;
  m_strInitText = text;
  m_bCancelled = false;
  if (::IsWindow(m_hWnd)) return TRUE;
  return Create(style | WS_CHILD, rect, list, kControlId);
}

int CInPlaceEdit::OnCreate(LPCREATESTRUCT cs) {
  if (CEdit::OnCreate(cs) == -1) return -1;
  SendMessage(WM_SETFONT, GetParent()->SendMessage(WM_GETFONT), TRUE);
  ShowWindow(SW_SHOW);
  SetWindowText(m_strInitText);
  SetSel(0, -1);
  SetFocus();
  return 0;
}

BOOL CInPlaceEdit::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && EndKey(static_cast<UINT>(msg->wParam))) return TRUE;
  return CEdit::PreTranslateMessage(msg);
}

void CInPlaceEdit::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (!EndKey(key)) CEdit::OnKeyDown(key, repeat, flags);
}

bool CInPlaceEdit::EndKey(UINT key) {
  if (key != VK_ESCAPE && key != VK_RETURN) return false;
  // Only Esc sets the flag; Enter and a plain loss of focus keep what was typed.
  if (key == VK_ESCAPE) m_bCancelled = true;
  GetParent()->SetFocus();
  return true;
}

void CInPlaceEdit::OnKillFocus(CWnd* newWnd) {
  CEdit::OnKillFocus(newWnd);
  EndEdit();
}

void CInPlaceEdit::EndEdit() {
  CString text;
  GetWindowText(text);
  if (m_bCancelled) text = m_strInitText;
  CWnd* list = GetParent();

  NMLVDISPINFOW info{};
  info.hdr.hwndFrom = list->GetSafeHwnd();
  info.hdr.idFrom = kControlId;
  info.hdr.code = LVN_ENDLABELEDITW;
  info.item.mask = LVIF_TEXT;
  info.item.iItem = m_nRow;
  info.item.iSubItem = m_nColumn;
  // The record points into a local string and is valid only until SendMessage returns.
  info.item.pszText = const_cast<LPWSTR>(text.GetString());
  info.item.cchTextMax = text.GetLength();
  list->SendMessage(WM_NOTIFY, static_cast<WPARAM>(list->GetDlgCtrlID()),
                    reinterpret_cast<LPARAM>(&info));

  // The close is posted, so the window closes only after its kill-focus handler has returned.
  PostMessage(WM_CLOSE);
}

}  // namespace ListCtrlEx
