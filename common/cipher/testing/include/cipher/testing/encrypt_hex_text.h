// Making hex texts: the enciphering direction, for tests and the encipher tool only. The
// deliverables only ever decipher.
#pragma once

#include <string>
#include <string_view>

// The hex text of `plainText` under `key`: "|L" with L the text's length in UTF-16 units, then
// "|b" for each cipher byte, all lower-case base 16 without leading zeros. The text is taken
// in the ANSI code page and completed with zero bytes to whole blocks; texts longer than 128
// bytes make hex texts that decipher only in part.
std::u16string EncryptHexText(std::u16string_view key, std::u16string_view plainText);
