// The steps every paste command shares: clearing the table, placing the clipboard lines as
// header and rows, and finishing the table.
//
// Line 0 gives the headers: column 0 "序" (check boxes, the row numbers), then one data
// column per cell of line 0, headed by its number, a full stop and the cell's text. Every
// line (line 0 included) gives a row at its own index; cells beyond the header's have no
// column and are dropped. FinishPaste then removes row 0 and the rows with too little text.
#pragma once

#include <afx.h>

#include <functional>
#include <vector>

#include "cartulane/table.h"

namespace cartulane {

// The header of the row-number column.
inline constexpr const WCHAR* kNumberColumnHeading = u"序";

struct PlacementOptions {
  // The column of cell 0: 1, or 2 when the picture column "1.path" stands in front.
  int firstDataColumn = 1;
  // Changes a cell's text before it is placed (line, cell index, text); called only for
  // cells that have a column.
  std::function<void(int line, int cell, CString& text)> rewriteCell;
  // Called once per line after its row was inserted and cell 0 placed.
  std::function<void(int line, const CString& firstCell)> firstCellPlaced;
};

// Deletes every row (and every cell state) and every column.
void ClearTable(Table& table);
// Places `lines` into a table that ClearTable emptied.
void PlaceLines(Table& table, const std::vector<CString>& lines, const PlacementOptions& options);
// Deletes row 0 and every row whose data cells joined are at most as many characters as
// the table has columns, sizes the data columns and numbers the rows from 1.
void FinishPaste(Table& table);

// The plain paste (command "原样粘贴") of `clipboardText` into `table`.
void PasteAsIs(Table& table, const CString& clipboardText);

}  // namespace cartulane
