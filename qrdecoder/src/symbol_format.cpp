#include "symbol_format.h"

#include <bit>

namespace {

constexpr std::uint32_t kFormatGenerator = 0x537;  // x^10 + x^8 + x^5 + x^4 + x^2 + x + 1
constexpr std::uint32_t kFormatMask = 0x5412;
constexpr std::uint32_t kVersionGenerator =
    0x1F25;                         // x^12 + x^11 + x^10 + x^9 + x^8 + x^5 + x^2 + 1
constexpr int kMaxCorrectable = 3;  // both codes correct 3 bit errors

// The level indexes by their two format bits: 00 M, 01 L, 10 H, 11 Q.
constexpr int kLevelOfBits[] = {1, 0, 3, 2};
constexpr std::uint32_t kBitsOfLevel[] = {1, 0, 3, 2};

// `data` followed by the remainder of its division by `generator` (a BCH code).
std::uint32_t WithRemainder(std::uint32_t data, std::uint32_t generator, int remainderBits) {
  std::uint32_t remainder = data;
  for (int i = 0; i < remainderBits; ++i)
    remainder = (remainder << 1) ^ ((remainder >> (remainderBits - 1)) * generator);
  return data << remainderBits | (remainder & ((1u << remainderBits) - 1));
}

}  // namespace

std::uint32_t FormatWord(const SymbolFormat& format) {
  const std::uint32_t data =
      kBitsOfLevel[format.level & 3] << 3 | static_cast<std::uint32_t>(format.mask & 7);
  return WithRemainder(data, kFormatGenerator, 10) ^ kFormatMask;
}

std::optional<SymbolFormat> NearestFormat(std::uint32_t word, int* distance) {
  std::optional<SymbolFormat> best;
  int bestDistance = kMaxCorrectable + 1;
  for (std::uint32_t data = 0; data < 32; ++data) {
    const SymbolFormat format{kLevelOfBits[data >> 3], static_cast<int>(data & 7)};
    const int d = std::popcount(FormatWord(format) ^ word);
    if (d < bestDistance) {
      bestDistance = d;
      best = format;
    }
  }
  if (distance != nullptr) *distance = bestDistance;
  return best;
}

std::uint32_t VersionWord(int version) {
  return WithRemainder(static_cast<std::uint32_t>(version), kVersionGenerator, 12);
}

std::optional<int> NearestVersion(std::uint32_t word, int* distance) {
  std::optional<int> best;
  int bestDistance = kMaxCorrectable + 1;
  for (int version = 7; version <= 40; ++version) {
    const int d = std::popcount(VersionWord(version) ^ word);
    if (d < bestDistance) {
      bestDistance = d;
      best = version;
    }
  }
  if (distance != nullptr) *distance = bestDistance;
  return best;
}
