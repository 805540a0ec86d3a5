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

// The cells of line `lineIndex` that have a column, as rewritten for placing.
std::vector<CString> PlacedCells(std::u16string_view line, int lineIndex, size_t headerCells,
                                 const PlacementOptions& options) {
  std::vector<std::u16string_view> pieces = SplitViews(line, u'\t');
  if (pieces.size() > headerCells) pieces.resize(headerCells);
  std::vector<CString> cells(pieces.begin(), pieces.end());
  if (options.rewriteCell) {
    for (size_t c = 0; c < cells.size(); ++c)
      options.rewriteCell(lineIndex, static_cast<int>(c), cells[c]);
  }
  return cells;
}

// The columns from the header line: "序", the path column when there is one, then one
// column for each cell.
void InsertColumns(Table& table, const std::vector<CString>& rawCells, int firstDataColumn) {
  table.InsertColumn(0, kNumberColumnHeading, ListCtrlEx::CheckBox);
  if (firstDataColumn == 2) table.InsertColumn(1, u"1.path", ListCtrlEx::Text);
  for (size_t c = 0; c < rawCells.size(); ++c) {
    const int column = static_cast<int>(c) + firstDataColumn;
    table.InsertColumn(column, DataHeading(column, rawCells[c]), ListCtrlEx::Text);
  }
}

}  // namespace

void ClearTable(Table& table) {
  if (table.GetItemCount() > 0) table.DeleteAllItems();
  for (int columns = table.GetColumnCount(); columns > 0; --columns) table.DeleteColumn(0);
}

void PlaceLines(Table& table, const std::vector<std::u16string_view>& lines,
                const PlacementOptions& options) {
  if (lines.empty()) return;
  const int firstDataColumn = options.pathText ? 2 : 1;
  const std::vector<CString> header = SplitAtChar(CString(lines.front()), u'\t');
  InsertColumns(table, header, firstDataColumn);
  PlacedCells(lines.front(), 0, header.size(), options);  // the rewrite sees line 0 as well
  const int columns = firstDataColumn + static_cast<int>(header.size());

  int row = 0;
  for (size_t line = 1; line < lines.size(); ++line) {
    const std::vector<CString> cells =
        PlacedCells(lines[line], static_cast<int>(line), header.size(), options);
    const CString path = options.pathText ? options.pathText(cells.front()) : CString();
    size_t length = static_cast<size_t>(path.GetLength());
    for (const CString& cell : cells) length += static_cast<size_t>(cell.GetLength());
    if (length <= static_cast<size_t>(columns)) continue;  // too short to keep

    table.InsertItem(row);
    table.SetItemText(row, 0, RowNumber(row));
    if (!path.IsEmpty()) table.SetItemText(row, 1, path);
    for (size_t c = 0; c < cells.size(); ++c) {
      // A new row's cells are empty already.
      if (!cells[c].IsEmpty())
        table.SetItemText(row, static_cast<int>(c) + firstDataColumn, cells[c]);
    }
    ++row;
  }
  for (int column = 1; column < columns; ++column) table.AutoSizeColumn(column);
}

void PasteAsIs(Table& table, const CString& clipboardText) {
  const std::vector<std::u16string_view> lines = SplitViews(clipboardText.Str(), u'\n');
  ClearTable(table);
  PlaceLines(table, lines, {});
}

}  // namespace cartulane
