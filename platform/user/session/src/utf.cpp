/*
 * Converts between UTF-8 and UTF-16 with the Windows code-page functions, first measuring the
 * result and then converting into a buffer of exactly that size.
 */
#include "utf.h"

#include <winnls.h>

namespace desktop::session {

std::optional<std::u16string> FromUtf8(std::string_view text) {
  // Returns early because a zero-length conversion yields 0, which would otherwise read as
  // failure.
  if (text.empty()) return std::u16string();
  const int size = static_cast<int>(text.size());
  const int count =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  // MB_ERR_INVALID_CHARS makes malformed UTF-8 measure as 0, which is reported as nullopt.
  if (count <= 0) return std::nullopt;
  std::u16string wide(static_cast<size_t>(count), u'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), count);
  return wide;
}

std::string ToUtf8(std::u16string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int count =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  // A failed measurement gives an empty string rather than an error.
  std::string narrow(static_cast<size_t>(count > 0 ? count : 0), '\0');
  if (count > 0)
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), count, nullptr, nullptr);
  return narrow;
}

}  // namespace desktop::session
