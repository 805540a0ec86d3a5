// Stored texts kept as "|"-separated hexadecimal DES cipher bytes, and their deciphering.
//
// A hex text reads "|L|b1|b2|...": L is the plain text's length in UTF-16 units and each b is
// one cipher byte, all in base 16. The cipher bytes are DES blocks in electronic-codebook mode
// under an 8-character key taken in the ANSI code page; the plain bytes are ANSI text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cipher/des_cipher.h"

// Most blocks deciphered from one hex text.
inline constexpr int kMaxHexTextBlocks = 16;

// Deciphers a hex text under `key`. Never fails: missing or malformed fields read as 0, a text
// without separators gives the empty text, a wrong key gives unreadable text of at most L units.
std::u16string DecryptHexText(std::u16string_view key, std::u16string_view hexText);

// The DES key of a hex-text key: the first eight bytes of its ANSI copy, completed with zeros
// when the copy is shorter.
DesBlock HexTextKey(std::u16string_view key);

// The parts of `text` between separators, in order: always one more than the separators,
// empty parts included (a leading separator gives an empty first part).
std::vector<std::u16string> SplitString(std::u16string_view text, char16_t separator);

// `text` in the thread's ANSI code page, in a zero-filled buffer of twice the unit count plus
// one bytes (room for every double-byte character and a terminating zero).
std::vector<char> AnsiCopy(std::u16string_view text);
