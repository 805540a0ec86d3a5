// CListCtrl: the list-view control (SysListView32). Its notifications reach a derived
// class through ON_NOTIFY_REFLECT (custom drawing, label editing, column clicks).
#pragma once

#include <commctrl.h>

#include <memory>

#include "afx/cmn/header_ctrl.h"
#include "afx/cmn/image_list.h"
#include "afx/cstring.h"
#include "afx/cwnd.h"
#include "afx/geometry.h"

// An iteration position over the selected items (GetFirstSelectedItemPosition).
struct __POSITION;
typedef struct __POSITION* POSITION;

class CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)

 public:
  CListCtrl();
  ~CListCtrl() override;

  using CWnd::Create;  // CWnd's form stays an overload, not hidden
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // ---- Columns ----
  int InsertColumn(int column, const LVCOLUMN* info);
  // A width of -1 leaves the width unset; a sub-item of -1 leaves it unset.
  int InsertColumn(int column, LPCWSTR heading, int format = LVCFMT_LEFT, int width = -1,
                   int subItem = -1);
  BOOL DeleteColumn(int column);
  BOOL GetColumn(int column, LVCOLUMN* info) const;
  BOOL SetColumn(int column, const LVCOLUMN* info);
  int GetColumnWidth(int column) const;
  // `cx` may be LVSCW_AUTOSIZE or LVSCW_AUTOSIZE_USEHEADER.
  BOOL SetColumnWidth(int column, int cx);
  // The header control, wrapped (the wrapper belongs to this object).
  CHeaderCtrl* GetHeaderCtrl() const;

  // ---- Items ----
  int GetItemCount() const;
  int InsertItem(const LVITEM* item);
  int InsertItem(int index, LPCWSTR text);
  int InsertItem(int index, LPCWSTR text, int image);
  int InsertItem(UINT mask, int index, LPCWSTR text, UINT state, UINT stateMask, int image,
                 LPARAM lParam);
  BOOL DeleteItem(int index);
  BOOL DeleteAllItems();
  BOOL GetItem(LVITEM* item) const;
  BOOL SetItem(const LVITEM* item);
  BOOL SetItem(int index, int subItem, UINT mask, LPCWSTR text, int image, UINT state,
               UINT stateMask, LPARAM lParam);
  CString GetItemText(int index, int subItem) const;
  int GetItemText(int index, int subItem, LPWSTR text, int length) const;
  BOOL SetItemText(int index, int subItem, LPCWSTR text);
  DWORD_PTR GetItemData(int index) const;
  BOOL SetItemData(int index, DWORD_PTR data);
  UINT GetItemState(int index, UINT mask) const;
  BOOL SetItemState(int index, LVITEM* item);
  BOOL SetItemState(int index, UINT state, UINT mask);
  int FindItem(LVFINDINFO* find, int start = -1) const;
  BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data);

  // ---- Selection ----
  int GetNextItem(int index, int flags) const;
  UINT GetSelectedCount() const;
  // Positions count from 1 so that null ends the walk.
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& position) const;

  // ---- Geometry and scrolling ----
  BOOL GetItemRect(int index, LPRECT rect, UINT code) const;
  BOOL GetSubItemRect(int index, int subItem, int area, CRect& rect) const;
  int HitTest(LVHITTESTINFO* info) const;
  int HitTest(CPoint point, UINT* flags = nullptr) const;
  int SubItemHitTest(LPLVHITTESTINFO info);
  BOOL EnsureVisible(int index, BOOL partialOk);
  BOOL Scroll(CSize size);
  int GetStringWidth(LPCWSTR text) const;

  // ---- Looks ----
  DWORD GetExtendedStyle() const;
  DWORD SetExtendedStyle(DWORD exStyle);
  CImageList* GetImageList(int which) const;
  // Returns the list used before, wrapped.
  CImageList* SetImageList(CImageList* list, int which);
  COLORREF GetBkColor() const;
  BOOL SetBkColor(COLORREF color);
  COLORREF GetTextColor() const;
  BOOL SetTextColor(COLORREF color);

 private:
  mutable std::unique_ptr<CHeaderCtrl> m_header;
};
