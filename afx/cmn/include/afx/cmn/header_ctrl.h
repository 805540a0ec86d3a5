// CHeaderCtrl: the header control (SysHeader32), as a list control's column headings.
#pragma once

#include <commctrl.h>

#include "afx/cwnd.h"

// Holds no state beyond the inherited window handle; each inline member sends one HDM_ message and
// casts the LRESULT to the declared type.
class CHeaderCtrl : public CWnd {
  DECLARE_DYNAMIC(CHeaderCtrl)

 public:
  using CWnd::Create;  // CWnd's form stays an overload, not hidden
  // Registers the list-view control classes, which include the header, then creates a SysHeader32
  // window.
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  int GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }
  BOOL GetItem(int index, HDITEM* item) const {
    return static_cast<BOOL>(
        SendMessage(HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
  }
  BOOL SetItem(int index, HDITEM* item) {
    return static_cast<BOOL>(
        SendMessage(HDM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
  }
  // Returns the index the new item got, or -1 on failure.
  int InsertItem(int index, HDITEM* item) {
    return static_cast<int>(
        SendMessage(HDM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
  }
  BOOL DeleteItem(int index) {
    return static_cast<BOOL>(SendMessage(HDM_DELETEITEM, static_cast<WPARAM>(index)));
  }
  BOOL GetItemRect(int index, LPRECT rect) const {
    return static_cast<BOOL>(
        SendMessage(HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
  }
  // The control fills the structure's flags and item fields from the point it carries, and returns
  // the item index, or -1 when no item is there.
  int HitTest(LPHDHITTESTINFO info) {
    return static_cast<int>(SendMessage(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
  }
};
