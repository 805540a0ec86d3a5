/*
 * Implements the in-memory test table. It keeps a vector of headings, a map of kinds by column
 * index, and rows as vectors of cell texts. A bad index throws std::out_of_range or returns false,
 * depending on the method. A row may be shorter than the heading list, and a missing cell reads as
 * empty.
 */
#include "plain_table.h"

#include <stdexcept>

namespace cartulane_test {

CString PlainTable::GetItemText(int row, int column) const {
  const auto& cells = rows.at(static_cast<size_t>(row));
  return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)]
                                                    : CString();
}

void PlainTable::InsertColumn(int column, const CString& heading, ListCtrlEx::ColumnKind kind) {
  if (column < 0 || column > GetColumnCount()) throw std::out_of_range("InsertColumn");
  kinds[column] = kind;
  headings.insert(headings.begin() + column, heading);
  for (auto& cells : rows) {
    // A row shorter than the insert position is left short rather than padded.
    if (static_cast<size_t>(column) <= cells.size())
      cells.insert(cells.begin() + column, CString());
  }
}

void PlainTable::InsertItem(int row) {
  if (row < 0 || row > GetItemCount()) throw std::out_of_range("InsertItem");
  // A new row gets one empty cell for each current heading.
  rows.insert(rows.begin() + row, std::vector<CString>(headings.size()));
}

void PlainTable::SetItemText(int row, int column, const CString& text) {
  if (column < 0 || column >= GetColumnCount())
    throw std::out_of_range("SetItemText: no such column");
  // at() throws for a row past the end, and for a cell that a short row lacks.
  rows.at(static_cast<size_t>(row)).at(static_cast<size_t>(column)) = text;
}

bool PlainTable::DeleteItem(int row) {
  if (row < 0 || row >= GetItemCount()) return false;
  rows.erase(rows.begin() + row);
  return true;
}

bool PlainTable::DeleteAllItems() {
  rows.clear();
  return true;
}

bool PlainTable::DeleteColumn(int column) {
  if (column < 0 || column >= GetColumnCount()) return false;
  headings.erase(headings.begin() + column);
  kinds.erase(column);
  for (auto& cells : rows) cells.erase(cells.begin() + column);
  return true;
}

std::vector<std::u16string> PlainTable::DataRows() const {
  std::vector<std::u16string> out;
  for (const auto& cells : rows) {
    std::u16string joined;
    // Column 0, the row number, is left out: cells "1", "a", "b" give "a|b".
    for (size_t c = 1; c < cells.size(); ++c) joined += (c > 1 ? u"|" : u"") + cells[c].Str();
    out.push_back(joined);
  }
  return out;
}

std::vector<std::u16string> PlainTable::HeadingTexts() const {
  std::vector<std::u16string> out;
  for (const auto& heading : headings) out.push_back(heading.Str());
  return out;
}

}  // namespace cartulane_test
