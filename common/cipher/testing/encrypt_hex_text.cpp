/*
 * Makes hex texts for tests: the ANSI copy, cut at its first zero byte and zero-padded to whole
 * blocks, is enciphered block by block and each cipher byte appended as a field.
 */
#include "cipher/testing/encrypt_hex_text.h"

#include <cstdio>
#include <cstring>

#include "cipher/des_cipher.h"
#include "cipher/hex_text.h"

namespace {

void AppendField(std::u16string& text, unsigned value) {
  char digits[16];
  int length = std::snprintf(digits, sizeof digits, "|%x", value);
  text.append(digits, digits + length);
}

}  // namespace

std::u16string EncryptHexText(std::u16string_view key, std::u16string_view plainText) {
  std::vector<char> plain = AnsiCopy(plainText);
  std::size_t length = std::strlen(plain.data());
  // Rounds the byte count up to a block: 9 bytes become 16, 0 bytes give no blocks and only the
  // length field.
  plain.resize((length + 7) / 8 * 8, '\0');

  const DesSubkeys subkeys = DesKeySchedule(HexTextKey(key));
  std::u16string text;
  // The length is in UTF-16 units of the text, not in ANSI bytes.
  AppendField(text, static_cast<unsigned>(plainText.size()));
  for (std::size_t offset = 0; offset < plain.size(); offset += sizeof(DesBlock)) {
    DesBlock block;
    std::memcpy(block.data(), plain.data() + offset, block.size());
    for (std::uint8_t byte : DesRun(block, subkeys, DesDirection::Encipher))
      AppendField(text, byte);
  }
  return text;
}
