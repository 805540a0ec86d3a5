// Filling a caller's text buffer the way Windows functions do, for every stand-in that hands
// text out (window text, class names, control items, folder names).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace machine {

// Copies `text` into `buffer` of `capacity` characters, cut to fit and always ended by a zero.
// Returns the number of characters copied; a null buffer or a capacity below 1 copies
// nothing. `Char` is char16_t, or char for the ANSI functions.
template <typename Char>
int CopyText(std::basic_string_view<Char> text, Char* buffer, std::int64_t capacity) {
  if (buffer == nullptr || capacity < 1) return 0;
  const auto count =
      static_cast<std::size_t>(std::min(static_cast<std::int64_t>(text.size()), capacity - 1));
  std::copy_n(text.data(), count, buffer);
  buffer[count] = 0;
  return static_cast<int>(count);
}

inline int CopyText(std::u16string_view text, char16_t* buffer, std::int64_t capacity) {
  return CopyText<char16_t>(text, buffer, capacity);
}

}  // namespace machine
