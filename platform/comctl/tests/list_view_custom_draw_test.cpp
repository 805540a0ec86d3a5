// Painting: the custom-draw stages, the parent's answers and colours, selection and grid
// lines, read back from the screen.
#include <gdi/surface.h>

#include "list_view_fixture.h"

namespace comctl_test {
namespace {

constexpr COLORREF kGreen = RGB(0, 200, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);

class ListViewCustomDraw : public ListViewTest {
 public:
  // One custom-draw notification reduced to what the tests compare: item is -1 outside item stages
  // and subItem is -1 outside sub-item stages, so values the control leaves in unused fields do
  // not affect equality.
  struct Stage {
    DWORD stage;
    int item;
    int subItem;
    bool operator==(const Stage&) const = default;
  };

 protected:
  HWND MakeTable(DWORD exStyle = LVS_EX_FULLROWSELECT) {
    HWND list = MakeList();
    ListView_SetExtendedListViewStyle(list, exStyle);
    AddColumns(list, {{u"a", 40}, {u"b", 120}});
    AddRow(list, {u"1", u"apple"});
    AddRow(list, {u"2", u"pear"});
    return list;
  }

  // Answers NM_CUSTOMDRAW with `respond`(record) and lets everything else through.
  void AnswerCustomDraw(std::function<LRESULT(NMLVCUSTOMDRAW&)> respond) {
    answer_ = [respond](UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
      // The code is read through NMHDR first, because only NM_CUSTOMDRAW carries the larger
      // NMLVCUSTOMDRAW; every other message returns nullopt and goes on to the parent's normal
      // handling.
      if (msg != WM_NOTIFY || reinterpret_cast<NMHDR*>(lParam)->code != NM_CUSTOMDRAW)
        return std::nullopt;
      return respond(*reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
    };
  }

  void Repaint(HWND list) {
    // Clearing first means Stages() sees only this paint; InvalidateRect with erase followed by
    // UpdateWindow paints at once instead of waiting for the queue.
    notes_.clear();
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
  }

  std::vector<Stage> Stages() const {
    std::vector<Stage> out;
    for (const Note& n : NotesOf(NM_CUSTOMDRAW)) {
      const bool itemStage = (n.stage & CDDS_ITEM) != 0;
      out.push_back(
          Stage{n.stage, itemStage ? n.item : -1, (n.stage & CDDS_SUBITEM) ? n.subItem : -1});
    }
    return out;
  }
};

// Google Test finds this by argument-dependent lookup and uses it to print Stage values in failure
// messages.
void PrintTo(const ListViewCustomDraw::Stage& s, std::ostream* out) {
  *out << "{stage 0x" << std::hex << s.stage << std::dec << ", item " << s.item << ", sub "
       << s.subItem << "}";
}

TEST_F(ListViewCustomDraw, StagesFollowTheParentsAnswers) {
  HWND list = MakeTable();
  AnswerCustomDraw([](NMLVCUSTOMDRAW& draw) -> LRESULT {
    switch (draw.nmcd.dwDrawStage) {
      case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
      case CDDS_ITEMPREPAINT:
        return CDRF_NOTIFYSUBITEMDRAW;
      default:
        return CDRF_DODEFAULT;
    }
  });
  Repaint(list);
  // The pre-paint answer asks for item and post-paint notes, and each item asks for sub-item
  // notes. So each of the two rows gives one item stage followed by one stage per column, and the
  // paint ends with CDDS_POSTPAINT.
  const DWORD sub = CDDS_SUBITEM | CDDS_ITEMPREPAINT;
  EXPECT_EQ(Stages(), (std::vector<Stage>{{CDDS_PREPAINT, -1, -1},
                                          {CDDS_ITEMPREPAINT, 0, -1},
                                          {sub, 0, 0},
                                          {sub, 0, 1},
                                          {CDDS_ITEMPREPAINT, 1, -1},
                                          {sub, 1, 0},
                                          {sub, 1, 1},
                                          {CDDS_POSTPAINT, -1, -1}}));

  // Without a request for items, the parent hears of the paint only.
  AnswerCustomDraw([](NMLVCUSTOMDRAW&) -> LRESULT { return CDRF_DODEFAULT; });
  Repaint(list);
  EXPECT_EQ(Stages(), (std::vector<Stage>{{CDDS_PREPAINT, -1, -1}}));

  // Item draw without sub-item draw: no sub-item stages.
  AnswerCustomDraw([](NMLVCUSTOMDRAW& draw) -> LRESULT {
    // Every stage except the pre-paint answers CDRF_NOTIFYPOSTPAINT, which at item level adds
    // CDDS_ITEMPOSTPAINT; the whole-control post-paint stays absent because the pre-paint did not
    // ask for it.
    return draw.nmcd.dwDrawStage == CDDS_PREPAINT ? CDRF_NOTIFYITEMDRAW : CDRF_NOTIFYPOSTPAINT;
  });
  Repaint(list);
  EXPECT_EQ(Stages(), (std::vector<Stage>{{CDDS_PREPAINT, -1, -1},
                                          {CDDS_ITEMPREPAINT, 0, -1},
                                          {CDDS_ITEMPOSTPAINT, 0, -1},
                                          {CDDS_ITEMPREPAINT, 1, -1},
                                          {CDDS_ITEMPOSTPAINT, 1, -1}}));
}

TEST_F(ListViewCustomDraw, TheParentDrawsSkippedCellsAndColoursOthers) {
  HWND list = MakeTable(0);
  AnswerCustomDraw([list](NMLVCUSTOMDRAW& draw) -> LRESULT {
    switch (draw.nmcd.dwDrawStage) {
      case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
      case CDDS_ITEMPREPAINT:
        // dwItemSpec is the row; setting clrTextBk at item level colours the cells of row 0 that
        // are drawn by default, here cell (0, 1).
        if (draw.nmcd.dwItemSpec == 0) draw.clrTextBk = kYellow;
        return CDRF_NOTIFYSUBITEMDRAW;
      case CDDS_SUBITEM | CDDS_ITEMPREPAINT: {
        if (draw.nmcd.dwItemSpec != 1 || draw.iSubItem != 1) return CDRF_DODEFAULT;
        RECT cell{};
        ListView_GetSubItemRect(list, 1, 1, LVIR_BOUNDS, &cell);
        HBRUSH green = CreateSolidBrush(kGreen);
        FillRect(draw.nmcd.hdc, &cell, green);
        DeleteObject(green);
        // The parent fills cell (1, 1) itself, and CDRF_SKIPDEFAULT keeps the control from
        // painting over it.
        return CDRF_SKIPDEFAULT;
      }
      default:
        return CDRF_DODEFAULT;
    }
  });
  Repaint(list);
  const RECT skipped = SubItemRect(list, 1, 1);
  const RECT plain = SubItemRect(list, 1, 0, LVIR_LABEL);
  const RECT coloured = SubItemRect(list, 0, 1);
  // Each cell is probed near its right edge, away from the left-aligned text.
  EXPECT_EQ(PixelAt(list, POINT{skipped.right - 3, skipped.top + 1}), kGreen);
  EXPECT_EQ(PixelAt(list, POINT{plain.right - 3, plain.top + 1}), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(PixelAt(list, POINT{coloured.right - 3, coloured.top + 1}), kYellow);
}

TEST_F(ListViewCustomDraw, DefaultDrawingShowsTextSelectionAndGridLines) {
  HWND list = MakeTable(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  // The list gets the focus, and row 1 is made selected and focused through LVM_SETITEMSTATE,
  // where stateMask picks which bits of state are set.
  SetFocus(list);
  LVITEMW state{};
  state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));

  const RECT selected = SubItemRect(list, 1, 1);
  EXPECT_EQ(PixelAt(list, POINT{selected.right - 4, selected.top + 2}),
            GetSysColor(COLOR_HIGHLIGHT));
  const RECT other = SubItemRect(list, 0, 1);
  EXPECT_EQ(PixelAt(list, POINT{other.right - 4, other.top + 2}), GetSysColor(COLOR_WINDOW));
  // A grid line at the right edge of each column and the bottom of each row.
  EXPECT_EQ(PixelAt(list, POINT{other.right - 1, other.top + 3}), GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(PixelAt(list, POINT{other.left + 5, other.bottom - 1}), GetSysColor(COLOR_3DLIGHT));

  // The text "apple" leaves pixels of the text colour in its cell.
  bool inked = false;
  for (int x = other.left; x < other.right - 1 && !inked; ++x) {
    for (int y = other.top; y < other.bottom - 1 && !inked; ++y) {
      // The loops stop short of the right and bottom edges, so the grid lines, which also differ
      // from COLOR_WINDOW, cannot count as ink; the PixelAt calls above have already flushed the
      // painting, so the surface is read directly.
      inked = gdi::GetSurfacePixel(ScreenPoint(list, POINT{x, y})) != GetSysColor(COLOR_WINDOW);
    }
  }
  EXPECT_TRUE(inked);
}

// What an insertion, a deletion or a new text repaints, as the items the parent is asked
// to draw when the queue is idle: the rows in view that changed or moved, never rows out
// of view, and nothing before the queue is idle.
TEST_F(ListViewCustomDraw, ChangesRepaintTheRowsInViewWhenTheQueueIsIdle) {
  HWND list = MakeTable();
  for (int row = 2; row < 40; ++row) AddRow(list, {u"n", u"more"});
  AnswerCustomDraw([](NMLVCUSTOMDRAW& draw) -> LRESULT {
    return draw.nmcd.dwDrawStage == CDDS_PREPAINT ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
  });
  // Lets the first full paint of the 40 rows finish, so it is not counted below.
  desktop::PumpMessages();
  const int inView = ListView_GetCountPerPage(list);
  // Row 35 must lie out of view for the out-of-view checks below.
  ASSERT_LT(inView, 30);
  // Clears the notes, lets pending painting run, and returns the rows that reached
  // CDDS_ITEMPREPAINT, in paint order.
  auto paintedItems = [&] {
    notes_.clear();
    desktop::PumpMessages();
    std::vector<int> items;
    for (const Stage& s : Stages())
      if (s.stage == CDDS_ITEMPREPAINT) items.push_back(s.item);
    return items;
  };
  auto setText = [&](int row, const char16_t* text) {
    LVITEMW cell{};
    cell.iSubItem = 1;
    cell.pszText = const_cast<LPWSTR>(text);
    SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
  };
  auto range = [](int first, int last) {
    std::vector<int> items;
    for (int i = first; i <= last; ++i) items.push_back(i);
    return items;
  };

  notes_.clear();
  AddRow(list, {u"n", u"below the view"});
  // Stages() is read before any pumping, so this checks that appending row 40 paints nothing
  // synchronously.
  EXPECT_TRUE(Stages().empty()) << "nothing is painted inside the call";
  EXPECT_EQ(paintedItems(), std::vector<int>{});
  setText(35, u"out of view");
  EXPECT_EQ(paintedItems(), std::vector<int>{});
  setText(2, u"in view");
  EXPECT_EQ(paintedItems(), std::vector<int>{2});

  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = 3;
  item.pszText = const_cast<LPWSTR>(u"new");
  ASSERT_EQ(ListView_InsertItem(list, &item), 3);
  // Inserting at 3 moves every later row down, so rows 3 through inView repaint. inView itself is
  // included; it is the index just after the last row counted by ListView_GetCountPerPage. With
  // inView 10, that means rows 3 to 10.
  EXPECT_EQ(paintedItems(), range(3, inView));
  ASSERT_TRUE(ListView_DeleteItem(list, 5));
  // Deleting row 5 moves the later rows up, so rows 5 through inView repaint.
  EXPECT_EQ(paintedItems(), range(5, inView));
}

}  // namespace
}  // namespace comctl_test
