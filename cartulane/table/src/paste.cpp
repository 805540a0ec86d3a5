#include "cartulane/paste.h"

#include "cartulane/split_text.h"

namespace cartulane {
namespace {

CString DataHeading(int number, const CString& cell) {
  CString heading;
  heading.Format(u"%d.", number);
  return heading + cell;  // joined, never formatted: a "%" in the cell stays as it is
}

CString RowNumber(int row) {
  CString number;
  number.Format(u"%d", row + 1);
  return number;
}

void InsertLeadingColumns(Table& table, int firstDataColumn) {
  table.InsertColumn(0, kNumberColumnHeading, ListCtrlEx::CheckBox);
  if (firstDataColumn == 2) table.InsertColumn(1, u"1.path", ListCtrlEx::Text);
}

}  // namespace

void ClearTable(Table& table) {
  if (table.GetItemCount() > 0) table.DeleteAllItems();
  for (int columns = table.GetColumnCount(); columns > 0; --columns) table.DeleteColumn(0);
}

void PlaceLines(Table& table, const std::vector<CString>& lines, const PlacementOptions& options) {
  size_t headerCells = 0;
  for (size_t line = 0; line < lines.size(); ++line) {
    const std::vector<CString> cells = SplitText(lines[line], u'\t');
    if (line == 0) headerCells = cells.size();
    const int row = static_cast<int>(line);
    for (size_t c = 0; c < cells.size(); ++c) {
      const int cell = static_cast<int>(c);
      const int column = cell + options.firstDataColumn;
      if (line == 0) {
        if (c == 0) InsertLeadingColumns(table, options.firstDataColumn);
        table.InsertColumn(column, DataHeading(column, cells[c]), ListCtrlEx::Text);
      }
      if (c == 0) table.InsertItem(row);
      if (c >= headerCells) continue;  // no column for it
      CString text = cells[c];
      if (options.rewriteCell) options.rewriteCell(row, cell, text);
      table.SetItemText(row, column, text);
      if (c == 0 && options.firstCellPlaced) options.firstCellPlaced(row, text);
    }
  }
}

void FinishPaste(Table& table) {
  table.DeleteItem(0);

  const int columns = table.GetColumnCount();
  std::vector<int> shortRows;
  for (int row = 0; row < table.GetItemCount(); ++row) {
    int length = 0;
    for (int column = 1; column < columns && length <= columns; ++column) {
      length += table.GetItemText(row, column).GetLength();
    }
    if (length <= columns) shortRows.push_back(row);
  }
  for (auto row = shortRows.rbegin(); row != shortRows.rend(); ++row) table.DeleteItem(*row);

  for (int column = 1; column < columns; ++column) table.AutoSizeColumn(column);
  for (int row = 0; row < table.GetItemCount(); ++row) table.SetItemText(row, 0, RowNumber(row));
}

void PasteAsIs(Table& table, const CString& clipboardText) {
  const std::vector<CString> lines = SplitText(clipboardText, u'\n');
  ClearTable(table);
  PlaceLines(table, lines, {});
  FinishPaste(table);
}

}  // namespace cartulane
