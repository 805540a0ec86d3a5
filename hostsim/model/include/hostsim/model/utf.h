// UTF-16 <-> UTF-8 for the call log, error descriptions and the file formats.
#pragma once

#include <unicode/utf.h>

#include <optional>
#include <string>
#include <string_view>

namespace hostsim::model {

// Unpaired surrogates become U+FFFD.
inline std::string ToUtf8(std::u16string_view text) {
  return unicode::Utf8FromUtf16(text);
}
// Nothing for invalid UTF-8 (overlong forms, surrogates and truncated sequences included).
inline std::optional<std::u16string> FromUtf8(std::string_view text) {
  return unicode::Utf16FromUtf8(text);
}

}  // namespace hostsim::model
