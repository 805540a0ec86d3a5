// SysListView32 in report view: columns shown by a header control, rows of items and
// sub-items, selection and focus, scrolling by whole rows, custom drawing down to
// sub-items, and in-place label editing. Other views are drawn as the report view without
// its header.
#pragma once

#include <commctrl.h>

#include "list_model.h"

namespace comctl {

class ListView {
 public:
  explicit ListView(HWND hwnd);
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);

 private:
  // ---- Messages (list_view_messages.cpp) ----
  LRESULT ListMessage(UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT InsertColumn(int index, const LVCOLUMNW* column);
  LRESULT DeleteColumn(int column);
  LRESULT GetColumn(int column, LVCOLUMNW* out) const;
  LRESULT SetColumn(int column, const LVCOLUMNW* in);
  LRESULT SetColumnWidth(int column, int width);
  LRESULT InsertItem(const LVITEMW* in);
  LRESULT DeleteItem(int item);
  LRESULT DeleteAllItems();
  LRESULT GetItem(LVITEMW* out) const;
  LRESULT SetItem(const LVITEMW* in);
  LRESULT GetItemText(int item, LVITEMW* out) const;
  LRESULT SetItemText(int item, const LVITEMW* in);
  LRESULT SetItemStateMessage(int item, const LVITEMW* in);
  LRESULT GetNextItem(int start, UINT flags) const;
  LRESULT FindItem(int start, const LVFINDINFOW* find) const;
  LRESULT SortItems(LPARAM sortParam, PFNLVCOMPARE compare);
  int SortedPosition(std::u16string_view text) const;

  // ---- Geometry (list_view_geometry.cpp) ----
  int HeaderHeight() const;
  int RowHeight() const { return rowHeight_; }
  // Measures the font and the small icons once, as they are set: rows and the header
  // take their heights from here.
  void UpdateMetrics();
  int CountPerPage() const;
  RECT ClientRect() const;
  // The row at client `y`, which may be past the last item; -1 above the rows.
  int RowAt(int y) const;
  RECT RowBounds(int item) const;
  RECT ColumnCell(int item, int column) const;
  RECT IconRect(int item) const;
  RECT LabelRect(int item) const;
  // LVM_GETITEMRECT and LVM_GETSUBITEMRECT; false for a bad index or code.
  bool ItemRect(int item, int code, RECT& out) const;
  bool SubItemRect(int item, int subItem, int code, RECT& out) const;
  int HitTest(LVHITTESTINFO& info, bool subItems) const;
  bool EnsureVisible(int item, bool partialOk);
  void ScrollTo(int topIndex, int scrollX);
  void OnScroll(int bar, UINT code);
  void UpdateLayout();
  void PlaceHeader();
  void UpdateScrollBars();
  int AutoWidth(int column, bool useHeader) const;

  // ---- Painting (list_view_paint.cpp) ----
  void Paint(HDC dc, const RECT& update);
  LRESULT CustomDraw(NMLVCUSTOMDRAW& draw, DWORD stage);
  void DrawItem(HDC dc, int item, NMLVCUSTOMDRAW& draw, DWORD itemAnswer);
  void DrawCell(HDC dc, int item, int column, const NMLVCUSTOMDRAW& draw);
  void DrawGridLines(HDC dc);
  COLORREF BackColor() const;
  COLORREF TextColor() const;
  COLORREF TextBackColor() const;
  // Invalidates what shows of `item`, or of every row from `item` down (an insertion or a
  // deletion moves them), or of rows [first, end) (to the bottom for an end of -1);
  // nothing for rows out of view.
  void InvalidateItem(int item);
  void InvalidateFrom(int item);
  void InvalidateRows(int first, int end);

  // ---- Selection and input (list_view_input.cpp) ----
  // Changes the bits of `mask` of `item` to `state`, with LVN_ITEMCHANGING (which may
  // refuse) and LVN_ITEMCHANGED. Keeps one focused item and, with LVS_SINGLESEL, one
  // selected item. False when refused.
  bool ChangeState(int item, UINT state, UINT mask);
  void SelectOnly(int item);
  void SelectRange(int from, int to);
  void ClickSelect(int item, UINT keys);
  void ButtonDown(UINT message, POINT p);
  void ButtonUp(UINT message, POINT p);
  void SendItemActivate(UINT code, const NMITEMACTIVATE& hit);
  NMITEMACTIVATE HitRecord(POINT p) const;
  void KeyDown(UINT key);
  void SendItemNotify(UINT code, int item, int subItem);
  void HeaderNotify(const NMHEADERW* header);

  // ---- Label editing (list_view_edit.cpp) ----
  HWND EditLabel(int item);
  void EndEdit(bool cancel);
  static LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

  HWND hwnd_;
  HWND header_ = nullptr;
  ListModel model_;
  DWORD exStyle_ = 0;
  HFONT font_ = nullptr;
  int lineHeight_ = 0;
  int rowHeight_ = 0;
  HIMAGELIST normalImages_ = nullptr;
  HIMAGELIST smallImages_ = nullptr;
  HIMAGELIST stateImages_ = nullptr;
  COLORREF backColor_ = CLR_DEFAULT;
  COLORREF textColor_ = CLR_DEFAULT;
  COLORREF textBackColor_ = CLR_DEFAULT;
  int topIndex_ = 0;
  int scrollX_ = 0;
  int selectionMark_ = -1;
  bool focused_ = false;
  bool updatingBars_ = false;
  // The press a button-up completes: the button's message and the hit record.
  UINT pressMessage_ = 0;
  NMITEMACTIVATE press_{};
  // Label editing.
  HWND edit_ = nullptr;
  WNDPROC editSuper_ = nullptr;
  int editItem_ = -1;
  bool ending_ = false;
};

}  // namespace comctl
