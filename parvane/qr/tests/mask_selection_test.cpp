// The fast mask choice against qrcodegen's own: the same modules under every mask, and the same
// mask as the standard's rule picks, over many symbols of every version and level.
#include <gtest/gtest.h>

#include <random>

#include "mask_selection.h"

namespace {

using qrcodegen::QrCode;
using qrcodegen::QrSegment;

constexpr QrCode::Ecc kLevels[] = {QrCode::Ecc::LOW, QrCode::Ecc::MEDIUM, QrCode::Ecc::QUARTILE,
                                   QrCode::Ecc::HIGH};

std::vector<std::uint8_t> Grid(const QrCode& symbol) {
  const int size = symbol.getSize();
  std::vector<std::uint8_t> grid(static_cast<std::size_t>(size * size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      grid[static_cast<std::size_t>(y * size + x)] = symbol.getModule(x, y);
  return grid;
}

QrCode Encode(const std::vector<std::uint8_t>& bytes, int version, QrCode::Ecc level, int mask) {
  return QrCode::encodeSegments({QrSegment::makeBytes(bytes)}, level, version, version, mask,
                                false);
}

// Random bytes that fit `version` at `level`, some short, some filling it.
std::vector<std::uint8_t> RandomData(std::mt19937& random, int version, QrCode::Ecc level) {
  for (std::size_t limit = 2953;; limit = limit * 4 / 5) {
    std::vector<std::uint8_t> bytes(std::uniform_int_distribution<std::size_t>(1, limit)(random));
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    try {
      Encode(bytes, version, level, 0);
      return bytes;
    } catch (const qrcodegen::data_too_long&) {
    }
  }
}

TEST(MaskSelection, RemaskEqualsEncodingWithThatMask) {
  std::mt19937 random(7);
  for (int version = 1; version <= 40; ++version)
    for (QrCode::Ecc level : kLevels) {
      const auto bytes = RandomData(random, version, level);
      const QrCode withMaskZero = Encode(bytes, version, level, 0);
      for (int mask = 0; mask < 8; ++mask) {
        const auto remasked = qr_layout::Remask(withMaskZero, mask);
        EXPECT_EQ(remasked.mask, mask);
        ASSERT_EQ(remasked.grid, Grid(Encode(bytes, version, level, mask)))
            << "version " << version << " level " << static_cast<int>(level) << " mask " << mask;
      }
    }
}

TEST(MaskSelection, PicksTheMaskOfTheStandardsRuleOnManySymbols) {
  std::mt19937 random(2024);
  for (int round = 0; round < 4; ++round)
    for (int version = 1; version <= 40; ++version)
      for (QrCode::Ecc level : kLevels) {
        const auto bytes = RandomData(random, version, level);
        const QrCode reference = Encode(bytes, version, level, -1);
        const auto chosen = qr_layout::ChooseMask(Encode(bytes, version, level, 0));
        ASSERT_EQ(chosen.mask, reference.getMask())
            << "version " << version << " level " << static_cast<int>(level);
        ASSERT_EQ(chosen.grid, Grid(reference));
      }
}

}  // namespace
