#include "text_layout.h"

#include <unicode/utf.h>
#include <wingdi.h>

#include <algorithm>

namespace gdi {
namespace {

std::vector<LaidChar> ApplyPrefixes(const std::u32string& text, bool prefixes) {
  std::vector<LaidChar> out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (prefixes && text[i] == U'&') {
      if (i + 1 >= text.size()) break;  // a lone '&' at the end shows nothing
      ++i;
      out.push_back({text[i], 0, text[i] != U'&'});
      continue;
    }
    out.push_back({text[i], 0, false});
  }
  return out;
}

// Hard lines: split at CR LF, CR or LF.
std::vector<std::vector<LaidChar>> SplitLines(const std::vector<LaidChar>& chars) {
  std::vector<std::vector<LaidChar>> lines(1);
  for (size_t i = 0; i < chars.size(); ++i) {
    char32_t c = chars[i].c;
    if (c == U'\r' || c == U'\n') {
      if (c == U'\r' && i + 1 < chars.size() && chars[i + 1].c == U'\n') ++i;
      lines.emplace_back();
      continue;
    }
    lines.back().push_back(chars[i]);
  }
  return lines;
}

int Width(const std::vector<LaidChar>& chars) {
  int w = 0;
  for (const LaidChar& c : chars) w += c.advance;
  return w;
}

void Measure(std::vector<LaidChar>& chars, const LayoutParams& p,
             const std::function<int(char32_t)>& advance) {
  int x = 0;
  for (LaidChar& c : chars) {
    if (c.c == U'\t' && (p.format & DT_EXPANDTABS) && p.tabWidth > 0) {
      c.advance = p.tabWidth - x % p.tabWidth;
    } else {
      c.advance = advance(c.c) + (c.c < 0x20 ? 0 : p.charExtra);
    }
    x += c.advance;
  }
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

// Wraps one hard line greedily at spaces and around ideographs; a word wider than the
// line is not split. Spaces at a break belong to neither line.
std::vector<std::vector<LaidChar>> Wrap(const std::vector<LaidChar>& line, int maxWidth) {
  constexpr size_t kNone = static_cast<size_t>(-1);
  std::vector<std::vector<LaidChar>> out;
  size_t start = 0;
  while (start < line.size()) {
    int width = 0;
    size_t end = start;
    size_t lastBreak = kNone;  // the line may end just before this index
    while (end < line.size()) {
      const LaidChar& c = line[end];
      bool space = IsSpace(c.c);
      if (end > start && !space &&
          (IsBreakableIdeograph(c.c) || IsBreakableIdeograph(line[end - 1].c)))
        lastBreak = end;
      if (!space && width + c.advance > maxWidth && lastBreak != kNone) break;
      width += c.advance;
      ++end;
      if (space) lastBreak = end;
    }
    size_t cut = end == line.size() ? end : lastBreak;
    std::vector<LaidChar> piece(line.begin() + start, line.begin() + cut);
    if (cut != line.size()) {
      while (!piece.empty() && IsSpace(piece.back().c)) piece.pop_back();
      while (cut < line.size() && IsSpace(line[cut].c)) ++cut;
    }
    out.push_back(std::move(piece));
    start = cut;
  }
  if (out.empty()) out.emplace_back();
  return out;
}

// A line too wide for `maxWidth` ends in "..." after as much of it as fits with them. With
// DT_WORD_ELLIPSIS the cut falls between words where the line has a space to cut at; with
// DT_PATH_ELLIPSIS the "..." replaces the middle and the text from the last backslash on is
// kept (cut at its end only when even it does not fit).
void AddEllipsis(std::vector<LaidChar>& line, UINT format, int maxWidth,
                 const std::function<int(char32_t)>& advance) {
  if (Width(line) <= maxWidth) return;
  const int dot = advance(U'.');
  const std::vector<LaidChar> dots(3, LaidChar{U'.', dot, false});
  std::vector<LaidChar> tail;
  if (format & DT_PATH_ELLIPSIS) {
    auto slash =
        std::find_if(line.rbegin(), line.rend(), [](const LaidChar& c) { return c.c == U'\\'; });
    if (slash != line.rend()) {
      tail.assign(slash.base() - 1, line.end());
      line.erase(slash.base() - 1, line.end());
      if (Width(tail) + 3 * dot > maxWidth) {
        line.clear();  // even the last part does not fit: it is cut at its end
        std::swap(line, tail);
      }
    }
  }
  const int room = maxWidth - 3 * dot - Width(tail);
  size_t keep = 0;
  for (int width = 0; keep < line.size() && width + line[keep].advance <= room; ++keep)
    width += line[keep].advance;
  const bool inWord =
      keep > 0 && keep < line.size() && !IsSpace(line[keep].c) && !IsSpace(line[keep - 1].c);
  if ((format & DT_WORD_ELLIPSIS) && inWord) {
    size_t space = keep;
    while (space > 0 && !IsSpace(line[space - 1].c)) --space;
    if (space > 0) keep = space - 1;  // the space before the cut word goes too
  }
  line.resize(keep);
  line.insert(line.end(), dots.begin(), dots.end());
  line.insert(line.end(), tail.begin(), tail.end());
}

}  // namespace

std::u32string DecodeUtf16(const char16_t* text, size_t count) {
  const std::u16string_view units(text, count);
  std::u32string out;
  out.reserve(count);
  for (size_t i = 0; i < count;) out.push_back(unicode::NextCodePoint(units, i));
  return out;
}

bool IsBreakableIdeograph(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

std::vector<TextLine> LayOutText(const std::u32string& text, const LayoutParams& params,
                                 const std::function<int(char32_t)>& advance) {
  std::vector<LaidChar> chars = ApplyPrefixes(text, (params.format & DT_NOPREFIX) == 0);
  std::vector<std::vector<LaidChar>> hard;
  if (params.format & DT_SINGLELINE) {
    hard.push_back(std::move(chars));
  } else {
    hard = SplitLines(chars);
  }
  std::vector<TextLine> lines;
  for (std::vector<LaidChar>& line : hard) {
    Measure(line, params, advance);
    std::vector<std::vector<LaidChar>> pieces;
    if ((params.format & DT_WORDBREAK) && !(params.format & DT_SINGLELINE)) {
      pieces = Wrap(line, params.maxWidth);
    } else {
      pieces.push_back(std::move(line));
    }
    for (std::vector<LaidChar>& piece : pieces) {
      if (params.format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS))
        AddEllipsis(piece, params.format, params.maxWidth, advance);
      TextLine out;
      out.width = Width(piece);
      out.chars = std::move(piece);
      lines.push_back(std::move(out));
    }
  }
  return lines;
}

}  // namespace gdi
