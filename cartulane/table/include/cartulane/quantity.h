// Repeating lines by a quantity column (command "2、按【数量】列生成数据").
//
// The quantity column is the last cell of line 0 that contains "数量". Every non-empty
// line is repeated as often as its cell in that column says (read as the C run-time's
// atoi reads it); a cell that itself contains "数量" counts once, which keeps the title
// line. A count below 1 drops the line.
#pragma once

#include <afx.h>

#include <optional>
#include <vector>

#include "cartulane/table.h"

namespace cartulane {

inline constexpr const WCHAR* kQuantityTitle = u"数量";
// The most lines an expansion may make: the rows of one spreadsheet sheet, which is what
// the export is for. More would only exhaust memory.
inline constexpr size_t kMaxExpandedLines = 1048576;
// The most characters the expanded lines may hold together: a few long lines repeated can
// exhaust memory long before the line ceiling (32 Mi characters: 64 MB of text, which the
// list holds once more).
inline constexpr size_t kMaxExpandedText = 33554432;

// The index of the last cell of `titleLine` that contains "数量", or -1.
int FindQuantityColumn(const CString& titleLine);
// How often `line` counts, given the quantity column (-1: none). A line without a cell at
// that position counts once, and so does one whose quantity cannot be read for lack of
// memory.
long long LineCount(const CString& line, int quantityColumn);
// The leading decimal integer of `cell` (read in the ANSI code page) after white space and
// an optional sign; 0 without digits. Values beyond the 32-bit range are clamped to it.
int ReadQuantity(const CString& cell);

// The expanded lines, or nothing when they would be more than kMaxExpandedLines or hold
// more than kMaxExpandedText characters.
std::optional<std::vector<CString>> ExpandByQuantity(const std::vector<CString>& lines);

// The paste itself; false (with the table unchanged) when the expansion is too large.
bool ExpandByQuantityPaste(Table& table, const CString& clipboardText);

}  // namespace cartulane
