// A report-view list view for tests, with columns and rows built from short tables.
#pragma once

#include <initializer_list>
#include <string>

#include "comctl_fixture.h"

namespace comctl_test {

struct ColumnSpec {
  const char16_t* text;
  int width;
  int format = LVCFMT_LEFT;
};

class ListViewTest : public ComctlTest {
 protected:
  // By default a 320 by 220 report view at (10, 10) in the parent, always created with kListId.
  HWND MakeList(DWORD style = LVS_REPORT | LVS_SHOWSELALWAYS, RECT rect = {10, 10, 330, 230}) {
    return MakeControl(WC_LISTVIEWW, style, rect, kListId);
  }

  static void AddColumns(HWND list, std::initializer_list<ColumnSpec> columns) {
    // Starting from the header's count lets repeated calls append. Each column must land at the
    // index asked for; because this is a void helper, a failed ASSERT_EQ ends only this function,
    // not the test.
    int index = Header_GetItemCount(ListView_GetHeader(list));
    for (const ColumnSpec& spec : columns) {
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
      column.pszText = const_cast<LPWSTR>(spec.text);
      column.cx = spec.width;
      column.fmt = spec.format;
      ASSERT_EQ(ListView_InsertColumn(list, index, &column), index);
      ++index;
    }
  }

  // Appends a row whose cells are `cells` (the first is the item text).
  static int AddRow(HWND list, std::initializer_list<const char16_t*> cells) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    // The row goes after the last one, and later cells are set on the index the insertion
    // returned; with no cells the function returns -1.
    item.iItem = ListView_GetItemCount(list);
    int sub = 0;
    int index = -1;
    for (const char16_t* text : cells) {
      if (sub == 0) {
        item.pszText = const_cast<LPWSTR>(text);
        index = ListView_InsertItem(list, &item);
      } else {
        LVITEMW cell{};
        cell.iSubItem = sub;
        cell.pszText = const_cast<LPWSTR>(text);
        SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&cell));
      }
      ++sub;
    }
    return index;
  }

  static std::u16string Text(HWND list, int item, int subItem) {
    WCHAR buffer[256] = {};
    LVITEMW cell{};
    cell.iSubItem = subItem;
    cell.pszText = buffer;
    // Text longer than 255 characters is cut to fit the buffer.
    cell.cchTextMax = 256;
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(item),
                 reinterpret_cast<LPARAM>(&cell));
    return buffer;
  }

  static RECT SubItemRect(HWND list, int item, int subItem, int code = LVIR_BOUNDS) {
    RECT r{};
    // EXPECT rather than ASSERT: a failed call is reported, and the zeroed rectangle is returned.
    EXPECT_TRUE(ListView_GetSubItemRect(list, item, subItem, code, &r));
    return r;
  }

  // The row height and the header height the list lays out with.
  static int RowHeight(HWND list) {
    RECT r{};
    // Measured on row 0; with no rows the rectangle stays zeroed and the height is 0.
    ListView_GetItemRect(list, 0, &r, LVIR_BOUNDS);
    return r.bottom - r.top;
  }

  static constexpr int kListId = 2015;
};

}  // namespace comctl_test
