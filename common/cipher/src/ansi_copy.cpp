#include <windows.h>

#include "cipher/hex_text.h"

std::vector<char> AnsiCopy(std::u16string_view text) {
  std::vector<char> bytes(2 * text.size() + 1, '\0');
  if (!text.empty()) {
    // The last byte is never handed out, so the copy stays terminated.
    WideCharToMultiByte(CP_THREAD_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                        static_cast<int>(bytes.size() - 1), nullptr, nullptr);
  }
  return bytes;
}
