// What the dialog's list shows, kept so that a command that runs out of memory half way can
// put it back: columns (heading, alignment, width, kind), rows (every cell's text, the
// selection and focus) and the checked cells of check-box columns.
#pragma once

#include <cartulane/table.h>
#include <listctrl/list_ctrl_ex.h>

#include <functional>
#include <vector>

namespace cartulane {

class ListSnapshot {
 public:
  // Throws std::bad_alloc when there is no memory for the copy; the list is unchanged then.
  static ListSnapshot Take(ListCtrlEx::CListCtrlEx& list);
  // Empties the list and puts the snapshot back.
  void Restore(ListCtrlEx::CListCtrlEx& list) const;

 private:
  struct Column {
    CString heading;
    int format = LVCFMT_LEFT;
    int width = 0;
    ListCtrlEx::ColumnKind kind = ListCtrlEx::Text;
  };
  struct Row {
    std::vector<CString> cells;
    std::vector<bool> checked;  // per column; only check-box columns can be
    UINT state = 0;             // selected, focused
  };

  std::vector<Column> columns_;
  std::vector<Row> rows_;
};

// Runs `command` on the list as a table. When memory runs out on the way (std::bad_alloc),
// the list gets back what it held before and the result is false; nothing is half done.
bool RunKeepingTheList(ListCtrlEx::CListCtrlEx& list, const std::function<void(Table&)>& command);

}  // namespace cartulane
