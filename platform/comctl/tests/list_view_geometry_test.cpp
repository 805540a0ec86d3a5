// Where rows and cells lie, hit testing, automatic column widths and scrolling.
#include "list_view_fixture.h"

namespace comctl_test {
namespace {

class ListViewGeometry : public ListViewTest {
 protected:
  // Three columns 40, 120 and 100 wide and three rows.
  HWND MakeTable(DWORD exStyle = 0) {
    HWND list = MakeList();
    ListView_SetExtendedListViewStyle(list, exStyle);
    // Column edges fall at x 0, 40, 160 and 260, so a row's bounds end at 260.
    AddColumns(list, {{u"序号", 40}, {u"内容", 120}, {u"内容1", 100}});
    AddRow(list, {u"1", u"apple", u"red"});
    AddRow(list, {u"2", u"pear", u"green"});
    AddRow(list, {u"3", u"plum", u"blue"});
    return list;
  }

  static int HeaderBottom(HWND list) {
    RECT r{};
    // Returns the header window's height, which the tests use as the y where the first row starts
    // in the list's client area.
    GetWindowRect(ListView_GetHeader(list), &r);
    return r.bottom - r.top;
  }

  static int TextWidth(const char16_t* text) {
    // Measures with DEFAULT_GUI_FONT on a memory DC, the font that the expected column widths
    // assume.
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    GetTextExtentPoint32W(dc, text, static_cast<int>(std::u16string(text).size()), &size);
    DeleteDC(dc);
    return size.cx;
  }
};

TEST_F(ListViewGeometry, RowsStartBelowTheHeaderAndCellsFollowTheColumns) {
  HWND list = MakeTable();
  const int top = HeaderBottom(list);
  const int row = RowHeight(list);
  ASSERT_GT(top, 0);
  ASSERT_GT(row, 0);

  RECT bounds{};
  ASSERT_TRUE(ListView_GetItemRect(list, 1, &bounds, LVIR_BOUNDS));
  EXPECT_EQ(bounds.left, 0);
  EXPECT_EQ(bounds.top, top + row);
  EXPECT_EQ(bounds.right, 260);

  const RECT second = SubItemRect(list, 1, 1);
  EXPECT_EQ(second.left, 40);
  EXPECT_EQ(second.right, 160);
  EXPECT_EQ(second.top, top + row);
  EXPECT_EQ(second.bottom, top + 2 * row);
  const RECT third = SubItemRect(list, 2, 2, LVIR_LABEL);
  EXPECT_EQ(third.left, 160);
  EXPECT_EQ(third.right, 260);

  // Sub-item 0 with LVIR_BOUNDS is the whole row; its label is the first column.
  const RECT first = SubItemRect(list, 1, 0);
  EXPECT_EQ(first.left, 0);
  EXPECT_EQ(first.right, 260);
  const RECT label = SubItemRect(list, 1, 0, LVIR_LABEL);
  EXPECT_EQ(label.right, 40);

  RECT none{};
  // Row 3 and column 3 do not exist when there are only three of each, and 9 is no LVIR_ code, so
  // all three calls fail.
  EXPECT_FALSE(ListView_GetSubItemRect(list, 3, 1, LVIR_BOUNDS, &none));
  EXPECT_FALSE(ListView_GetSubItemRect(list, 0, 3, LVIR_BOUNDS, &none));
  EXPECT_FALSE(ListView_GetItemRect(list, 0, &none, 9));
}

struct HitCase {
  const char* what;
  int x;
  int row;  // row whose middle holds the point; -2: inside the header
  int item;
  int subItem;
  int itemFullRow;  // LVM_HITTEST's item with full-row select
};

TEST_F(ListViewGeometry, HitTestsFindItemsAndSubItems) {
  const HitCase cases[] = {
      {"first column, first row", 10, 0, 0, 0, 0}, {"second column", 100, 1, 1, 1, 1},
      {"third column", 200, 2, 2, 2, 2},           {"right of the columns", 290, 1, -1, -1, -1},
      {"below the last row", 100, 5, -1, -1, -1},  {"in the header", 100, -2, -1, -1, -1},
  };
  for (DWORD ex : {0u, static_cast<DWORD>(LVS_EX_FULLROWSELECT)}) {
    HWND list = MakeTable(ex);
    const int top = HeaderBottom(list);
    const int row = RowHeight(list);
    for (const HitCase& c : cases) {
      LVHITTESTINFO info{};
      // Row -2 aims at half the header's height; any other row aims at the middle of that row.
      // With a header 24 high and rows 20 high, row 1 gives 24 + 20 + 10 = 54.
      info.pt = POINT{c.x, c.row == -2 ? top / 2 : top + c.row * row + row / 2};
      const int plain = ListView_HitTest(list, &info);
      const bool fullRow = ex != 0;
      // Without full-row select, LVM_HITTEST finds an item only on the first column, so the other
      // columns give -1; with full-row select, the whole row counts. Sub-item hit tests find the
      // cell either way.
      const int expectedPlain = fullRow ? c.itemFullRow : (c.subItem == 0 ? c.item : -1);
      EXPECT_EQ(plain, expectedPlain) << c.what << (fullRow ? " (full row)" : "");
      EXPECT_EQ(info.iItem, expectedPlain) << c.what;
      EXPECT_EQ((info.flags & LVHT_ONITEM) != 0, expectedPlain >= 0) << c.what;

      LVHITTESTINFO sub{};
      sub.pt = info.pt;
      EXPECT_EQ(ListView_SubItemHitTest(list, &sub), c.item) << c.what;
      EXPECT_EQ(sub.iItem, c.item) << c.what;
      EXPECT_EQ(sub.iSubItem, c.subItem) << c.what;
    }
    // Each pass builds a new table in the same place, so the first one is destroyed to leave the
    // second alone.
    DestroyWindow(list);
  }
}

TEST_F(ListViewGeometry, PointsOutsideTheClientAreaSayWhere) {
  HWND list = MakeTable();
  RECT client{};
  GetClientRect(list, &client);
  struct Case {
    POINT p;
    UINT flag;
  };
  // Each point lies just outside one side of the client area and should set the flag for that
  // side.
  for (const Case& c : {Case{{5, -3}, LVHT_ABOVE}, Case{{5, client.bottom + 2}, LVHT_BELOW},
                        Case{{-4, 30}, LVHT_TOLEFT}, Case{{client.right + 1, 30}, LVHT_TORIGHT}}) {
    LVHITTESTINFO info{};
    info.pt = c.p;
    EXPECT_EQ(ListView_HitTest(list, &info), -1);
    EXPECT_EQ(info.flags & c.flag, c.flag);
  }
}

TEST_F(ListViewGeometry, RowsTakeTheirHeightFromTheFontAndTheSmallIcons) {
  HWND list = MakeTable();
  const int plain = RowHeight(list);
  // A negative height asks for a character height of 30 pixels.
  HFONT big = CreateFontW(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"");
  SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
  const int tall = RowHeight(list);
  EXPECT_GT(tall, plain + 10);
  EXPECT_EQ(SubItemRect(list, 1, 0).top - SubItemRect(list, 0, 0).top, tall);
  // A null font handle returns the list to its default font.
  SendMessageW(list, WM_SETFONT, 0, TRUE);
  EXPECT_EQ(RowHeight(list), plain) << "back to the GUI font";

  HIMAGELIST icons = ImageList_Create(48, 48, ILC_COLOR32, 1, 1);
  SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(icons));
  // A small image list 48 high sets the row height to 48 plus 4.
  EXPECT_EQ(RowHeight(list), 48 + 4);
  // Detached before the ImageList_Destroy below, so the list no longer holds it when it is
  // destroyed.
  SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, 0);
  EXPECT_EQ(RowHeight(list), plain);
  ImageList_Destroy(icons);
  DestroyWindow(list);
  DeleteObject(big);
}

TEST_F(ListViewGeometry, AutomaticColumnWidths) {
  HWND list = MakeTable();
  AddRow(list, {u"4", u"a much longer text than the others", u"x"});

  ASSERT_TRUE(ListView_SetColumnWidth(list, 1, LVSCW_AUTOSIZE));
  const int widest = TextWidth(u"a much longer text than the others");
  // LVSCW_AUTOSIZE fits the widest cell, here the long text of row 3, plus 12 pixels.
  EXPECT_EQ(ListView_GetColumnWidth(list, 1), widest + 12);

  // Narrow items: the header's text decides with LVSCW_AUTOSIZE_USEHEADER, not without.
  LVCOLUMNW heading{};
  heading.mask = LVCF_TEXT;
  heading.pszText = const_cast<LPWSTR>(u"a header wider than its cells");
  SendMessageW(list, LVM_SETCOLUMNW, 0, reinterpret_cast<LPARAM>(&heading));
  ASSERT_TRUE(ListView_SetColumnWidth(list, 0, LVSCW_AUTOSIZE));
  EXPECT_EQ(ListView_GetColumnWidth(list, 0), TextWidth(u"4") + 12);
  ASSERT_TRUE(ListView_SetColumnWidth(list, 0, LVSCW_AUTOSIZE_USEHEADER));
  EXPECT_EQ(ListView_GetColumnWidth(list, 0), TextWidth(u"a header wider than its cells") + 12);

  // The last column with LVSCW_AUTOSIZE_USEHEADER takes the rest of the client width.
  RECT client{};
  GetClientRect(list, &client);
  ASSERT_TRUE(ListView_SetColumnWidth(list, 2, LVSCW_AUTOSIZE_USEHEADER));
  const int left = ListView_GetColumnWidth(list, 0) + ListView_GetColumnWidth(list, 1);
  // For example, if columns 0 and 1 take 260 pixels of a 316-wide client, column 2 gets max(56,
  // its header text width + 12).
  EXPECT_EQ(ListView_GetColumnWidth(list, 2),
            std::max<int>(client.right - left, TextWidth(u"内容1") + 12));

  // The header follows the list's widths.
  RECT headerItem{};
  ASSERT_TRUE(Header_GetItemRect(ListView_GetHeader(list), 1, &headerItem));
  // Header item 1 matches the autosized width of column 1 from above.
  EXPECT_EQ(headerItem.right - headerItem.left, widest + 12);
}

TEST_F(ListViewGeometry, RowsBeyondTheViewScrollVertically) {
  HWND list = MakeList(LVS_REPORT, RECT{10, 10, 330, 150});
  AddColumns(list, {{u"n", 60}});
  // No vertical scroll bar while the list is empty.
  EXPECT_FALSE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL);
  for (int i = 0; i < 40; ++i) {
    // Each label is "row " plus the last digit of i, so the labels repeat every ten rows.
    const std::u16string text = u"row " + std::u16string(1, static_cast<char16_t>(u'0' + i % 10));
    AddRow(list, {text.c_str()});
  }
  EXPECT_TRUE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL);
  const int page = ListView_GetCountPerPage(list);
  ASSERT_GT(page, 0);
  ASSERT_LT(page, 40);

  ASSERT_TRUE(ListView_EnsureVisible(list, 30, FALSE));
  // EnsureVisible scrolls just far enough to make row 30 the last full row: with a page of 5, the
  // top becomes 26, showing rows 26 to 30.
  EXPECT_EQ(ListView_GetTopIndex(list), 30 - page + 1);
  RECT row{};
  ListView_GetItemRect(list, 30, &row, LVIR_BOUNDS);
  RECT client{};
  GetClientRect(list, &client);
  EXPECT_LE(row.bottom, client.bottom);
  EXPECT_GE(row.top, HeaderBottom(list));

  ASSERT_TRUE(ListView_EnsureVisible(list, 2, FALSE));
  // Row 2 lies above the view, so it becomes the top row.
  EXPECT_EQ(ListView_GetTopIndex(list), 2);
  SendMessageW(list, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(ListView_GetTopIndex(list), 3);
  SendMessageW(list, WM_VSCROLL, SB_BOTTOM, 0);
  // SB_BOTTOM brings the last page into view, with top 40 - page; one wheel notch up (delta 120)
  // then moves 3 rows up, and LVM_SCROLL by minus two row heights moves 2 more.
  EXPECT_EQ(ListView_GetTopIndex(list), 40 - page);
  SendMessageW(list, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
  EXPECT_EQ(ListView_GetTopIndex(list), 40 - page - 3);
  SendMessageW(list, LVM_SCROLL, 0, -2 * RowHeight(list));
  EXPECT_EQ(ListView_GetTopIndex(list), 40 - page - 5);
  SCROLLINFO bar{sizeof(SCROLLINFO), SIF_POS | SIF_PAGE, 0, 0, 0, 0, 0};
  GetScrollInfo(list, SB_VERT, &bar);
  // The scroll bar's position follows the top row, and its page equals the count of full rows.
  EXPECT_EQ(bar.nPos, 40 - page - 5);
  EXPECT_EQ(static_cast<int>(bar.nPage), page);

  // Hit tests count from the top row shown.
  LVHITTESTINFO info{};
  info.pt = POINT{5, HeaderBottom(list) + RowHeight(list) / 2};
  // The middle of the first row shown hits the top index, not row 0.
  EXPECT_EQ(ListView_HitTest(list, &info), 40 - page - 5);

  ListView_DeleteAllItems(list);
  EXPECT_EQ(ListView_GetTopIndex(list), 0);
  EXPECT_FALSE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(ListViewGeometry, WideColumnsScrollHorizontallyWithTheHeader) {
  HWND list = MakeList(LVS_REPORT, RECT{10, 10, 210, 150});
  AddColumns(list, {{u"a", 150}, {u"b", 150}});
  AddRow(list, {u"x", u"y"});
  // Two 150-wide columns need 300 pixels in a 200-wide list, so a horizontal scroll bar appears.
  EXPECT_TRUE(GetWindowLongW(list, GWL_STYLE) & WS_HSCROLL);
  SendMessageW(list, WM_HSCROLL, SB_LINERIGHT, 0);
  const RECT cell = SubItemRect(list, 0, 1);
  // One SB_LINERIGHT shifts the content by 20 pixels, so column 1's left edge moves from 150 to
  // 130 and the header's origin moves to -20.
  EXPECT_EQ(cell.left, 150 - 20);
  RECT header{};
  GetWindowRect(ListView_GetHeader(list), &header);
  POINT origin{header.left, header.top};
  ScreenToClient(list, &origin);
  EXPECT_EQ(origin.x, -20);
}

}  // namespace
}  // namespace comctl_test
