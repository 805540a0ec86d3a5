/*
 * Repeats each clipboard line as many times as the number in its quantity column, then pastes the
 * result as it stands. The quantity column is the last header cell containing kQuantityTitle. A
 * line without that column counts once. Line and text totals are summed first, so an oversized
 * result is refused before anything is built and the table stays untouched.
 */
#include "cartulane/quantity.h"

#include <cctype>
#include <climits>
#include <new>

#include "cartulane/ansi_text.h"
#include "cartulane/paste.h"
#include "cartulane/split_text.h"

namespace cartulane {

int FindQuantityColumn(const CString& titleLine) {
  const std::vector<CString> cells = SplitText(titleLine, u'\t');
  // Scanning from the last cell back makes the rightmost matching heading win.
  for (size_t c = cells.size(); c-- > 0;) {
    if (cells[c].Find(kQuantityTitle) >= 0) return static_cast<int>(c);
  }
  return -1;
}

// Reads a leading integer from the 8-bit text: spaces, one optional sign, then digits. Anything
// after the digits is ignored, and no digits give 0; " -12x" gives -12.
int ReadQuantity(const CString& cell) {
  const std::string ansi = ToAnsi(cell);
  size_t at = 0;
  while (at < ansi.size() && std::isspace(static_cast<unsigned char>(ansi[at]))) ++at;
  bool negative = false;
  if (at < ansi.size() && (ansi[at] == '+' || ansi[at] == '-')) negative = ansi[at++] == '-';
  long long value = 0;
  for (; at < ansi.size() && ansi[at] >= '0' && ansi[at] <= '9'; ++at) {
    value = value * 10 + (ansi[at] - '0');
    // Pinning at INT_MAX + 1 keeps the long long from overflowing, and still lets a negative value
    // come out as exactly INT_MIN.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  // Only positive overflow is clamped here; a zero or negative count later places no copy of the
  // line.
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

long long LineCount(const CString& line, int quantityColumn) {
  if (quantityColumn < 0) return 1;
  try {
    const std::vector<CString> cells = SplitText(line, u'\t');
    if (static_cast<size_t>(quantityColumn) >= cells.size()) return 1;
    CString cell = cells[static_cast<size_t>(quantityColumn)];
    cell.Remove(u'\r');
    cell.Remove(u'\n');
    // The header line, whose quantity cell holds the title, counts once and so stays first.
    if (cell.Find(kQuantityTitle) >= 0) return 1;
    return ReadQuantity(cell);
  } catch (const std::bad_alloc&) {
    return 1;
  }
}

std::optional<std::vector<CString>> ExpandByQuantity(const std::vector<CString>& lines) {
  const int quantityColumn = lines.empty() ? -1 : FindQuantityColumn(lines.front());
  size_t total = 0;
  size_t text = 0;
  std::vector<long long> counts;
  counts.reserve(lines.size());
  for (const CString& line : lines) {
    // Empty lines count 0 and are dropped.
    const long long count = line.IsEmpty() ? 0 : LineCount(line, quantityColumn);
    counts.push_back(count);
    if (count <= 0) continue;
    // Each sum stays far below the range of size_t: a count is at most INT_MAX, and the sums
    // stop at their ceilings.
    total += static_cast<size_t>(count);
    text += static_cast<size_t>(count) * static_cast<size_t>(line.GetLength());
    // The check runs after every line, so a single huge count is refused as soon as its line is
    // added.
    if (total > kMaxExpandedLines || text > kMaxExpandedText) return std::nullopt;
  }
  std::vector<CString> expanded;
  expanded.reserve(total);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Copies are made in order, so a line's repeats sit together where the line was.
    for (long long n = 0; n < counts[i]; ++n) expanded.push_back(lines[i]);
  }
  return expanded;
}

bool ExpandByQuantityPaste(Table& table, const CString& clipboardText) {
  const std::optional<std::vector<CString>> lines =
      ExpandByQuantity(SplitText(clipboardText, u'\n'));
  if (!lines) return false;
  ClearTable(table);
  std::vector<std::u16string_view> views;
  views.reserve(lines->size());
  for (const CString& line : *lines) views.push_back(line.Str());
  PlaceLines(table, views, {});
  return true;
}

}  // namespace cartulane
