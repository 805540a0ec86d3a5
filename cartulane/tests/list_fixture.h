// A CListCtrlEx on a parent window that records the LCXN_* messages, driven with injected
// mouse and keyboard input.
#pragma once

#include <afxwin.h>
#include <listctrl/list_ctrl_ex.h>
#include <machine/scoped_prefix.h>

#include <functional>
#include <vector>

namespace cartulane_test {

struct Notification {
  UINT message;
  WPARAM wParam;
  std::vector<int32_t> record;  // the integers lParam pointed to (text: none)
  std::u16string text;          // LCXN_ENDEDIT: the edited text
};

// Records the LCXN_* messages and, as WM_NOTIFY, the list view's NM_DBLCLK.
class CRecordingParent : public CWnd {
 public:
  std::vector<Notification> notifications;
  // Runs as each LCXN_* message arrives, before it is recorded.
  std::function<void(UINT message)> onNotification;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class ListFixture {
 public:
  static constexpr UINT kListId = 2015;

  // A list of `rows` rows with columns 0 CheckBox ("序"), 1 Edit ("内容"), 2 Text ("说明").
  explicit ListFixture(int rows = 3);
  ~ListFixture();

  // The centre of a cell (or a point `dx` px right of the cell's left edge) on the screen.
  POINT CellPoint(int row, int column) const;
  POINT CellPointAt(int row, int column, int dx) const;
  CRect Cell(int row, int column) const;
  std::vector<UINT> Messages() const;
  void Click(POINT screen);

  machine::ScopedPrefix prefix;
  CRecordingParent parent;
  ListCtrlEx::CListCtrlEx list;
};

}  // namespace cartulane_test
