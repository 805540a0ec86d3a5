// Laying text out in lines for DrawTextW: mnemonic prefixes, line breaks, word wrapping,
// tab expansion and end, word and path ellipses. Pure logic over an advance function, so it can be
// tested without fonts.
#pragma once

#include <windef.h>

#include <functional>
#include <string>
#include <vector>

namespace gdi {

struct LaidChar {
  char32_t c = 0;
  int advance = 0;
  bool mnemonic = false;  // the character after a single '&': drawn underlined
};

struct TextLine {
  std::vector<LaidChar> chars;
  int width = 0;
};

struct LayoutParams {
  UINT format = 0;    // DT_* flags
  int maxWidth = 0;   // the rectangle's width, for DT_WORDBREAK and the ellipses
  int tabWidth = 0;   // the distance between tab stops, for DT_EXPANDTABS
  int charExtra = 0;  // extra space after every character
};

// Splits UTF-16 text into code points; a lone surrogate becomes U+FFFD.
std::u32string DecodeUtf16(const char16_t* text, size_t count);

// Lays out `text` in lines. `advance` gives a code point's width in pixels (control
// characters give 0).
std::vector<TextLine> LayOutText(const std::u32string& text, const LayoutParams& params,
                                 const std::function<int(char32_t)>& advance);

// Whether a line may break before or after `c` without a space: CJK ideographs, kana and
// full-width forms.
bool IsBreakableIdeograph(char32_t c);

}  // namespace gdi
