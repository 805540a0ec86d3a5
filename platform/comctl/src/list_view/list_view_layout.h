// Spacing of the list view's rows and cells.
#pragma once

namespace comctl {

// Room between a cell's edges and its text.
constexpr int kCellPadding = 6;
// Room before a small icon in the first column.
constexpr int kIconMargin = 2;
// Room above and below the text of a row.
constexpr int kRowPadding = 2;

}  // namespace comctl
