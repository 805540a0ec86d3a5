// Spreadsheet rows as a spreadsheet program copies them: a title line and data lines of
// tab-separated cells, each line ended by "\r\n".
#pragma once

#include <string>

namespace cartulane_bench {

inline constexpr int kRows = 100000;
inline constexpr int kColumns = 10;

enum class Shape {
  // Every line holds all ten cells.
  FullRows,
  // Every second line holds only its first two cells, the others stay empty.
  ShortRows,
};

// Every second line leaves its first two cells empty (for fill-down); the fourth column,
// "数量", holds 1, 2 or 3 in turn (for the repeat). With ShortRows those lines hold two
// cells instead.
std::u16string SpreadsheetRows(int rows = kRows, Shape shape = Shape::FullRows);

}  // namespace cartulane_bench
