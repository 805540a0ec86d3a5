// UTF-8 script text to the desktop's UTF-16 and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace desktop::session {

// Nothing when `text` is not valid UTF-8.
std::optional<std::u16string> FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace desktop::session
