#include "utf.h"

#include <winnls.h>

namespace desktop::session {

// A text never has more UTF-16 units than UTF-8 bytes, nor more than three UTF-8 bytes a
// unit: one call converts into a buffer of that size.
std::optional<std::u16string> FromUtf8(std::string_view text) {
  if (text.empty()) return std::u16string();
  const int size = static_cast<int>(text.size());
  std::u16string wide(text.size(), u'\0');
  const int count =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), size);
  if (count <= 0) return std::nullopt;
  wide.resize(static_cast<size_t>(count));
  return wide;
}

std::string ToUtf8(std::u16string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  std::string narrow(3 * text.size(), '\0');
  const int count = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(),
                                        static_cast<int>(narrow.size()), nullptr, nullptr);
  narrow.resize(static_cast<size_t>(count > 0 ? count : 0));
  return narrow;
}

}  // namespace desktop::session
