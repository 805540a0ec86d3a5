// The editable list: check boxes by click, notifications and their order, cell records,
// in-place editing and the drawing of a ticked box.
#include <desktop/input.h>
#include <gtest/gtest.h>
#include <listctrl/in_place_edit.h>
#include <listctrl/check_box_geometry.h>

#include <algorithm>

#include "list_fixture.h"

namespace {

using cartulane_test::ListFixture;
using Messages = std::vector<UINT>;

// A click 10 px into check-box cell (1,0) ticks it; the parent sees the change, then the check
// click, then the plain click.
TEST(ListCtrlEx, AClickOnACheckBoxTogglesItAndNotifiesInOrder) {
  ListFixture f;
  f.Click(f.CellPointAt(1, 0, 10));
  EXPECT_TRUE(f.list.IsCellChecked(1, 0));
  ASSERT_EQ(f.Messages(), (Messages{LCXN_CHECKCHANGED, LCXN_CHECKCLICKED, LCXN_CLICK}));
  const WPARAM self = reinterpret_cast<WPARAM>(&f.list);
  EXPECT_EQ(f.parent.notifications[0].wParam, self);
  // After ticking, the third record field is 1 in the change record and 2 in the check-click
  // record; after unticking below, both read 0. The plain click carries only row and column.
  EXPECT_EQ(f.parent.notifications[0].record, (std::vector<int32_t>{1, 0, 1}));
  EXPECT_EQ(f.parent.notifications[1].record, (std::vector<int32_t>{1, 0, 2}));
  EXPECT_EQ(f.parent.notifications[2].record, (std::vector<int32_t>{1, 0}));

  f.parent.notifications.clear();
  f.Click(f.CellPointAt(1, 0, 10));
  EXPECT_FALSE(f.list.IsCellChecked(1, 0));
  EXPECT_EQ(f.parent.notifications[0].record, (std::vector<int32_t>{1, 0, 0}));
  EXPECT_EQ(f.parent.notifications[1].record, (std::vector<int32_t>{1, 0, 0}));
}

// With Shift or Control held, a click only selects: there is no toggle and no notification.
TEST(ListCtrlEx, ShiftOrControlClicksOnlySelect) {
  for (UINT key : {VK_SHIFT, VK_CONTROL}) {
    ListFixture f;
    desktop::InjectKeyDown(key);
    f.Click(f.CellPointAt(0, 0, 10));
    desktop::InjectKeyUp(key);
    // Pumping delivers the key release before the next key's fixture is built.
    desktop::PumpMessages();
    EXPECT_FALSE(f.list.IsCellChecked(0, 0)) << key;
    EXPECT_TRUE(f.Messages().empty()) << key;
    EXPECT_TRUE(f.list.GetItemState(0, LVIS_SELECTED) & LVIS_SELECTED) << key;
  }
}

struct ClickBoxCase {
  const char* name;
  int dxFromCellLeft;  // a function of the cell height h, below
  bool toggles;
};

// The click box starts 7 px into the cell and is h px wide, h being the cell height, so it reaches
// past the drawn box; with h = 17, offsets 7 to 23 toggle. Each case uses a fresh fixture so that
// one toggle cannot carry into the next case.
TEST(ListCtrlEx, TheClickBoxEdges) {
  ListFixture probe;
  const int h = probe.Cell(0, 0).Height();
  const CRect drawn = ListCtrlEx::DrawnCheckBox(probe.Cell(0, 0));
  const int drawnRight = drawn.right - probe.Cell(0, 0).left;
  const ClickBoxCase cases[] = {
      {"last pixel of the 7-px strip", 6, false},
      {"first pixel of the click box", 7, true},
      {"inside the drawn box", 9, true},
      {"4 px right of the drawn box", drawnRight + 3, true},
      {"last pixel of the click box", 7 + h - 1, true},
      {"right of the click box", 7 + h, false},
  };
  for (const auto& c : cases) {
    ListFixture f;
    f.Click(f.CellPointAt(0, 0, c.dxFromCellLeft));
    EXPECT_EQ(f.list.IsCellChecked(0, 0), c.toggles) << c.name;
    // Every click ends with LCXN_CLICK, whether or not it toggled.
    EXPECT_EQ(f.Messages().back(), UINT{LCXN_CLICK}) << c.name;
  }
}

TEST(ListCtrlEx, ClicksOutsideCellsAndOnOtherKinds) {
  ListFixture f;
  CRect last = f.Cell(2, 1);
  CPoint below(last.CenterPoint().x, last.bottom + 40);
  f.list.ClientToScreen(&below);
  f.Click(below);
  ASSERT_EQ(f.Messages(), Messages{LCXN_CLICK});
  // A point below the last row hits no cell, so the click record is -1, -1.
  EXPECT_EQ(f.parent.notifications[0].record, (std::vector<int32_t>{-1, -1}));

  f.parent.notifications.clear();
  f.Click(f.CellPointAt(0, 2, 10));  // a Text cell: no toggle
  ASSERT_EQ(f.Messages(), Messages{LCXN_CLICK});
  EXPECT_EQ(f.parent.notifications[0].record, (std::vector<int32_t>{0, 2}));
}

TEST(ListCtrlEx, CheckBoxesIgnoreKeys) {
  ListFixture f;
  // Clicking Text cell (0,2) selects row 0 without toggling anything, so the Space key below
  // reaches the list.
  f.Click(f.CellPoint(0, 2));
  f.parent.notifications.clear();
  desktop::InjectKey(VK_SPACE);
  desktop::PumpMessages();
  // Space leaves the check-box cell unchanged and sends nothing.
  EXPECT_FALSE(f.list.IsCellChecked(0, 0));
  EXPECT_TRUE(f.Messages().empty());
}

TEST(ListCtrlEx, SetCellCheckedActsOnlyOnCheckBoxColumns) {
  ListFixture f;
  f.list.SetCellChecked(0, 1, true);
  // Column 1 is an Edit column, so the call is ignored and nothing is sent.
  EXPECT_FALSE(f.list.IsCellChecked(0, 1));
  EXPECT_TRUE(f.Messages().empty());
}

TEST(ListCtrlEx, DeleteItemKeepsTheRecordsOfTheRowsBelowUnderTheirOldIndex) {
  ListFixture f;
  f.list.SetCellChecked(2, 0, true);
  ASSERT_TRUE(f.list.DeleteItem(1));
  EXPECT_EQ(f.list.GetItemCount(), 2);
  // Row 2's item moved up to index 1, but its tick did not follow, so index 1 reads unchecked.
  EXPECT_FALSE(f.list.IsCellChecked(0, 0));
  EXPECT_FALSE(f.list.IsCellChecked(1, 0));
  // A new item at index 2 finds the record still kept under that index, so it reads checked.
  f.list.InsertItem(2, u"3");
  EXPECT_TRUE(f.list.IsCellChecked(2, 0));
  // An index beyond the rows is refused with false.
  EXPECT_FALSE(f.list.DeleteItem(7));
}

TEST(ListCtrlEx, DeleteAllItemsClearsEveryRecordAndDeleteColumnForgetsItsKind) {
  ListFixture f(1);
  f.list.SetCellChecked(0, 0, true);
  ASSERT_TRUE(f.list.DeleteAllItems());
  EXPECT_EQ(f.list.GetItemCount(), 0);
  f.list.InsertItem(0, u"1");
  // After DeleteAllItems, a new row at an old index starts unchecked because no record survives.
  EXPECT_FALSE(f.list.IsCellChecked(0, 0));

  ASSERT_TRUE(f.list.DeleteColumn(1));
  // After the deletion, kinds read Text at indices 1 and 2, while column 0 keeps CheckBox.
  EXPECT_EQ(f.list.GetColumnKind(1), ListCtrlEx::Text);
  EXPECT_EQ(f.list.GetColumnKind(2), ListCtrlEx::Text);
  EXPECT_EQ(f.list.GetColumnKind(0), ListCtrlEx::CheckBox);
}

TEST(ListCtrlEx, DeleteItemForgetsTheRecordsOfTheDeletedRow) {
  ListFixture f;
  f.list.SetCellChecked(1, 0, true);
  ASSERT_TRUE(f.list.IsCellChecked(1, 0));
  // Deleting the ticked row discards its record instead of leaving it under index 1.
  ASSERT_TRUE(f.list.DeleteItem(1));
  EXPECT_FALSE(f.list.IsCellChecked(1, 0)) << "the row now at index 1 starts unchecked";
  EXPECT_FALSE(f.list.IsCellChecked(0, 0));
}

TEST(ListCtrlEx, ARightClickIsReportedAfterTheListSelectsTheRow) {
  ListFixture f;
  std::vector<bool> selectedWhenReported;
  // The callback runs as each notification arrives, so it sees the selection at the moment of the
  // right-click report.
  f.parent.onNotification = [&](UINT message) {
    if (message == LCXN_RCLICK)
      selectedWhenReported.push_back(f.list.GetItemState(2, LVIS_SELECTED) & LVIS_SELECTED);
  };
  desktop::InjectClick(f.CellPoint(2, 1), desktop::MouseButton::Right);
  desktop::PumpMessages();
  ASSERT_EQ(f.Messages(), Messages{LCXN_RCLICK});
  EXPECT_EQ(f.parent.notifications[0].wParam, reinterpret_cast<WPARAM>(&f.list));
  EXPECT_EQ(f.parent.notifications[0].record, (std::vector<int32_t>{2, 1}));
  // Row 2 was already selected when LCXN_RCLICK was sent.
  EXPECT_EQ(selectedWhenReported, std::vector<bool>{true});
  EXPECT_FALSE(f.list.IsCellChecked(2, 0));

  f.parent.notifications.clear();
  CPoint below(f.Cell(2, 1).CenterPoint().x, f.Cell(2, 1).bottom + 40);
  f.list.ClientToScreen(&below);
  // Time is advanced between the two right presses so that they stay separate clicks.
  desktop::AdvanceTime(1000);
  desktop::InjectClick(below, desktop::MouseButton::Right);
  desktop::PumpMessages();
  ASSERT_EQ(f.Messages(), Messages{LCXN_RCLICK});
  EXPECT_EQ(f.parent.notifications[0].record, (std::vector<int32_t>{-1, -1}));
}

// A double-click on a Text cell repaints its row before the list reports the double-click:
// paint that the list did not make is gone from the row, and only from the row.
TEST(ListCtrlEx, ADoubleClickOnATextCellRepaintsItsRowAtOnce) {
  ListFixture f;
  f.Click(f.CellPoint(1, 2));  // the first press selects the row
  const COLORREF stain = RGB(250, 10, 10);
  const CRect otherRow = f.Cell(0, 2);
  {
    CClientDC dc(&f.list);
    CRect row;
    f.list.GetItemRect(1, &row, LVIR_BOUNDS);
    // Row 1 and a cell of row 0 are painted over behind the list's back before the second press.
    dc.FillSolidRect(&row, stain);
    dc.FillSolidRect(&otherRow, stain);
  }
  std::vector<COLORREF> rowWhenReported;
  f.parent.onNotification = [&](UINT message) {
    if (message != LCXN_DBLCLICK) return;
    CClientDC dc(&f.list);
    // The pixel is read inside the handler, so row 1 must already be repainted when LCXN_DBLCLICK
    // is sent.
    rowWhenReported.push_back(dc.GetPixel(f.Cell(1, 2).left + 1, f.Cell(1, 2).top + 1));
  };
  f.parent.notifications.clear();
  desktop::InjectClick(f.CellPoint(1, 2));  // the second press, within the double-click time
  desktop::PumpMessages();
  ASSERT_EQ(rowWhenReported.size(), 1u);
  EXPECT_NE(rowWhenReported[0], stain);
  CClientDC dc(&f.list);
  // Row 0 keeps the stain, so the repaint covered only the clicked row.
  EXPECT_EQ(dc.GetPixel(otherRow.left + 1, otherRow.top + 1), stain);
}

// Where the ink of `text` starts, relative to its drawing origin, and how wide its extent is,
// in the list's font.
struct TextInk {
  int offset = 0;
  int width = 0;
};

// Draws the text off-screen with its origin at x = 20 and scans columns left to right for the
// first pixel not in the window colour. The offset is that column minus 20, and the width is the
// text extent.
TextInk InkOf(CListCtrl& list, const CString& text) {
  CClientDC screen(&list);
  CDC memory;
  memory.CreateCompatibleDC(&screen);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&screen, 200, 40);
  // The old bitmap and font are kept so they can be selected back before the memory DC goes away.
  CBitmap* oldBitmap = memory.SelectObject(&bitmap);
  // A list without a font of its own draws in the default GUI font.
  const HGDIOBJ font = list.GetFont() != nullptr ? list.GetFont()->GetSafeHandle()
                                                 : ::GetStockObject(DEFAULT_GUI_FONT);
  const HGDIOBJ oldFont = memory.SelectObject(font);
  memory.FillSolidRect(0, 0, 200, 40, ::GetSysColor(COLOR_WINDOW));
  memory.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
  memory.SetBkMode(TRANSPARENT);
  // The 20 px margin leaves room for glyphs whose ink starts left of the origin, which gives a
  // negative offset.
  CRect rect(20, 0, 200, 40);
  memory.DrawText(text, &rect, DT_LEFT);
  TextInk ink{-1, memory.GetTextExtent(text).cx};
  // The outer loop stops once an offset is found; if no pixel has ink, the offset stays -1.
  for (int x = 0; x < 200 && ink.offset < 0; ++x)
    for (int y = 0; y < 40; ++y)
      if (memory.GetPixel(x, y) != ::GetSysColor(COLOR_WINDOW)) {
        ink.offset = x - 20;
        break;
      }
  memory.SelectObject(oldFont);
  memory.SelectObject(oldBitmap);
  return ink;
}

// The first column inside `rect` of the list on the screen (its grid lines left out) that
// holds ink, anything but the window colour; -1 when none does.
int FirstInkColumn(CListCtrl& list, const CRect& rect) {
  CClientDC dc(&list);
  const COLORREF paper = ::GetSysColor(COLOR_WINDOW);
  for (int x = rect.left + 1; x < rect.right - 1; ++x)
    for (int y = rect.top + 1; y < rect.bottom - 1; ++y)
      if (dc.GetPixel(x, y) != paper) return x;
  return -1;
}

// Text and Edit cells draw their text in the cell narrowed by 3 px on the left: Text cells
// right-aligned in a right-formatted column and centred otherwise, Edit cells also left-aligned
// in a left-formatted column.
TEST(ListCtrlEx, CellTextIsAlignedByKindAndFormatThreePixelsInFromTheLeft) {
  enum class Align { Left, Centre, Right };
  struct {
    int column;  // 1 Edit, 2 Text
    int format;
    Align expected;
  } cases[] = {
      {2, LVCFMT_CENTER, Align::Centre}, {2, LVCFMT_RIGHT, Align::Right},
      {2, LVCFMT_LEFT, Align::Centre},   {1, LVCFMT_LEFT, Align::Left},
      {1, LVCFMT_RIGHT, Align::Right},   {1, LVCFMT_CENTER, Align::Centre},
  };
  const CString text = u"WM";
  for (const auto& c : cases) {
    // The trace value is the column times 10 plus the format code, so each case is named in any
    // failure.
    SCOPED_TRACE(c.column * 10 + c.format);
    ListFixture f;
    LVCOLUMNW format{};
    format.mask = LVCF_FMT;
    format.fmt = c.format;
    f.list.SetColumn(c.column, &format);
    f.list.SetItemText(0, c.column, text);
    f.list.RedrawWindow();
    desktop::PumpMessages();
    const CRect cell = f.Cell(0, c.column);
    const TextInk ink = InkOf(f.list, text);
    const int left = cell.left + 3;
    // Left starts at cell.left + 3, Right ends flush at cell.right, and Centre splits the space
    // between them: a cell from 100 to 200 with 20-px text gives (103 + 200 - 20) / 2 = 141.
    const int origin = c.expected == Align::Left    ? left
                       : c.expected == Align::Right ? cell.right - ink.width
                                                    : (left + cell.right - ink.width) / 2;
    // The first inked column is that origin plus the ink offset that InkOf measured.
    EXPECT_EQ(FirstInkColumn(f.list, cell), origin + ink.offset);
  }
}

// A check-box cell's text is left-aligned 3 px to the right of its box.
TEST(ListCtrlEx, CheckBoxCellTextStartsThreePixelsRightOfTheBox) {
  ListFixture f;
  const CString text = u"WM";
  f.list.SetItemText(0, 0, text);
  f.list.RedrawWindow();
  desktop::PumpMessages();
  const CRect cell = f.Cell(0, 0);
  const CRect box = ListCtrlEx::DrawnCheckBox(cell);
  const TextInk ink = InkOf(f.list, text);
  // The scan starts at the box's right edge so that the box outline is not taken for text.
  EXPECT_EQ(FirstInkColumn(f.list, CRect(box.right, cell.top, cell.right, cell.bottom)),
            box.right + 3 + ink.offset);
}

TEST(ListCtrlEx, HitTestCellFindsTheColumnWithinTheRow) {
  ListFixture f;
  for (int column = 0; column < 3; ++column) {
    const CRect cell = f.Cell(1, column);
    // A cell's top-left corner maps to that cell, so its left edge belongs to it and not to the
    // cell before.
    const ListCtrlEx::CellPosition hit = f.list.HitTestCell(CPoint(cell.left, cell.top));
    EXPECT_EQ(hit.row, 1);
    EXPECT_EQ(hit.column, column);
  }
  // Adjacent cells share this x, and the loop above resolves it to the right-hand cell.
  EXPECT_EQ(f.Cell(0, 0).right, f.Cell(0, 1).left);
}

class Editing : public testing::Test {
 protected:
  // A double-click opens the editor on an Edit cell; pumping lets the editor appear before the
  // test acts.
  void OpenEditor(int row, int column) {
    desktop::InjectDoubleClick(f_.CellPoint(row, column));
    desktop::PumpMessages();
  }
  ListFixture f_;
};

TEST_F(Editing, EnterWritesTheTypedText) {
  OpenEditor(1, 1);
  // The editor is reached through a static accessor, and its window exists only while an edit is
  // open.
  ListCtrlEx::CInPlaceEdit* editor = ListCtrlEx::CInPlaceEdit::GetInstance();
  ASSERT_TRUE(::IsWindow(editor->m_hWnd));
  EXPECT_EQ(CWnd::GetFocus(), editor);
  int start = 0, end = 0;
  editor->GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 6);  // "text 2" selected
  desktop::TypeText(u"新的");
  desktop::InjectKey(VK_RETURN);
  desktop::PumpMessages();
  // Enter replaces the selected text, writes it to the cell and closes the editor.
  EXPECT_EQ(f_.list.GetItemText(1, 1), CString(u"新的"));
  EXPECT_FALSE(::IsWindow(editor->m_hWnd));
  const auto messages = f_.Messages();
  const auto begin = std::find(messages.begin(), messages.end(), UINT{LCXN_BEGINEDIT});
  ASSERT_NE(begin, messages.end());
  // Exactly one end of edit is reported.
  EXPECT_EQ(std::count(messages.begin(), messages.end(), UINT{LCXN_ENDEDIT}), 1);
  const auto& ended = f_.parent.notifications.back();
  EXPECT_EQ(ended.message, UINT{LCXN_ENDEDIT});
  // LCXN_ENDEDIT carries the control id in wParam, whereas the click notifications carry the list
  // pointer.
  EXPECT_EQ(ended.wParam, WPARAM{ListFixture::kListId});
  EXPECT_EQ(ended.record, (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(ended.text, u"新的");
}

TEST_F(Editing, EscapeKeepsTheCellText) {
  OpenEditor(0, 1);
  desktop::TypeText(u"thrown away");
  desktop::InjectKey(VK_ESCAPE);
  desktop::PumpMessages();
  EXPECT_EQ(f_.list.GetItemText(0, 1), CString(u"text 1"));
  // Escape still reports an end of edit, carrying the unchanged cell text.
  EXPECT_EQ(f_.parent.notifications.back().text, u"text 1");
  EXPECT_FALSE(::IsWindow(ListCtrlEx::CInPlaceEdit::GetInstance()->m_hWnd));
  // Focus returns to the list.
  EXPECT_EQ(CWnd::GetFocus(), &f_.list);
}

// The first press reports its click; the second opens the editor, then the list's own
// double-click processing runs (which leaves the editor open), then the list reports it.
TEST_F(Editing, ADoubleClickOnAnEditCellOpensTheEditorBeforeTheListsOwnProcessing) {
  OpenEditor(1, 1);
  EXPECT_EQ(f_.Messages(), (Messages{LCXN_CLICK, LCXN_BEGINEDIT, WM_NOTIFY, LCXN_DBLCLICK}));
  ListCtrlEx::CInPlaceEdit* editor = ListCtrlEx::CInPlaceEdit::GetInstance();
  ASSERT_TRUE(::IsWindow(editor->m_hWnd));
  EXPECT_EQ(CWnd::GetFocus(), editor);
  for (UINT message : {UINT{LCXN_BEGINEDIT}, UINT{LCXN_DBLCLICK}}) {
    // Both the begin-edit and the double-click records name cell (1,1).
    const auto at = std::find_if(f_.parent.notifications.begin(), f_.parent.notifications.end(),
                                 [&](const auto& n) { return n.message == message; });
    EXPECT_EQ(at->record, (std::vector<int32_t>{1, 1})) << message;
  }
}

TEST_F(Editing, AClickElsewhereWritesTheTextThenActs) {
  OpenEditor(0, 1);
  // Delete removes the whole selected text, so the cell is written back empty.
  desktop::InjectKey(VK_DELETE);
  f_.parent.notifications.clear();
  f_.Click(f_.CellPointAt(2, 0, 10));
  EXPECT_EQ(f_.list.GetItemText(0, 1), CString(u""));
  EXPECT_TRUE(f_.list.IsCellChecked(2, 0));
  ASSERT_FALSE(f_.Messages().empty());
  // The edit is ended and reported before the click is handled, so both the emptied text and the
  // new tick land.
  EXPECT_EQ(f_.Messages().front(), UINT{LCXN_ENDEDIT});
  EXPECT_EQ(f_.Messages().back(), UINT{LCXN_CLICK});
}

TEST_F(Editing, ADoubleClickOnATextCellOpensNoEditor) {
  OpenEditor(0, 2);
  EXPECT_FALSE(::IsWindow(ListCtrlEx::CInPlaceEdit::GetInstance()->m_hWnd));
  const Messages messages = f_.Messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), UINT{LCXN_DBLCLICK});
  // No editor is started on a Text cell, yet the double-click is still reported last.
  EXPECT_EQ(std::count(messages.begin(), messages.end(), UINT{LCXN_BEGINEDIT}), 0);
}

TEST(ListCtrlEx, ATickedBoxIsDrawnStrokeByStroke) {
  ListFixture f;
  f.list.SetCellChecked(0, 0, true);
  f.list.RedrawWindow();
  desktop::PumpMessages();
  const CRect box = ListCtrlEx::DrawnCheckBox(f.Cell(0, 0));
  CClientDC dc(&f.list);
  const COLORREF ink = RGB(55, 55, 55);
  // The tick uses a step w of a quarter of the box width. It starts at (left + 3w, top + w), takes
  // four points down-left, then three up-left, and each point is a 3-px vertical stroke. With a
  // 16-px box, w = 4, so the points run from (12,4) to (9,7), then (8,8) to (6,6).
  const int w = box.Width() / 4;
  int x = box.left + 3 * w;
  int y = box.top + w;
  std::vector<POINT> strokes;
  for (int i = 0; i < 4; ++i, --x, ++y) strokes.push_back({x, y});
  for (int i = 0; i < 3; ++i, --x, --y) strokes.push_back({x, y});
  for (const POINT& s : strokes) {
    for (int dy = 0; dy < 3; ++dy)
      EXPECT_EQ(dc.GetPixel(s.x, s.y + dy), ink) << s.x << "," << s.y + dy;
    // The pixel just below each stroke must not be ink, so every stroke is exactly three pixels
    // tall.
    EXPECT_NE(dc.GetPixel(s.x, s.y + 3), ink) << "end point excluded at " << s.x;
  }
  // The outline, and the box's inside in the window colour where no stroke passes.
  EXPECT_EQ(dc.GetPixel(box.left, box.top), ink);
  EXPECT_EQ(dc.GetPixel(box.right - 1, box.bottom - 1), ink);
  // Near the bottom-left corner, inside the outline, no stroke passes, so the pixel stays in the
  // window colour.
  EXPECT_EQ(dc.GetPixel(box.left + 1, box.bottom - 2), ::GetSysColor(COLOR_WINDOW));
  // An unchecked box has no tick.
  f.list.SetCellChecked(0, 0, false);
  desktop::PumpMessages();
  // Unticking repaints the box, and the tick's first point goes back to the window colour.
  EXPECT_EQ(dc.GetPixel(strokes[0].x, strokes[0].y + 1), ::GetSysColor(COLOR_WINDOW));
}

}  // namespace
