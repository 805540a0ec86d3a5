#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "cipher/des_cipher.h"
#include "cipher/hex_text.h"

namespace {

constexpr std::size_t kMaxCipherBytes = kMaxHexTextBlocks * sizeof(DesBlock);

int HexDigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Reads a field as a base-16 number with an optional "0x", up to the first character that is
// not a hex digit; a field without digits reads as 0, and values past 32 bits saturate. Only
// ASCII characters can be digits, so reading the UTF-16 field gives what its ANSI copy would.
std::uint32_t ReadHexField(std::u16string_view field) {
  if (field.size() >= 2 && field[0] == u'0' && (field[1] == u'x' || field[1] == u'X')) {
    field.remove_prefix(2);
  }
  std::uint64_t value = 0;
  for (char16_t c : field) {
    int digit = HexDigitValue(c);
    if (digit < 0) break;
    value = std::min<std::uint64_t>(value * 16 + digit, UINT32_MAX);
  }
  return static_cast<std::uint32_t>(value);
}

// The ANSI text in `bytes` up to its first zero byte (or its end) as UTF-16.
std::u16string TextFromAnsi(const std::array<std::uint8_t, kMaxCipherBytes>& bytes) {
  const auto* text = reinterpret_cast<const char*>(bytes.data());
  int length = static_cast<int>(std::find(bytes.begin(), bytes.end(), 0) - bytes.begin());
  if (length == 0) return {};
  std::u16string wide(length, u'\0');
  int units = MultiByteToWideChar(CP_THREAD_ACP, 0, text, length, wide.data(), length);
  wide.resize(std::max(units, 0));
  return wide;
}

}  // namespace

DesBlock HexTextKey(std::u16string_view key) {
  std::vector<char> ansi = AnsiCopy(key);
  DesBlock bytes{};
  std::memcpy(bytes.data(), ansi.data(), std::min(ansi.size(), bytes.size()));
  return bytes;
}

std::u16string DecryptHexText(std::u16string_view key, std::u16string_view hexText) {
  std::vector<std::u16string> parts = SplitString(hexText, u'|');
  if (parts.size() < 2) return {};
  std::uint32_t length = ReadHexField(parts[1]);

  // Fields past the sixteenth block are ignored; a last block that is not full keeps zeros.
  std::array<std::uint8_t, kMaxCipherBytes> cipher{};
  std::size_t count = std::min(parts.size() - 2, kMaxCipherBytes);
  for (std::size_t i = 0; i < count; ++i) {
    cipher[i] = static_cast<std::uint8_t>(ReadHexField(parts[i + 2]) & 0xFF);
  }

  DesBlock keyBytes = HexTextKey(key);
  std::array<std::uint8_t, kMaxCipherBytes> plain{};
  for (std::size_t offset = 0; offset < count; offset += sizeof(DesBlock)) {
    DesBlock block;
    std::memcpy(block.data(), cipher.data() + offset, block.size());
    DesBlock clear = DesCipher(keyBytes, block);
    std::memcpy(plain.data() + offset, clear.data(), clear.size());
  }

  std::u16string text = TextFromAnsi(plain);
  if (text.size() > length) text.resize(length);
  return text;
}
