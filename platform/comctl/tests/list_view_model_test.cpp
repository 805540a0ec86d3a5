// The list view's data: columns, items, sub-items, states and their notifications.
#include "list_view_fixture.h"

namespace comctl_test {
namespace {

// Uses the shared list fixture unchanged, and each test builds its own list.
class ListViewModel : public ListViewTest {};

TEST_F(ListViewModel, ColumnsItemsAndSubItemsReadBack) {
  HWND list = MakeList();
  // Headings and cells outside ASCII check that UTF-16 text round-trips. AddRow returns the new
  // item's index, 0 and then 1.
  AddColumns(list, {{u"序号", 40, LVCFMT_CENTER}, {u"内容", 120, LVCFMT_RIGHT}});
  EXPECT_EQ(AddRow(list, {u"1", u"苹果"}), 0);
  EXPECT_EQ(AddRow(list, {u"2", u"pear"}), 1);

  EXPECT_EQ(ListView_GetItemCount(list), 2);
  EXPECT_EQ(Text(list, 0, 0), u"1");
  EXPECT_EQ(Text(list, 0, 1), u"苹果");
  EXPECT_EQ(Text(list, 1, 1), u"pear");
  EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(list)), 2);

  // LVM_GETCOLUMNW copies the heading into the caller's 16-character buffer, and the mask asks for
  // format, width, text and sub-item index in one call.
  WCHAR heading[16] = {};
  LVCOLUMNW column{};
  column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
  column.pszText = heading;
  column.cchTextMax = 16;
  ASSERT_TRUE(SendMessageW(list, LVM_GETCOLUMNW, 1, reinterpret_cast<LPARAM>(&column)));
  EXPECT_EQ(column.fmt, LVCFMT_RIGHT);
  EXPECT_EQ(column.cx, 120);
  EXPECT_EQ(std::u16string(heading), u"内容");
  EXPECT_EQ(column.iSubItem, 1);
}

TEST_F(ListViewModel, SubItemTextsMoveWithTheirColumns) {
  HWND list = MakeList();
  AddColumns(list, {{u"a", 50}, {u"b", 50}});
  AddRow(list, {u"A0", u"B0"});

  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.pszText = const_cast<LPWSTR>(u"new");
  column.cx = 30;
  // Inserting a column at 1 returns index 1 and shifts the row's texts: B0 moves to sub-item 2,
  // and the new sub-item 1 reads empty.
  ASSERT_EQ(ListView_InsertColumn(list, 1, &column), 1);
  EXPECT_EQ(Text(list, 0, 0), u"A0");
  EXPECT_EQ(Text(list, 0, 1), u"");
  EXPECT_EQ(Text(list, 0, 2), u"B0");

  // Deleting column 0 drops A0 and shifts the rest back, so the texts become {"", "B0"} and the
  // header follows with two items.
  ASSERT_TRUE(SendMessageW(list, LVM_DELETECOLUMN, 0, 0));
  EXPECT_EQ(Text(list, 0, 0), u"");
  EXPECT_EQ(Text(list, 0, 1), u"B0");
  EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(list)), 2);
  // Column 5 does not exist, so the delete fails.
  EXPECT_FALSE(SendMessageW(list, LVM_DELETECOLUMN, 5, 0));
}

TEST_F(ListViewModel, InsertAndDeleteNotifyTheParent) {
  HWND list = MakeList();
  AddColumns(list, {{u"a", 50}});
  AddRow(list, {u"x"});
  AddRow(list, {u"y"});
  AddRow(list, {u"z"});
  // One LVN_INSERTITEM arrives per row added.
  EXPECT_EQ(NotesOf(LVN_INSERTITEM).size(), 3u);

  notes_.clear();
  // Deleting item 1 reports index 1, and z moves up to 1. Index 2 then no longer exists in the two
  // remaining items, so that delete fails.
  ASSERT_TRUE(ListView_DeleteItem(list, 1));
  ASSERT_EQ(NotesOf(LVN_DELETEITEM).size(), 1u);
  EXPECT_EQ(NotesOf(LVN_DELETEITEM)[0].item, 1);
  EXPECT_EQ(Text(list, 1, 0), u"z");
  EXPECT_FALSE(ListView_DeleteItem(list, 2));

  notes_.clear();
  ASSERT_TRUE(ListView_DeleteAllItems(list));
  // LVN_DELETEALLITEMS comes first, then one LVN_DELETEITEM for each of the two remaining items.
  EXPECT_EQ(Codes(), (std::vector<UINT>{LVN_DELETEALLITEMS, LVN_DELETEITEM, LVN_DELETEITEM}));
  EXPECT_EQ(ListView_GetItemCount(list), 0);

  // A parent that answers TRUE to LVN_DELETEALLITEMS hears of no single item.
  AddRow(list, {u"x"});
  notes_.clear();
  // The TRUE returned here becomes the parent's result for LVN_DELETEALLITEMS.
  answer_ = [](UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_DELETEALLITEMS)
      return TRUE;
    return std::nullopt;
  };
  ASSERT_TRUE(ListView_DeleteAllItems(list));
  EXPECT_EQ(Codes(), (std::vector<UINT>{LVN_DELETEALLITEMS}));
}

TEST_F(ListViewModel, OneItemHasTheFocusAndStatesNotify) {
  HWND list = MakeList();
  AddColumns(list, {{u"a", 50}});
  for (const char16_t* t : {u"0", u"1", u"2", u"3"}) AddRow(list, {t});
  notes_.clear();

  LVITEMW state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  // Both states are set on item 1 and then on item 3. Only one item holds the focus, so item 3
  // takes it from item 1 while both stay selected.
  ASSERT_TRUE(SendMessageW(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state)));
  ASSERT_TRUE(SendMessageW(list, LVM_SETITEMSTATE, 3, reinterpret_cast<LPARAM>(&state)));

  EXPECT_EQ(ListView_GetItemState(list, 1, LVIS_SELECTED | LVIS_FOCUSED),
            static_cast<UINT>(LVIS_SELECTED));
  EXPECT_EQ(ListView_GetItemState(list, 3, LVIS_SELECTED | LVIS_FOCUSED),
            static_cast<UINT>(LVIS_SELECTED | LVIS_FOCUSED));
  EXPECT_EQ(ListView_GetSelectedCount(list), 2u);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 1);
  EXPECT_EQ(ListView_GetNextItem(list, 1, LVNI_SELECTED), 3);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 3);

  // Item 1 changes, then item 1 loses the focus to item 3, which changes.
  const std::vector<Note> changed = NotesOf(LVN_ITEMCHANGED);
  ASSERT_EQ(changed.size(), 3u);
  EXPECT_EQ(changed[0].item, 1);
  EXPECT_EQ(changed[1].item, 1);
  // After losing the focus, item 1's newState is selected only.
  EXPECT_EQ(changed[1].newState, static_cast<UINT>(LVIS_SELECTED));
  EXPECT_EQ(changed[2].item, 3);
  // oldState 0 means item 3 had neither state before.
  EXPECT_EQ(changed[2].oldState, 0u);

  // All items at once (index -1), and a parent that refuses the change.
  state.state = 0;
  // An index of -1 applies the state to every item, and state 0 under the same mask clears both
  // selection and focus everywhere.
  ASSERT_TRUE(SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(&state)));
  EXPECT_EQ(ListView_GetSelectedCount(list), 0u);
  answer_ = [](UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_ITEMCHANGING) return TRUE;
    return std::nullopt;
  };
  state.state = LVIS_SELECTED;
  // The parent's TRUE to LVN_ITEMCHANGING refuses the change, so the message returns FALSE and
  // item 0 stays unselected.
  EXPECT_FALSE(SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state)));
  EXPECT_EQ(ListView_GetSelectedCount(list), 0u);
}

TEST_F(ListViewModel, SingleSelectionKeepsOneItemSelected) {
  // With LVS_SINGLESEL, selecting item 2 deselects item 0, so the count stays at 1.
  HWND list = MakeList(LVS_REPORT | LVS_SINGLESEL);
  AddColumns(list, {{u"a", 50}});
  for (const char16_t* t : {u"0", u"1", u"2"}) AddRow(list, {t});
  LVITEMW state{};
  state.stateMask = LVIS_SELECTED;
  state.state = LVIS_SELECTED;
  SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
  SendMessageW(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&state));
  EXPECT_EQ(ListView_GetSelectedCount(list), 1u);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 2);
}

TEST_F(ListViewModel, BadRequestsFailWithoutHarm) {
  HWND list = MakeList();
  AddColumns(list, {{u"a", 50}, {u"b", 50}});
  AddRow(list, {u"a long item text", u"b"});

  // Each case is a message, its parameters and the result it must return. The what text labels the
  // failure output.
  struct Case {
    const char* what;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT expected;
  };
  // badItem asks for item 7 of a one-row list, and badSubItem for column 9 of a two-column list.
  LVITEMW badItem{};
  badItem.iItem = 7;
  badItem.mask = LVIF_TEXT;
  LVITEMW badSubItem{};
  badSubItem.iSubItem = 9;
  // Messages that answer with an index fail with -1, and the rest fail with FALSE.
  const Case cases[] = {
      {"insert item, null", LVM_INSERTITEMW, 0, 0, -1},
      {"insert column, null", LVM_INSERTCOLUMNW, 0, 0, -1},
      {"get item, null", LVM_GETITEMW, 0, 0, FALSE},
      {"get item, no such item", LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&badItem), FALSE},
      {"set item text, no such sub-item", LVM_SETITEMTEXTW, 0,
       reinterpret_cast<LPARAM>(&badSubItem), FALSE},
      {"get column, null", LVM_GETCOLUMNW, 0, 0, FALSE},
      {"item rect, null", LVM_GETITEMRECT, 0, 0, FALSE},
      {"sub-item rect, null", LVM_GETSUBITEMRECT, 0, 0, FALSE},
      {"hit test, null", LVM_HITTEST, 0, 0, -1},
      {"ensure visible, no such item", LVM_ENSUREVISIBLE, 5, 0, FALSE},
      {"column width, no such column", LVM_SETCOLUMNWIDTH, 4, MAKELPARAM(10, 0), FALSE},
      {"sort, no callback", LVM_SORTITEMS, 0, 0, FALSE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SendMessageW(list, c.msg, c.wParam, c.lParam), c.expected) << c.what;
  }

  // A text that asks for the callback is never read; a short buffer gets a cut, ended text.
  LVITEMW callback{};
  callback.mask = LVIF_TEXT;
  callback.iItem = 1;
  // LPSTR_TEXTCALLBACKW is given as the text. The item goes in at index 1 after the existing row,
  // and its text reads empty.
  callback.pszText = LPSTR_TEXTCALLBACKW;
  EXPECT_EQ(ListView_InsertItem(list, &callback), 1);
  EXPECT_EQ(Text(list, 1, 0), u"");
  // The buffer is prefilled with '#' so that a missing terminator would show. Five characters hold
  // four of the text plus the terminator, and the return value counts those four.
  WCHAR small[5] = {u'#', u'#', u'#', u'#', u'#'};
  LVITEMW cut{};
  cut.pszText = small;
  cut.cchTextMax = 5;
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&cut)), 4);
  EXPECT_EQ(std::u16string(small), u"a lo");
}

TEST_F(ListViewModel, SortedInsertSortAndFind) {
  // LVS_SORTASCENDING places each new row by its text, so pear, Apple and fig end up as Apple,
  // fig, pear.
  HWND list = MakeList(LVS_REPORT | LVS_SORTASCENDING);
  AddColumns(list, {{u"a", 80}});
  for (const char16_t* t : {u"pear", u"Apple", u"fig"}) AddRow(list, {t});
  EXPECT_EQ(Text(list, 0, 0), u"Apple");
  EXPECT_EQ(Text(list, 1, 0), u"fig");
  EXPECT_EQ(Text(list, 2, 0), u"pear");

  LVFINDINFOW find{};
  find.flags = LVFI_STRING;
  // LVFI_STRING matches a whole text: FIG finds fig at 1, and a start of -1 searches from the
  // first item.
  find.psz = u"FIG";
  EXPECT_EQ(
      SendMessageW(list, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)),
      1);
  // LVFI_PARTIAL matches a prefix, so pe finds pear at 2.
  find.flags = LVFI_PARTIAL;
  find.psz = u"pe";
  EXPECT_EQ(
      SendMessageW(list, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)),
      2);

  // Sorting by the items' parameters, largest first.
  for (int i = 0; i < 3; ++i) {
    LVITEMW param{};
    param.mask = LVIF_PARAM;
    param.iItem = i;
    // The params 0, 10 and 20 go to Apple, fig and pear in their sorted order.
    param.lParam = i * 10;
    SendMessageW(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&param));
  }
  // The comparator receives the items' lParams and returns b - a, which is negative when a is
  // larger. Larger params therefore come first: pear (20), fig (10), Apple (0).
  const PFNLVCOMPARE descending = [](LPARAM a, LPARAM b, LPARAM) -> int {
    return static_cast<int>(b - a);
  };
  // LVM_SORTITEMS takes the callback in lParam and the value passed through to it in wParam, here
  // 0.
  ASSERT_TRUE(SendMessageW(list, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(descending)));
  EXPECT_EQ(Text(list, 0, 0), u"pear");
  EXPECT_EQ(Text(list, 2, 0), u"Apple");
}

}  // namespace
}  // namespace comctl_test
