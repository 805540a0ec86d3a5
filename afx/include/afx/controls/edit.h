// CEdit: the standard edit control.
#pragma once

#include "afx/cwnd.h"

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)

 public:
  using CWnd::Create;  // CWnd's form stays an overload, not hidden
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // Selects from `start` to `end` (-1: to the end of the text).
  void SetSel(int start, int end, BOOL noScroll = FALSE) {
    // `end` travels as the LPARAM; EM_SCROLLCARET then brings the caret into view unless
    // `noScroll`.
    SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
    if (!noScroll) SendMessage(EM_SCROLLCARET);
  }
  // Takes the packed form GetSel() returns: for example 0x00050002 selects from 2 to 5.
  void SetSel(DWORD selection, BOOL noScroll = FALSE) {
    SetSel(LOWORD(selection), HIWORD(selection), noScroll);
  }
  void GetSel(int& start, int& end) const {
    DWORD s = 0;
    DWORD e = 0;
    // EM_GETSEL writes full 32-bit positions through both pointers, so this form has no 16-bit
    // limit.
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    start = static_cast<int>(s);
    end = static_cast<int>(e);
  }
  // Packs start in the low word and end in the high word, so positions above 65535 are cut off.
  DWORD GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL)); }
  // With `canUndo`, a later Undo can take the replacement back.
  void ReplaceSel(LPCWSTR text, BOOL canUndo = FALSE) {
    SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text));
  }
  BOOL SetReadOnly(BOOL readOnly = TRUE) {
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly));
  }
  void Clear() { SendMessage(WM_CLEAR); }
  void Copy() { SendMessage(WM_COPY); }
  void Cut() { SendMessage(WM_CUT); }
  void Paste() { SendMessage(WM_PASTE); }
  BOOL Undo() { return static_cast<BOOL>(SendMessage(WM_UNDO)); }
};
