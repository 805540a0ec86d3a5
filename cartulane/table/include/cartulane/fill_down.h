// The fill-down paste (command "1、空白行数据同上一行"): the plain paste, with every empty
// cell taking the text of the nearest non-empty cell above it in the same column.
#pragma once

#include <afx.h>

#include <vector>

#include "cartulane/table.h"

namespace cartulane {

// The most recent non-empty text of each cell position, the header line included. A cell
// is empty only when it has no characters at all (a lone "\r" is text).
class FillDown {
 public:
  explicit FillDown(size_t headerCells) : previous_(headerCells) {}

  // Remembers a non-empty `text` for position `cell`, or fills an empty one from it.
  void Apply(size_t cell, CString& text);

 private:
  std::vector<CString> previous_;
};

void FillDownPaste(Table& table, const CString& clipboardText);

}  // namespace cartulane
