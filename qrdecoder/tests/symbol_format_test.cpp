// The format and version words of the standard, and reading them back through bit errors.
#include <gtest/gtest.h>

#include <bit>

#include "symbol_format.h"

namespace {

// Each case pairs a level and mask with a fixed 15-bit word, so FormatWord is checked against set
// values rather than against its own decoder.
TEST(SymbolFormat, WordsOfTheStandardsTables) {
  struct {
    SymbolFormat format;
    std::uint32_t word;
  } cases[] = {{{1, 0}, 0b101010000010010},  // M, mask 0
               {{0, 0}, 0b111011111000100},  // L
               {{0, 7}, 0b110100101110110},
               {{2, 0}, 0b011010101011111},   // Q
               {{3, 0}, 0b001011010001001}};  // H
  for (const auto& c : cases) {
    EXPECT_EQ(FormatWord(c.format), c.word) << c.format.level << "/" << c.format.mask;
  }
  EXPECT_EQ(VersionWord(7), 0b000111110010010100u);
  EXPECT_EQ(VersionWord(40), 0b101000110001101001u);
}

TEST(SymbolFormat, EveryWordReadsBackThroughUpToThreeBitErrors) {
  for (int level = 0; level < 4; ++level) {
    for (int mask = 0; mask < 8; ++mask) {
      const std::uint32_t word = FormatWord({level, mask});
      // These patterns flip zero, one, two and three bits, so the reported distance must equal the
      // number of flipped bits, and each of the 32 level and mask words must still come back.
      for (std::uint32_t errors : {0u, 0b1u, 0b100000010u, 0b100000000100001u}) {
        int distance = -1;
        const auto read = NearestFormat(word ^ errors, &distance);
        ASSERT_TRUE(read.has_value()) << level << "/" << mask;
        EXPECT_EQ(read->level, level);
        EXPECT_EQ(read->mask, mask);
        EXPECT_EQ(distance, std::popcount(errors));
      }
    }
  }
  for (int version = 7; version <= 40; ++version) {
    // The pattern flips three spread-out bits of the 18, and every version from 7 to 40 must still
    // be found.
    const auto read = NearestVersion(VersionWord(version) ^ 0b100000001000000001u);
    EXPECT_EQ(read, version);
  }
  EXPECT_EQ(NearestVersion(VersionWord(7) ^ 0b111100000000000000u), std::nullopt)
      << "four errors in a row are not corrected";
}

}  // namespace
