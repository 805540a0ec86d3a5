// The steps every paste command shares: clearing the table and building it from the
// clipboard lines.
//
// Line 0 gives the headers: column 0 "序" (check boxes, the row numbers), then one data
// column per cell of line 0, headed by its number, a full stop and the cell's text. Every
// later line gives a row unless its text is too short (see PlaceLines); cells beyond the
// header's have no column and are dropped.
#pragma once

#include <afx.h>

#include <functional>
#include <string_view>
#include <vector>

#include "cartulane/table.h"

namespace cartulane {

// The header of the row-number column.
inline constexpr const WCHAR* kNumberColumnHeading = u"序";

struct PlacementOptions {
  // Changes a cell's text before it is placed (line, cell index, text); called only for
  // cells that have a column, on line 0 too.
  std::function<void(int line, int cell, CString& text)> rewriteCell;
  // When set, a column "1.path" stands in front of the data and holds, for each row, what
  // this gives for the row's first cell.
  std::function<CString(const CString& firstCell)> pathText;
};

// Deletes every row (and every cell state) and every column.
void ClearTable(Table& table);
// Builds a table that ClearTable emptied from `lines`: the columns from line 0, then one
// row for each later line whose data cells joined are more characters than the table has
// columns (a shorter line gives no row), numbered from 1; last, it sizes the data columns.
// Rows are only ever added at the end, so the work grows with the cells placed.
// The lines are views into the clipboard text, which outlives the call.
void PlaceLines(Table& table, const std::vector<std::u16string_view>& lines,
                const PlacementOptions& options);

// The plain paste (command "原样粘贴") of `clipboardText` into `table`.
void PasteAsIs(Table& table, const CString& clipboardText);

}  // namespace cartulane
