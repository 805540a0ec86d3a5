/*
 * Builds a report-style list control on a visible popup parent that records the list's LCXN_*
 * messages, and gives tests the screen points of cells and a single injected click. The
 * constructor creates the parent, then the list with a CheckBox, an Edit and a Text column, fills
 * the rows and pumps messages so creation is finished before any input is injected. The destructor
 * destroys the parent, which takes the child list with it, and pumps again. Every notification
 * goes into parent.notifications in arrival order, and Messages reduces that record to the message
 * codes.
 */
#include "list_fixture.h"

#include <commctrl.h>
#include <desktop/input.h>
#include <gtest/gtest.h>

namespace cartulane_test {

// Every code from LCXN_CLICK to LCXN_BEGINEDIT counts as a list message: the hook runs first, then
// the message is recorded and 0 is returned without passing it on to CWnd. For LCXN_ENDEDIT,
// lParam is an NMLVDISPINFOW giving the item, the subitem and the edited text. For any other LCXN
// code, lParam points to plain integers.
LRESULT CRecordingParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= LCXN_CLICK && message <= LCXN_BEGINEDIT) {
    if (onNotification) onNotification(message);
    Notification n{message, wParam, {}, {}};
    if (message == LCXN_ENDEDIT) {
      const auto* info = reinterpret_cast<const NMLVDISPINFOW*>(lParam);
      n.record = {info->item.iItem, info->item.iSubItem};
      n.text = info->item.pszText;
    } else {
      const auto* values = reinterpret_cast<const int32_t*>(lParam);
      const bool check = message == LCXN_CHECKCHANGED || message == LCXN_CHECKCLICKED;
      // The check messages carry three integers and the others two, so a click records two values
      // and a check change records three.
      n.record.assign(values, values + (check ? 3 : 2));
    }
    notifications.push_back(std::move(n));
    return 0;
  }
  // The list view's own double-click notification, to place it among the list's messages.
  if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == NM_DBLCLK)
    notifications.push_back({message, wParam, {}, {}});
  // Unlike the LCXN messages, a recorded NM_DBLCLK is still handed to CWnd, so the list behaves as
  // usual.
  return CWnd::WindowProc(message, wParam, lParam);
}

ListFixture::ListFixture(int rows) {
  // The desktop registers its predefined classes ("Button", which the framework's link class
  // copies) only when it is first used; until it does so by itself, use it first.
  ::GetDesktopWindow();
  // ICC_WIN95_CLASSES includes the list view class, which must be registered before the list is
  // created.
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  EXPECT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), u"parent", WS_POPUP | WS_VISIBLE, 100, 100,
                              500, 300, nullptr, nullptr));
  EXPECT_TRUE(
      list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 10, 410, 260), &parent, kListId));
  list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  list.SetColumnKind(0, ListCtrlEx::CheckBox);
  list.InsertColumn(0, u"序", LVCFMT_CENTER, 60);
  list.SetColumnKind(1, ListCtrlEx::Edit);
  list.InsertColumn(1, u"内容", LVCFMT_CENTER, 120);
  list.SetColumnKind(2, ListCtrlEx::Text);
  list.InsertColumn(2, u"说明", LVCFMT_CENTER, 120);
  // Column 0 holds the 1-based row number, so row 0 reads "1", "text 1", "note 1".
  for (int row = 0; row < rows; ++row) {
    CString number;
    number.Format(u"%d", row + 1);
    list.InsertItem(row, number);
    list.SetItemText(row, 1, u"text " + number);
    list.SetItemText(row, 2, u"note " + number);
  }
  desktop::PumpMessages();
}

ListFixture::~ListFixture() {
  // The check lets a test destroy the parent itself without a second DestroyWindow on a dead
  // handle.
  if (::IsWindow(parent.m_hWnd)) parent.DestroyWindow();
  desktop::PumpMessages();
}

// The rectangle is in the list's client coordinates; if GetCellRect fails, the test is marked
// failed and the default rectangle is returned.
CRect ListFixture::Cell(int row, int column) const {
  CRect rect;
  EXPECT_TRUE(list.GetCellRect(row, column, rect));
  return rect;
}

POINT ListFixture::CellPoint(int row, int column) const {
  const CRect rect = Cell(row, column);
  // The centre uses integer halves, so a cell from x 10 to 131 gives x 70, before conversion to
  // screen coordinates.
  CPoint point((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  list.ClientToScreen(&point);
  return point;
}

// Only the horizontal position moves with dx and the point stays on the row's middle line, which
// lets a test aim at a spot near the cell's left edge.
POINT ListFixture::CellPointAt(int row, int column, int dx) const {
  const CRect rect = Cell(row, column);
  CPoint point(rect.left + dx, (rect.top + rect.bottom) / 2);
  list.ClientToScreen(&point);
  return point;
}

std::vector<UINT> ListFixture::Messages() const {
  std::vector<UINT> out;
  for (const auto& n : parent.notifications) out.push_back(n.message);
  return out;
}

void ListFixture::Click(POINT screen) {
  desktop::AdvanceTime(1000);  // never the second click of a double-click
  desktop::InjectClick(screen);
  desktop::PumpMessages();
}

}  // namespace cartulane_test
