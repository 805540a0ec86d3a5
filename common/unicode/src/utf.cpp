/*
 * Reads and writes UTF-8 and UTF-16 one code point at a time, and builds the three whole-text
 * conversions on those steps. NextCodePoint and NextUtf8 each read one code point and move the
 * caller's index past it; AppendUtf8 and AppendUtf16 each write one. Each whole-text function runs
 * a reader over the input and feeds every result to a writer. On malformed UTF-8, the strict
 * conversion gives nothing, while the replacing one writes U+FFFD.
 */
#include "unicode/utf.h"

#include <cstdint>

namespace unicode {
namespace {

bool IsHighSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}
bool IsSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

}  // namespace

char32_t NextCodePoint(std::u16string_view text, std::size_t& i) {
  const char32_t c = text[i++];
  // The bound check means a high half in the last unit has no partner and falls through to U+FFFD.
  if (IsHighSurrogate(c) && i < text.size() && IsLowSurrogate(text[i]))
    return 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00);
  return IsSurrogate(c) ? kReplacement : c;
}

std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<std::uint8_t>(text[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  // `minimum` is the smallest value that needs this length, so shorter encodings are refused as
  // overlong: C0 AF leaves c = 0x2F, which is below 0x80.
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, c = lead & 0x1Fu, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, c = lead & 0x0Fu, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, c = lead & 0x07u, minimum = 0x10000;
  } else {
    // A continuation byte or an F8 to FF lead ends here with `i` past the lead only.
    return std::nullopt;
  }
  // `i` moves only past good continuation bytes, so after "\xE4\xB8" "a" the next call starts at
  // 'a'.
  for (int k = 0; k < extra; ++k, ++i) {
    if (i >= text.size() || (static_cast<std::uint8_t>(text[i]) & 0xC0) != 0x80)
      return std::nullopt;
    c = (c << 6) | (static_cast<std::uint8_t>(text[i]) & 0x3Fu);
  }
  // Four bytes can hold values up to 0x1FFFFF, so this range check is needed.
  if (c < minimum || c > 0x10FFFF || IsSurrogate(c)) return std::nullopt;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Example: 0x1F600 - 0x10000 = 0xF600; the top ten bits 0x3D give D83D and the low ten bits 0x200
// give DE00.
void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 | (c >> 10));
    out += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
  }
}

std::string Utf8FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) AppendUtf8(out, NextCodePoint(text, i));
  return out;
}

std::optional<std::u16string> Utf16FromUtf8(std::string_view text) {
  std::u16string out;
  // Each UTF-8 byte yields at most one UTF-16 unit (four bytes give two), so the input length is
  // enough.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<char32_t> c = NextUtf8(text, i);
    // The first malformed sequence discards everything already converted.
    if (!c) return std::nullopt;
    AppendUtf16(out, *c);
  }
  return out;
}

std::u16string Utf16FromUtf8Replacing(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();)
    AppendUtf16(out, NextUtf8(text, i).value_or(kReplacement));
  return out;
}

}  // namespace unicode
