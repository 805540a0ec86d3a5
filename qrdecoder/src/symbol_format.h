// The format and version information of a QR Code symbol (ISO/IEC 18004): the valid
// codewords, and reading them back with the nearest valid codeword.
#pragma once

#include <cstdint>
#include <optional>

struct SymbolFormat {
  int level = 0;  // 0 L, 1 M, 2 Q, 3 H
  int mask = 0;   // 0 to 7
};

// The 15-bit format word of `format`, masked as the symbol holds it.
std::uint32_t FormatWord(const SymbolFormat& format);
// The format of the valid word nearest to `word`, when it lies within 3 bits of one.
std::optional<SymbolFormat> NearestFormat(std::uint32_t word, int* distance = nullptr);

// The 18-bit version word of versions 7 to 40.
std::uint32_t VersionWord(int version);
// The version of the valid word nearest to `word`, when it lies within 3 bits of one.
std::optional<int> NearestVersion(std::uint32_t word, int* distance = nullptr);

// Modules a side of a symbol of `version`.
constexpr int SymbolSide(int version) {
  return 4 * version + 17;
}
