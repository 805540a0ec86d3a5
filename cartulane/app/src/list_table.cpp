/*
 * Wraps the list control as a Table. A heading is read through a fixed buffer, so it is cut at
 * 1279 characters. Each inserted column is centred, kColumnWidth wide, and has its kind set before
 * it is inserted.
 */
#include "list_table.h"

namespace cartulane {

CString ListTable::GetColumnHeading(int column) const {
  WCHAR buffer[kHeadingBuffer] = {};
  LVCOLUMNW info{};
  info.mask = LVCF_TEXT;
  info.pszText = buffer;
  info.cchTextMax = kHeadingBuffer;
  if (!list_.GetColumn(column, &info)) return {};
  return CString(buffer);
}

void ListTable::InsertColumn(int column, const CString& heading, ListCtrlEx::ColumnKind kind) {
  list_.SetColumnKind(column, kind);
  list_.InsertColumn(column, heading, LVCFMT_CENTER, kColumnWidth);
}

}  // namespace cartulane
