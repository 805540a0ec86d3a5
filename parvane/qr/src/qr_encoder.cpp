/*
 * Encodes text into a QrEncoder's byte grid. The bytes become segments (kanji segments only unless
 * noKanji), the smallest fitting version in the allowed range is built and masked, and the packed
 * column lines are spread to one byte a module, column x at modules + x * kMaxModules. Version 0
 * searches from the smallest version, and a fixed version with autoExtend may grow up to the
 * largest.
 */
#include "parvane/qr/qr_encoder.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "kanji_segments.h"
#include "symbol_encoder.h"
#include "symbol_layout.h"

namespace {

bool OptionsValid(int level, int version, int mask) {
  return level >= 0 && level <= 3 && version >= 0 && version <= qr_layout::kMaxVersion &&
         mask >= -1 && mask <= 7;
}

// Each byte value spread to eight bytes of 0 or 1, its lowest bit first.
constexpr std::array<std::uint64_t, 256> MakeSpreadBytes() {
  std::array<std::uint64_t, 256> spread{};
  for (std::size_t value = 0; value < 256; ++value)
    for (std::size_t bit = 0; bit < 8; ++bit)
      spread[value] |= static_cast<std::uint64_t>((value >> bit) & 1) << (bit * 8);
  return spread;
}

constexpr std::array<std::uint64_t, 256> kSpreadBytes = MakeSpreadBytes();

// Column x of `columns` as bytes at `column`, eight at a time.
void StoreColumn(const std::uint64_t* line, int size, std::uint8_t* column) {
  for (int y = 0; y < size; y += 8) {
    // y steps by 8 and 64 is a multiple of 8, so each group of eight bits lies within one word.
    const std::uint64_t spread = kSpreadBytes[(line[y / 64] >> (y % 64)) & 0xFF];
    // Only bytes inside the column are written: with size 21, the last group (y = 16) copies 5.
    std::memcpy(column + y, &spread, static_cast<std::size_t>(std::min(8, size - y)));
  }
}

}  // namespace

int QrEncoder::Encode(int level, int version, int autoExtend, int mask, const char* bytes) {
  if (!bytes || !*bytes || !OptionsValid(level, version, mask)) return 0;
  const auto segments =
      qr_layout::MakeSegments(std::string_view(bytes, std::strlen(bytes)), !noKanji);
  const int minVersion = version == 0 ? qr_layout::kMinVersion : version;
  const int maxVersion = version == 0 || autoExtend ? qr_layout::kMaxVersion : version;
  qr_layout::EncodedSymbol symbol;
  if (!qr_layout::EncodeSegments(segments, level, minVersion, maxVersion, mask, symbol)) return 0;

  const int previousCount = moduleCount;
  chosenVersion = symbol.version;
  chosenMask = symbol.mask;
  moduleCount = qr_layout::SymbolSize(symbol.version);
  // Modules outside the symbol stay light: what a larger earlier symbol left is cleared.
  for (int x = 0; x < previousCount; ++x) {
    // Columns still inside the new symbol are cleared below its last row, and the others are
    // cleared whole. Going from 25 to 21 modules, columns 0 to 20 lose rows 21 to 24, and columns
    // 21 to 24 lose all 25.
    const int from = x < moduleCount ? moduleCount : 0;
    if (from < previousCount)
      std::memset(modules + x * kMaxModules + from, 0,
                  static_cast<std::size_t>(previousCount - from));
  }
  for (int x = 0; x < moduleCount; ++x)
    StoreColumn(symbol.modules.columns.Line(x), moduleCount, modules + x * kMaxModules);
  return 1;
}
