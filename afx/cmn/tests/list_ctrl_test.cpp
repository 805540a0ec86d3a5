// CListCtrl: its operations over the list view, and a derived list that draws every cell
// itself through reflected custom drawing, as the table-tidying list does, with hit
// testing and automatic column widths.
#include <tuple>
#include <vector>

#include "cmn_test_window.h"

namespace cmn_test {
namespace {

// The ID that ListHost's ON_NOTIFY entries match, so only notifications from this list are
// counted.
constexpr UINT kListId = 2015;
// kEven and kOdd paint a checkerboard: a cell gets kEven when row plus column is even.
constexpr COLORREF kEven = RGB(200, 230, 255);
constexpr COLORREF kOdd = RGB(255, 240, 200);

// Draws each cell in a colour of its own and records the stages it was asked for.
class CellList : public CListCtrl {
 public:
  // One entry per custom-draw call: the stage, then the row (or -1 when the stage has no item bit)
  // and the sub-item (or -1 when it has no sub-item bit).
  std::vector<std::tuple<DWORD, int, int>> stages;
  int columnClicks = 0;

  // The cell's rectangle: a sub-item's bounds, or the first column cut at the second.
  BOOL GetCellRect(int row, int column, CRect& rect) const {
    // LVIR_BOUNDS for sub-item 0 gives the whole row, not the first column, so that case is
    // trimmed below.
    if (column > 0) return GetSubItemRect(row, column, LVIR_BOUNDS, rect);
    if (!GetSubItemRect(row, 0, LVIR_BOUNDS, rect)) return FALSE;
    CRect next;
    // With only one column, or when column 1's rectangle cannot be had, the whole row is returned.
    if (GetHeaderCtrl()->GetItemCount() > 1 && GetSubItemRect(row, 1, LVIR_BOUNDS, next))
      rect.right = next.left;
    return TRUE;
  }

 protected:
  // Drawing goes in three rounds: PREPAINT asks for item notifications, ITEMPREPAINT asks for
  // sub-item notifications, and each cell is then filled here and its default drawing skipped, so
  // the list draws no text.
  afx_msg void OnCustomDraw(NMHDR* header, LRESULT* result) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    const DWORD stage = draw->nmcd.dwDrawStage;
    // For item stages dwItemSpec holds the row index.
    const int row = static_cast<int>(draw->nmcd.dwItemSpec);
    stages.emplace_back(stage, (stage & CDDS_ITEM) ? row : -1,
                        (stage & CDDS_SUBITEM) ? draw->iSubItem : -1);
    if (stage == CDDS_PREPAINT) {
      *result = CDRF_NOTIFYITEMDRAW;
    } else if (stage == CDDS_ITEMPREPAINT) {
      *result = CDRF_NOTIFYSUBITEMDRAW;
    } else if (stage == (CDDS_SUBITEM | CDDS_ITEMPREPAINT)) {
      CRect cell;
      // When the cell's rectangle cannot be had, the list draws that cell itself.
      if (!GetCellRect(row, draw->iSubItem, cell)) {
        *result = CDRF_DODEFAULT;
        return;
      }
      // For example row 0 column 1 gives 1, odd, so kOdd; row 1 column 1 gives 2, so kEven. The
      // temporary brush lives until the end of this branch, after FillRect.
      CBrush brush((row + draw->iSubItem) % 2 == 0 ? kEven : kOdd);
      ::FillRect(draw->nmcd.hdc, &cell, brush);
      *result = CDRF_SKIPDEFAULT;
    } else {
      *result = CDRF_DODEFAULT;
    }
  }

  // Handled through reflection, the click stays in the list; the derived-list test expects the
  // host's count to remain 0.
  afx_msg void OnColumnClick(NMHDR*, LRESULT* result) {
    ++columnClicks;
    *result = 0;
  }

  DECLARE_MESSAGE_MAP()
};

// The reflected entries catch the notifications the list sends its parent before the parent's own
// map sees them.
BEGIN_MESSAGE_MAP(CellList, CListCtrl)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
END_MESSAGE_MAP()

// A parent that counts the list notifications that reach it.
class ListHost : public CWnd {
 public:
  int columnClicks = 0;
  // Counts LVN_ITEMCHANGED; the operations test expects one for each SetItemState call that
  // selects a row.
  int itemChanges = 0;

 protected:
  afx_msg void OnColumnClick(NMHDR*, LRESULT* result) {
    ++columnClicks;
    *result = 0;
  }
  afx_msg void OnItemChanged(NMHDR*, LRESULT* result) {
    ++itemChanges;
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};

// Both entries are keyed on kListId, so they fire only for the list created by Fill.
BEGIN_MESSAGE_MAP(ListHost, CWnd)
ON_NOTIFY(LVN_COLUMNCLICK, kListId, OnColumnClick)
ON_NOTIFY(LVN_ITEMCHANGED, kListId, OnItemChanged)
END_MESSAGE_MAP()

class ListCtrl : public CommonControls {
 protected:
  // Works for CListCtrl and CellList alike; the list is made a child of host_, so SetUp must
  // already have created the host.
  template <typename List>
  void Fill(List& list) {
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS,
                            CRect(10, 10, 400, 260), &host_, kListId));
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // Column widths are 40, 60 and 60 pixels; the automatic-width test relies on column 0 keeping
    // its 40.
    EXPECT_EQ(list.InsertColumn(0, u"序号", LVCFMT_CENTER, 40), 0);
    EXPECT_EQ(list.InsertColumn(1, u"内容", LVCFMT_CENTER, 60), 1);
    EXPECT_EQ(list.InsertColumn(2, u"内容1", LVCFMT_CENTER, 60), 2);
    const char16_t* rows[][3] = {
        {u"1", u"apple", u"red"}, {u"2", u"a rather longer cell", u"x"}, {u"3", u"", u"z"}};
    for (const auto& row : rows) {
      // Each row is appended at the current count, and InsertItem's returned index places its two
      // sub-item texts.
      const int index = list.InsertItem(list.GetItemCount(), row[0]);
      list.SetItemText(index, 1, row[1]);
      list.SetItemText(index, 2, row[2]);
    }
  }

  // Only the host is made here; each test creates its own kind of list through Fill.
  void SetUp() override {
    CommonControls::SetUp();
    CreateHost(host_);
  }

  ListHost host_;
};

TEST_F(ListCtrl, OperationsReachTheListView) {
  CListCtrl list;
  Fill(list);
  EXPECT_EQ(list.GetItemCount(), 3);
  EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 3);
  EXPECT_EQ(list.GetItemText(1, 1), CString(u"a rather longer cell"));
  // An empty cell reads back as an empty CString.
  EXPECT_EQ(list.GetItemText(2, 1), CString());
  LVCOLUMN column{};
  column.mask = LVCF_FMT;
  ASSERT_TRUE(list.GetColumn(0, &column));
  EXPECT_EQ(column.fmt, LVCFMT_CENTER);

  // Texts about and beyond the size of the first buffer come back whole.
  for (int length : {254, 255, 256, 511, 512, 700}) {
    // Repeats one character `length` times.
    const CString longText(u'字', length);
    ASSERT_TRUE(list.SetItemText(0, 2, longText));
    EXPECT_EQ(list.GetItemText(0, 2), longText) << length;
  }

  EXPECT_TRUE(list.SetItemData(2, 77));
  EXPECT_EQ(list.GetItemData(2), 77u);
  list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(host_.itemChanges, 2);
  std::vector<int> selected;
  // GetNextSelectedItem returns the current index and advances `pos`, which becomes null after the
  // last selected row.
  for (POSITION pos = list.GetFirstSelectedItemPosition(); pos != nullptr;)
    selected.push_back(list.GetNextSelectedItem(pos));
  EXPECT_EQ(selected, (std::vector<int>{0, 2}));
  EXPECT_EQ(list.GetSelectedCount(), 2u);

  ASSERT_TRUE(list.DeleteItem(0));
  // Deleting row 0 moves the remaining rows up, so former row 1 is now row 0.
  EXPECT_EQ(list.GetItemText(0, 0), CString(u"2"));
  ASSERT_TRUE(list.DeleteColumn(0));
  EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);
  ASSERT_TRUE(list.DeleteAllItems());
  EXPECT_EQ(list.GetItemCount(), 0);

  // A column click reaches the parent when the list does not take it.
  CHeaderCtrl* header = list.GetHeaderCtrl();
  CRect item;
  // The rectangle is in the header's client coordinates, which Click expects.
  ASSERT_TRUE(header->GetItemRect(1, &item));
  Click(*header, item.CenterPoint());
  EXPECT_EQ(host_.columnClicks, 1);
}

TEST_F(ListCtrl, ADerivedListDrawsEveryCellThroughReflection) {
  CellList list;
  Fill(list);
  // Invalidate followed by UpdateWindow paints at once, so every custom-draw stage is recorded
  // before the checks.
  list.Invalidate();
  list.UpdateWindow();

  // Stages: the paint, then each row and each of its cells.
  ASSERT_GE(list.stages.size(), 1u + 3u * 4u);
  EXPECT_EQ(list.stages[0], std::make_tuple(DWORD{CDDS_PREPAINT}, -1, -1));
  EXPECT_EQ(list.stages[1], std::make_tuple(DWORD{CDDS_ITEMPREPAINT}, 0, -1));
  EXPECT_EQ(list.stages[2], std::make_tuple(DWORD{CDDS_SUBITEM | CDDS_ITEMPREPAINT}, 0, 0));
  // Index 2 is row 0 cell 0, index 3 cell 1, index 4 cell 2.
  EXPECT_EQ(list.stages[4], std::make_tuple(DWORD{CDDS_SUBITEM | CDDS_ITEMPREPAINT}, 0, 2));

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      CRect cell;
      ASSERT_TRUE(list.GetCellRect(row, column, cell));
      const COLORREF expected = (row + column) % 2 == 0 ? kEven : kOdd;
      // The sample point sits a few pixels inside the cell's top-left corner, off its edges.
      EXPECT_EQ(PixelAt(list, CPoint(cell.left + 3, cell.top + 2)), expected)
          << row << "," << column;
    }
  }

  // A column click handled by the list does not reach the parent.
  CRect headerItem;
  list.GetHeaderCtrl()->GetItemRect(2, &headerItem);
  Click(*list.GetHeaderCtrl(), headerItem.CenterPoint());
  EXPECT_EQ(list.columnClicks, 1);
  EXPECT_EQ(host_.columnClicks, 0);
}

TEST_F(ListCtrl, HitTestingAndAutomaticWidths) {
  CellList list;
  Fill(list);
  CRect cell;
  ASSERT_TRUE(list.GetCellRect(1, 2, cell));
  UINT flags = 0;
  // The centre of cell (1,2) lies on row 1, and the flags report it as on the item.
  EXPECT_EQ(list.HitTest(cell.CenterPoint(), &flags), 1);
  EXPECT_NE(flags & LVHT_ONITEM, 0u);
  LVHITTESTINFO info{};
  info.pt = cell.CenterPoint();
  // SubItemHitTest returns the row and also fills in the column.
  EXPECT_EQ(list.SubItemHitTest(&info), 1);
  EXPECT_EQ(info.iSubItem, 2);
  CRect last;
  list.GetItemRect(2, &last, LVIR_BOUNDS);
  // A point below the last row's bounds hits no item, giving -1.
  EXPECT_EQ(list.HitTest(CPoint(20, last.bottom + 5), &flags), -1);

  for (int column = 1; column <= 2; ++column)
    ASSERT_TRUE(list.SetColumnWidth(column, LVSCW_AUTOSIZE));
  // Autosizing fits the widest text in each column: "a rather longer cell" in column 1, "red" in
  // column 2.
  EXPECT_EQ(list.GetColumnWidth(1), list.GetStringWidth(u"a rather longer cell") + 12);
  EXPECT_EQ(list.GetColumnWidth(2), list.GetStringWidth(u"red") + 12);
  EXPECT_EQ(list.GetColumnWidth(0), 40);
  CRect second;
  list.GetSubItemRect(0, 2, LVIR_BOUNDS, second);
  // Column 2 begins after column 0's 40 pixels and column 1's new width.
  EXPECT_EQ(second.left, 40 + list.GetColumnWidth(1));
}

}  // namespace
}  // namespace cmn_test
