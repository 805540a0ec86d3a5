// How the text of an edit control falls into lines: at its line breaks and, when it
// wraps, where a line grows wider than the control.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace user {

// Width in pixels of a piece of text in the control's font.
using MeasureText = std::function<int(std::u16string_view)>;

// One line: its characters are [start, end); the next line starts at `next` (after the
// line break, or at `end` where the line was wrapped).
struct EditLine {
  size_t start = 0;
  size_t end = 0;
  size_t next = 0;
};

// The lines of `text`. "\r\n", a lone "\r" or a lone "\n" ends a line. With `wrap`, a line
// wider than `width` breaks after the last blank that fits, or, in a word too long for the
// line, after the last character that fits (never before the first). There is always at
// least one line.
std::vector<EditLine> LayoutLines(std::u16string_view text, bool wrap, int width,
                                  const MeasureText& measure);

// The line that position `pos` lies on (where a wrapped line ends, the next one).
size_t LineOfPosition(const std::vector<EditLine>& lines, size_t pos);

// The position in `line` nearest to `x` pixels from the line's start.
size_t PositionAtX(std::u16string_view text, const EditLine& line, int x,
                   const MeasureText& measure);

}  // namespace user
