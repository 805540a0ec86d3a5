/*
 * Copies the list control's columns and rows into plain vectors and can rebuild the list from that
 * copy. RunKeepingTheList takes the copy before the command touches the list. If the command
 * throws std::bad_alloc, the copy is restored, so the list ends either fully changed or as it was.
 * Take only reads the list, so a bad_alloc inside Take leaves the snapshot empty and there is
 * nothing to restore.
 */
#include "list_snapshot.h"

#include <new>
#include <optional>

#include "cartulane/paste.h"
#include "list_table.h"

namespace cartulane {
namespace {

// Only these two state bits are copied and put back; any other item state is not kept.
constexpr UINT kKeptStates = LVIS_SELECTED | LVIS_FOCUSED;

// The whole heading, however long.
CString HeadingOf(const ListCtrlEx::CListCtrlEx& list, int column, LVCOLUMNW& info) {
  // The buffer doubles until the heading is shorter than room - 1. A 255-character result in 256
  // slots may be cut off, so the call is retried with 512. The same call also fills fmt and cx in
  // `info`, which the caller reads afterwards.
  for (int room = 256;; room *= 2) {
    std::vector<WCHAR> buffer(static_cast<size_t>(room));
    info.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
    info.pszText = buffer.data();
    info.cchTextMax = room;
    if (!list.GetColumn(column, &info)) return {};
    const CString heading(buffer.data());
    if (heading.GetLength() < room - 1) return heading;
  }
}

}  // namespace

ListSnapshot ListSnapshot::Take(ListCtrlEx::CListCtrlEx& list) {
  ListSnapshot snapshot;
  const int columns = list.GetColumnCount();
  for (int column = 0; column < columns; ++column) {
    LVCOLUMNW info{};
    Column kept;
    kept.heading = HeadingOf(list, column, info);
    kept.format = info.fmt;
    kept.width = info.cx;
    kept.kind = list.GetColumnKind(column);
    snapshot.columns_.push_back(std::move(kept));
  }
  for (int row = 0; row < list.GetItemCount(); ++row) {
    Row kept;
    for (int column = 0; column < columns; ++column) {
      kept.cells.push_back(list.GetItemText(row, column));
      // Cells in other columns are recorded as unchecked, so `checked` always has one entry per
      // column.
      const bool box = snapshot.columns_[static_cast<size_t>(column)].kind == ListCtrlEx::CheckBox;
      kept.checked.push_back(box && list.IsCellChecked(row, column));
    }
    kept.state = list.GetItemState(row, kKeptStates);
    snapshot.rows_.push_back(std::move(kept));
  }
  return snapshot;
}

void ListSnapshot::Restore(ListCtrlEx::CListCtrlEx& list) const {
  ListTable table(list);
  ClearTable(table);
  for (size_t c = 0; c < columns_.size(); ++c) {
    const int column = static_cast<int>(c);
    // The kind is set before the column is inserted, the same order ListTable::InsertColumn uses.
    list.SetColumnKind(column, columns_[c].kind);
    list.InsertColumn(column, columns_[c].heading, columns_[c].format, columns_[c].width);
  }
  for (size_t r = 0; r < rows_.size(); ++r) {
    const int row = static_cast<int>(r);
    const Row& kept = rows_[r];
    // An item is created with its first cell's text; a row with no cells gets an empty item.
    list.InsertItem(row, kept.cells.empty() ? CString() : kept.cells[0]);
    for (size_t c = 1; c < kept.cells.size(); ++c)
      list.SetItemText(row, static_cast<int>(c), kept.cells[c]);
    for (size_t c = 0; c < kept.checked.size(); ++c) {
      if (kept.checked[c]) list.SetCellChecked(row, static_cast<int>(c), true);
    }
    if (kept.state != 0) list.SetItemState(row, kept.state, kKeptStates);
  }
}

bool RunKeepingTheList(ListCtrlEx::CListCtrlEx& list, const std::function<void(Table&)>& command) {
  std::optional<ListSnapshot> before;
  try {
    // The snapshot is taken inside the try, so memory running out while copying is also caught.
    before = ListSnapshot::Take(list);
    ListTable table(list);
    command(table);
    return true;
  } catch (const std::bad_alloc&) {
    // What the command built is let go first, which gives the memory to put the list back.
    if (before) before->Restore(list);
    return false;
  }
}

}  // namespace cartulane
