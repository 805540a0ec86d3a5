// CInPlaceEdit: the one edit box of the process that the editable list lays over a cell.
// Enter or a focus change writes the typed text into the cell, Esc leaves the cell's text
// as it was; either way the list hears of it as an end-of-label-edit notification.
#pragma once

#include <afxwin.h>

namespace ListCtrlEx {

class CInPlaceEdit : public CEdit {
 public:
  // The control id of the editor's window.
  static constexpr UINT kControlId = 1000001;

  // The shared editor, made on first use.
  static CInPlaceEdit* GetInstance();
  // Closes the editor's window if it is open and deletes the shared editor.
  static void DeleteInstance();
  // Posts WM_CLOSE to the editor's window if there is one.
  static void PostCloseIfOpen();

  // Opens the editor over `rect` of `list` for (row, column) with `text`, unless its
  // window is still open from an earlier edit (then TRUE and nothing else happens).
  // FALSE when the window could not be made.
  BOOL ShowEditor(DWORD style, const CRect& rect, CWnd* list, int row, int column,
                  const CString& text);

  // Enter and Esc end the edit here, before the dialog sees them.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnKillFocus(CWnd* newWnd);
  // Enter and Esc that reach the editor without pre-translation (a loop outside the
  // framework's) end the edit the same way.
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);

  DECLARE_MESSAGE_MAP()

 private:
  CInPlaceEdit() = default;
  ~CInPlaceEdit() override;
  void EndEdit();
  // Enter or Esc: hands the focus back to the list, which ends the edit. False for other keys.
  bool EndKey(UINT key);

  int m_nRow = -1;
  int m_nColumn = -1;
  CString m_strInitText;
  bool m_bCancelled = false;

  static CInPlaceEdit* instance_;
};

}  // namespace ListCtrlEx
