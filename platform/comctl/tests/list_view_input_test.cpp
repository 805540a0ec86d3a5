// Mouse and keys on the list view: selection, the click notifications with their records,
// column clicks through the header, and resizing a column by its divider.
#include "list_view_fixture.h"

namespace comctl_test {
namespace {

// Builds a four-row, two-column report table and gives the tests helpers that turn cells into
// screen points and read the selection back in index order.
class ListViewInput : public ListViewTest {
 protected:
  // Full-row selection makes a click on any cell select its row. notes_ is cleared last, so the
  // insert notifications from building the table never reach a test's counts.
  HWND MakeTable(DWORD style = LVS_REPORT | LVS_SHOWSELALWAYS) {
    HWND list = MakeList(style);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    AddColumns(list, {{u"a", 40}, {u"b", 120}});
    for (const char16_t* t : {u"0", u"1", u"2", u"3"}) AddRow(list, {t, u"cell"});
    notes_.clear();
    return list;
  }

  // Returns the centre of the cell's label rectangle in screen coordinates, which is the form the
  // injected mouse events take.
  POINT CellPoint(HWND list, int item, int subItem) {
    RECT cell = SubItemRect(list, item, subItem, LVIR_LABEL);
    return ScreenCentre(list, cell);
  }

  static std::vector<int> Selected(HWND list) {
    std::vector<int> out;
    // Walks LVNI_SELECTED from -1 until the control returns a negative index, so the result is
    // ascending and is empty when nothing is selected.
    for (int i = ListView_GetNextItem(list, -1, LVNI_SELECTED); i >= 0;
         i = ListView_GetNextItem(list, i, LVNI_SELECTED)) {
      out.push_back(i);
    }
    return out;
  }

  static void ClickWith(POINT p, UINT key) {
    // The key goes down before the click and up after it, and the queue is pumped once at the end,
    // so the control handles all three events in that order.
    desktop::InjectKeyDown(key);
    desktop::InjectClick(p);
    desktop::InjectKeyUp(key);
    desktop::PumpMessages();
  }
};

TEST_F(ListViewInput, AClickSelectsTheRowThenReportsTheCellOnRelease) {
  HWND list = MakeTable();
  const POINT p = CellPoint(list, 1, 1);
  desktop::InjectClick(p);
  desktop::PumpMessages();

  EXPECT_EQ(GetFocus(), list);
  EXPECT_EQ(Selected(list), std::vector<int>{1});
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 1);
  const std::vector<UINT> codes = Codes();
  ASSERT_FALSE(codes.empty());
  // The press reports NM_SETFOCUS before anything else, and NM_CLICK comes last.
  EXPECT_EQ(codes.front(), static_cast<UINT>(NM_SETFOCUS));
  EXPECT_EQ(codes.back(), static_cast<UINT>(NM_CLICK));
  const std::vector<Note> clicks = NotesOf(NM_CLICK);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].item, 1);
  EXPECT_EQ(clicks[0].subItem, 1);
  // NM_CLICK records its point in client coordinates, so the injected screen point is converted
  // before the comparison.
  POINT client = p;
  ScreenToClient(list, &client);
  EXPECT_EQ(clicks[0].point.x, client.x);
  EXPECT_EQ(clicks[0].point.y, client.y);
  // Exactly one LVN_ITEMCHANGED is expected for row 1 becoming selected and focused.
  EXPECT_EQ(NotesOf(LVN_ITEMCHANGED).size(), 1u);
}

TEST_F(ListViewInput, ControlAndShiftExtendTheSelection) {
  HWND list = MakeTable();
  desktop::InjectClick(CellPoint(list, 0, 0));
  desktop::PumpMessages();
  // A control-click adds row 2 and leaves row 0 alone, giving {0, 2}, and the NM_CLICK record
  // carries LVKF_CONTROL.
  ClickWith(CellPoint(list, 2, 1), VK_CONTROL);
  EXPECT_EQ(Selected(list), (std::vector<int>{0, 2}));
  EXPECT_EQ(NotesOf(NM_CLICK).back().keyFlags, static_cast<UINT>(LVKF_CONTROL));
  // A shift-click selects from row 2, where the control-click left the anchor, to row 3, and drops
  // row 0.
  ClickWith(CellPoint(list, 3, 1), VK_SHIFT);
  EXPECT_EQ(Selected(list), (std::vector<int>{2, 3}));
  // A second control-click on row 2 deselects it, even in column 0, because full-row selection
  // makes every cell stand for its row.
  ClickWith(CellPoint(list, 2, 0), VK_CONTROL);
  EXPECT_EQ(Selected(list), (std::vector<int>{3}));

  // Below the rows: nothing is hit and the selection goes.
  RECT last{};
  // LVIR_BOUNDS gives the last row's full extent, so a point 10 pixels below its bottom lies past
  // every row.
  ListView_GetItemRect(list, 3, &last, LVIR_BOUNDS);
  desktop::InjectClick(ScreenPoint(list, POINT{20, last.bottom + 10}));
  desktop::PumpMessages();
  EXPECT_TRUE(Selected(list).empty());
  // A miss is recorded as -1 in both item and subItem.
  EXPECT_EQ(NotesOf(NM_CLICK).back().item, -1);
  EXPECT_EQ(NotesOf(NM_CLICK).back().subItem, -1);
}

TEST_F(ListViewInput, DoubleAndRightClicksReportTheirCells) {
  HWND list = MakeTable();
  desktop::InjectDoubleClick(CellPoint(list, 2, 1));
  desktop::PumpMessages();
  ASSERT_EQ(NotesOf(NM_DBLCLK).size(), 1u);
  EXPECT_EQ(NotesOf(NM_DBLCLK)[0].item, 2);
  EXPECT_EQ(NotesOf(NM_DBLCLK)[0].subItem, 1);
  // The double-click also activates the item, and that is reported as a separate LVN_ITEMACTIVATE.
  EXPECT_EQ(NotesOf(LVN_ITEMACTIVATE).size(), 1u);

  // Clearing the notes makes the right-click counts start from zero.
  notes_.clear();
  desktop::InjectClick(CellPoint(list, 0, 0), desktop::MouseButton::Right);
  desktop::PumpMessages();
  ASSERT_EQ(NotesOf(NM_RCLICK).size(), 1u);
  EXPECT_EQ(NotesOf(NM_RCLICK)[0].item, 0);
  EXPECT_EQ(NotesOf(NM_RCLICK)[0].subItem, 0);
  // A right-click selects its row but sends NM_RCLICK in place of NM_CLICK.
  EXPECT_EQ(Selected(list), std::vector<int>{0});
  EXPECT_TRUE(NotesOf(NM_CLICK).empty());
}

// The first press of a double-click takes the focus; the second does not, so a window that
// took it in between (an editor the first click opened) keeps it.
TEST_F(ListViewInput, TheSecondPressOfADoubleClickLeavesTheFocusWhereItIs) {
  HWND list = MakeTable();
  HWND edit = MakeControl(u"Edit", WS_CHILD | WS_VISIBLE, RECT{200, 0, 260, 20}, 77);
  SetFocus(edit);
  // answer_ runs inside the parent's handling of each message. Moving the focus to the edit during
  // NM_CLICK plays the part of an editor opened by the first press, and returning std::nullopt
  // leaves the parent's usual answer.
  answer_ = [&](UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == NM_CLICK) {
      EXPECT_EQ(GetFocus(), list) << "the first press took the focus";
      SetFocus(edit);
    }
    return std::nullopt;
  };
  desktop::InjectDoubleClick(CellPoint(list, 2, 1));
  desktop::PumpMessages();
  ASSERT_EQ(NotesOf(NM_CLICK).size(), 1u);
  ASSERT_EQ(NotesOf(NM_DBLCLK).size(), 1u);
  // The focus is still on the edit, so the second press did not take it back.
  EXPECT_EQ(GetFocus(), edit);
}

TEST_F(ListViewInput, HeaderClicksBecomeColumnClicks) {
  // Each pass builds a fresh table: once with sortable headers, and once with LVS_NOSORTHEADER,
  // where no LVN_COLUMNCLICK may arrive.
  for (DWORD extra : {0u, static_cast<DWORD>(LVS_NOSORTHEADER)}) {
    HWND list = MakeTable(LVS_REPORT | extra);
    HWND header = ListView_GetHeader(list);
    RECT item{};
    ASSERT_TRUE(Header_GetItemRect(header, 1, &item));
    desktop::InjectClick(ScreenCentre(header, item));
    desktop::PumpMessages();
    const std::vector<Note> clicks = NotesOf(LVN_COLUMNCLICK);
    if (extra == 0) {
      ASSERT_EQ(clicks.size(), 1u);
      // A column click names no item, so item is -1 and subItem is the column, 1. The sender is
      // the list and not the header.
      EXPECT_EQ(clicks[0].item, -1);
      EXPECT_EQ(clicks[0].subItem, 1);
      EXPECT_EQ(clicks[0].from, list);
    } else {
      EXPECT_TRUE(clicks.empty());
    }
    EXPECT_TRUE(Selected(list).empty());
    // Destroying the list and clearing the notes keeps the second pass from counting the first
    // pass's click.
    DestroyWindow(list);
    notes_.clear();
  }
}

TEST_F(ListViewInput, DraggingADividerResizesItsColumn) {
  HWND list = MakeTable();
  HWND header = ListView_GetHeader(list);
  RECT item{};
  ASSERT_TRUE(Header_GetItemRect(header, 0, &item));
  // The divider is the right edge of header item 0, taken at mid-height. Dragging it 25 pixels
  // right turns column 0's width of 40 into 65.
  const POINT from = ScreenPoint(header, POINT{item.right, (item.top + item.bottom) / 2});
  desktop::InjectDrag(from, POINT{from.x + 25, from.y});
  desktop::PumpMessages();
  EXPECT_EQ(ListView_GetColumnWidth(list, 0), 65);
  // Column 1 now starts where column 0 ends, at 65.
  EXPECT_EQ(SubItemRect(list, 0, 1).left, 65);
}

TEST_F(ListViewInput, ArrowKeysMoveTheSelection) {
  HWND list = MakeTable();
  // The click selects row 0, and the two down keys move the selection to row 2.
  desktop::InjectClick(CellPoint(list, 0, 1));
  desktop::InjectKey(VK_DOWN);
  desktop::InjectKey(VK_DOWN);
  desktop::PumpMessages();
  EXPECT_EQ(Selected(list), std::vector<int>{2});
  // This press extends the selection from row 2 to row 3 rather than moving it.
  desktop::InjectKey(VK_DOWN, true);
  desktop::PumpMessages();
  EXPECT_EQ(Selected(list), (std::vector<int>{2, 3}));
  // Home collapses the selection to row 0.
  desktop::InjectKey(VK_HOME);
  desktop::PumpMessages();
  EXPECT_EQ(Selected(list), std::vector<int>{0});
  EXPECT_FALSE(NotesOf(LVN_KEYDOWN).empty());
}

}  // namespace
}  // namespace comctl_test
