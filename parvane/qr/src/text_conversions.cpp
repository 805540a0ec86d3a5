/*
 * Converts CString text to UTF-8 or ANSI code page bytes and back through the Win32 conversion
 * calls, and counts the bytes of complete UTF-8 multibyte sequences. Each conversion first asks
 * for the needed size, then converts into a buffer of exactly that size, and gives an empty result
 * when the input is empty or the size query fails.
 */
#include "parvane/qr/text_conversions.h"

#include <windows.h>

#include <cstring>

namespace {

// The length is passed explicitly, so no terminating null is counted or written.
std::string ToCodePage(UINT codePage, const CString& text) {
  if (text.IsEmpty()) return {};
  const int size = WideCharToMultiByte(codePage, 0, text.GetString(), text.GetLength(), nullptr, 0,
                                       nullptr, nullptr);
  if (size <= 0) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(codePage, 0, text.GetString(), text.GetLength(), bytes.data(), size, nullptr,
                      nullptr);
  return bytes;
}

// Leading 1 bits of a byte.
int LeadingOnes(unsigned char byte) {
  // For example, 0xE4 (1110 0100) gives 3 and 0x41 gives 0. The count < 8 bound stops 0xFF at 8.
  int count = 0;
  while (count < 8 && (byte & (0x80u >> count))) ++count;
  return count;
}

}  // namespace

std::string ToUtf8Bytes(const CString& text) {
  return ToCodePage(CP_UTF8, text);
}

std::string ToAnsiBytes(const CString& text) {
  return ToCodePage(CP_ACP, text);
}

// Counts the bytes of each lead byte with at least two leading ones whose following k - 1 bytes
// all have the top bit set; only that top bit is checked. For example, "\xE4\xB8\xAD\x41" gives 3.
int CountUtf8MultibyteBytes(const char* bytes) {
  if (!bytes) return 0;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes);
  const std::size_t end = std::strlen(bytes);
  int count = 0;
  std::size_t i = 0;
  while (i < end) {
    const int k = LeadingOnes(data[i]);
    if (k < 2) {  // a single byte or a lone continuation byte
      ++i;
      continue;
    }
    // A sequence that would run past the end stops the scan: in "\xC3\xA9\xE4\xB8", C3 A9 counts
    // 2, then E4 lacks its last byte.
    if (i + static_cast<std::size_t>(k) - 1 >= end) break;
    bool whole = true;
    for (int j = 1; j < k && whole; ++j)
      whole = (data[i + static_cast<std::size_t>(j)] & 0x80) != 0;
    if (whole) {
      count += k;
      i += static_cast<std::size_t>(k);
    } else {
      // Only one byte is skipped, so the bytes after a broken lead are examined again: in
      // "\xE4\x41\xC3\xA9", E4 fails at 41, and C3 A9 then counts 2.
      ++i;
    }
  }
  return count;
}

// Uses the same two calls as ToCodePage; `size` counts UTF-16 units. A null or empty input gives
// an empty CString.
CString Utf8ToWide(const char* bytes) {
  if (!bytes || !*bytes) return CString();
  const int length = static_cast<int>(std::strlen(bytes));
  const int size = MultiByteToWideChar(CP_UTF8, 0, bytes, length, nullptr, 0);
  if (size <= 0) return CString();
  std::u16string text(static_cast<std::size_t>(size), u'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes, length, text.data(), size);
  return CString(std::u16string_view(text));
}
