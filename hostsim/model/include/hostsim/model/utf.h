// UTF-16 <-> UTF-8 for the call log, error descriptions and the file formats.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hostsim::model {

// Unpaired surrogates become U+FFFD.
std::string ToUtf8(std::u16string_view text);
// Empty result for invalid UTF-8 (overlong forms, surrogates and truncated sequences included).
std::optional<std::u16string> FromUtf8(std::string_view text);

}  // namespace hostsim::model
