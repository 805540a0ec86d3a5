// UTF-8 and UTF-16, one code point at a time or whole texts: the one codec of the suite.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace unicode {

constexpr char32_t kReplacement = 0xFFFD;

// The code point that starts at text[i]: a surrogate pair read as one, an unpaired surrogate
// as U+FFFD. Advances `i` past it; `i` must be inside the text.
char32_t NextCodePoint(std::u16string_view text, std::size_t& i);

// The code point of the UTF-8 sequence that starts at text[i], advancing `i` past it; nothing
// for a malformed sequence (a bad lead or continuation byte, a truncated, overlong or
// surrogate form, a value past U+10FFFF), with `i` then past the lead byte and the
// continuation bytes that were read, so one broken sequence counts once.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& i);

void AppendUtf8(std::string& out, char32_t c);
void AppendUtf16(std::u16string& out, char32_t c);

// Whole texts. An unpaired surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);
// Nothing when any sequence is malformed.
std::optional<std::u16string> Utf16FromUtf8(std::string_view text);
// Each malformed sequence becomes U+FFFD.
std::u16string Utf16FromUtf8Replacing(std::string_view text);

}  // namespace unicode
