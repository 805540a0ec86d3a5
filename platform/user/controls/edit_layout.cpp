/*
 * Splits an edit control's text into lines, maps a text position to its line, and maps a pixel
 * offset within a line to the nearest position. LayoutLines finds each hard line end and, when
 * wrapping, asks WrapPoint where a too-wide line should break. Lines are emitted in order, and
 * each `next` is the `start` of the following line. LineOfPosition and PositionAtX only read that
 * vector. All widths come from the caller's MeasureText, so this code never touches a device
 * context.
 */
#include "edit_layout.h"

#include <cstdlib>

namespace user {
namespace {

bool IsBreak(char16_t c) {
  return c == u'\r' || c == u'\n';
}

// Where a line that starts at `start` and may run up to `hardEnd` wraps for `width`.
size_t WrapPoint(std::u16string_view text, size_t start, size_t hardEnd, int width,
                 const MeasureText& measure) {
  // When the whole rest of the line fits, there is no wrap. Otherwise `fits` grows while the
  // prefix [start, fits+1) still fits. It starts at one character so that a line always advances,
  // even when a single character is wider than `width`; otherwise layout would loop forever on the
  // same start.
  if (measure(text.substr(start, hardEnd - start)) <= width) return hardEnd;
  size_t fits = start + 1;  // at least one character a line
  while (fits < hardEnd && measure(text.substr(start, fits + 1 - start)) <= width) ++fits;
  // Back to the last blank that fits, keeping the blanks on this line.
  for (size_t i = fits; i > start; --i) {
    // Example: with "ab cd" and room for "ab c", `fits` ends at 4. Scanning back, the blank at
    // index 2 is found, and the line becomes "ab " (end 3), so the next line starts at "cd".
    if (text[i - 1] == u' ' || text[i - 1] == u'\t') {
      size_t end = i;
      while (end < hardEnd && (text[end] == u' ' || text[end] == u'\t')) ++end;
      return end;
    }
  }
  // There is no blank before the break, so the word is cut after the last character that fits.
  return fits;
}

}  // namespace

// Example: "a\r\nb" gives {0,1,3} and {3,4,4}. Empty text gives one line {0,0,0}, and text ending
// in "\n" gives a final empty line.
std::vector<EditLine> LayoutLines(std::u16string_view text, bool wrap, int width,
                                  const MeasureText& measure) {
  std::vector<EditLine> lines;
  size_t start = 0;
  for (;;) {
    size_t hardEnd = start;
    while (hardEnd < text.size() && !IsBreak(text[hardEnd])) ++hardEnd;
    size_t end = hardEnd;
    // WrapPoint is skipped for an empty line, because it assumes at least one character (start +
    // 1).
    if (wrap && hardEnd > start) end = WrapPoint(text, start, hardEnd, width, measure);
    if (end < hardEnd) {
      // For a wrapped line, `next` equals `end`, because no break characters are consumed.
      lines.push_back(EditLine{start, end, end});
      start = end;
      continue;
    }
    size_t next = hardEnd;
    if (next < text.size()) {
      // "\r\n" is consumed as one break; a lone "\r" or "\n" is consumed as one character.
      next += (text[next] == u'\r' && next + 1 < text.size() && text[next + 1] == u'\n') ? 2 : 1;
    }
    lines.push_back(EditLine{start, hardEnd, next});
    // Only the line that reaches the end of the text stops the loop. A trailing break therefore
    // still yields one more, empty, line.
    if (hardEnd >= text.size()) break;
    start = next;
  }
  return lines;
}

// Returns the last line whose start is at or before `pos`. A position equal to a wrapped line's
// end is also the next line's start, so it lands on the next line.
size_t LineOfPosition(const std::vector<EditLine>& lines, size_t pos) {
  size_t line = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].start <= pos) line = i;
  }
  return line;
}

size_t PositionAtX(std::u16string_view text, const EditLine& line, int x,
                   const MeasureText& measure) {
  // Position `start` (x 0) is the first candidate. A negative `x` therefore yields the line start.
  size_t best = line.start;
  int bestDistance = std::abs(x);
  for (size_t pos = line.start + 1; pos <= line.end; ++pos) {
    const int distance = std::abs(measure(text.substr(line.start, pos - line.start)) - x);
    // The comparison is strict, so on a tie the earlier position wins.
    if (distance < bestDistance) {
      best = pos;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace user
