// The symbol encoder against qrcodegen's own: the same modules under every mask, the same
// automatic mask as the standard's rule picks, the same version, over many symbols of every
// version and level; and the packed penalty score against a module-by-module scorer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>

#include "mask_penalty.h"
#include "mask_selection.h"
#include "symbol_encoder.h"
#include "symbol_layout.h"

namespace {

using qrcodegen::QrCode;
using qrcodegen::QrSegment;

// Level indices 0 to 3 map to L, M, Q and H.
constexpr QrCode::Ecc kLevels[] = {QrCode::Ecc::LOW, QrCode::Ecc::MEDIUM, QrCode::Ecc::QUARTILE,
                                   QrCode::Ecc::HIGH};

using Grid = std::vector<std::uint8_t>;  // row-major, 1 dark

// Row-major with 1 for dark, so the two GridOf overloads give directly comparable grids.
Grid GridOf(const QrCode& symbol) {
  const int size = symbol.getSize();
  Grid grid(static_cast<std::size_t>(size * size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      grid[static_cast<std::size_t>(y * size + x)] = symbol.getModule(x, y);
  return grid;
}

// Besides converting, checks every module of the column view against the row view, so each
// comparison below also checks that the two views agree.
Grid GridOf(const qr_layout::TwoWayGrid& symbol) {
  const int size = symbol.Size();
  Grid grid(static_cast<std::size_t>(size * size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      grid[static_cast<std::size_t>(y * size + x)] = symbol.Get(x, y);
      EXPECT_EQ(symbol.columns.Get(x, y), symbol.Get(x, y))
          << "columns disagree at " << x << "," << y;
    }
  return grid;
}

// Pins the version by making minimum and maximum equal, with no level boost. It throws
// data_too_long when the bytes do not fit.
QrCode Encode(const std::vector<std::uint8_t>& bytes, int version, int level, int mask) {
  return QrCode::encodeSegments({QrSegment::makeBytes(bytes)}, kLevels[level], version, version,
                                mask, false);
}

std::unique_ptr<qr_layout::EncodedSymbol> EncodeOurs(const std::vector<std::uint8_t>& bytes,
                                                     int version, int level, int mask) {
  // EXPECT_TRUE only records a failed encode, so the symbol is returned either way.
  auto symbol = std::make_unique<qr_layout::EncodedSymbol>();
  EXPECT_TRUE(qr_layout::EncodeSegments({QrSegment::makeBytes(bytes)}, level, version, version,
                                        mask, *symbol));
  return symbol;
}

// Random bytes that fit `version` at `level`, some short, some filling it.
std::vector<std::uint8_t> RandomData(std::mt19937& random, int version, int level) {
  // Each length is drawn uniformly from 1 to limit, and each failed attempt shrinks the limit to
  // four fifths (2953, 2362, 1889, ...), so small versions soon get a length that fits. Mask 0 is
  // used only to test whether the bytes fit.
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

TEST(SymbolEncoder, EveryMaskGivesTheModulesOfQrcodegen) {
  // Fixed seeds make every run draw the same data.
  std::mt19937 random(7);
  for (int version = 1; version <= 40; ++version)
    for (int level = 0; level < 4; ++level) {
      const auto bytes = RandomData(random, version, level);
      for (int mask = 0; mask < 8; ++mask) {
        const auto ours = EncodeOurs(bytes, version, level, mask);
        EXPECT_EQ(ours->version, version);
        EXPECT_EQ(ours->mask, mask);
        ASSERT_EQ(GridOf(ours->modules), GridOf(Encode(bytes, version, level, mask)))
            << "version " << version << " level " << level << " mask " << mask;
      }
    }
}

TEST(SymbolEncoder, AutomaticMaskIsTheOneOfTheStandardsRule) {
  std::mt19937 random(2024);
  for (int round = 0; round < 4; ++round)
    for (int version = 1; version <= 40; ++version)
      for (int level = 0; level < 4; ++level) {
        const auto bytes = RandomData(random, version, level);
        // Mask -1 lets qrcodegen pick the mask; ours must pick the same one and give the same
        // modules.
        const QrCode reference = Encode(bytes, version, level, -1);
        const auto ours = EncodeOurs(bytes, version, level, -1);
        ASSERT_EQ(ours->mask, reference.getMask()) << "version " << version << " level " << level;
        ASSERT_EQ(GridOf(ours->modules), GridOf(reference));
      }
}

// Segments of every mode, each version range: the version chosen, or the refusal, as
// qrcodegen's.
TEST(SymbolEncoder, ChoosesTheSmallestVersionThatHolds) {
  std::mt19937 random(11);
  const auto text = [&](const char* alphabet, std::size_t length) {
    const std::string letters(alphabet);
    std::string result(length, ' ');
    for (char& c : result) c = letters[random() % letters.size()];
    return result;
  };
  for (std::size_t length : {1u, 17u, 40u, 150u, 700u, 2000u, 4000u, 7100u}) {
    // The inputs are a numeric run, an alphanumeric run, qrcodegen's own split of mixed text, and
    // a numeric segment followed by a byte segment.
    const std::vector<std::vector<QrSegment>> inputs = {
        {QrSegment::makeNumeric(text("0123456789", length).c_str())},
        {QrSegment::makeAlphanumeric(text("0123456789ABCXYZ $%*+-./:", length).c_str())},
        QrSegment::makeSegments(text("abc123XYZ!", length / 3 + 1).c_str()),
        {QrSegment::makeNumeric(text("0123456789", length / 2 + 1).c_str()),
         QrSegment::makeBytes(std::vector<std::uint8_t>(length / 4 + 1, 0xA5))},
    };
    for (const auto& segments : inputs)
      for (int level = 0; level < 4; ++level)
        for (auto [minVersion, maxVersion] : {std::pair{1, 40}, {5, 9}, {12, 12}, {27, 40}}) {
          SCOPED_TRACE(testing::Message() << "length " << length << " level " << level
                                          << " versions " << minVersion << " to " << maxVersion);
          qr_layout::EncodedSymbol ours;
          // Computed outside the try, so it is judged both when qrcodegen succeeds and when it
          // throws.
          const bool encoded =
              qr_layout::EncodeSegments(segments, level, minVersion, maxVersion, -1, ours);
          try {
            const QrCode reference =
                QrCode::encodeSegments(segments, kLevels[level], minVersion, maxVersion, -1, false);
            ASSERT_TRUE(encoded);
            EXPECT_EQ(ours.version, reference.getVersion());
            EXPECT_EQ(ours.mask, reference.getMask());
            EXPECT_EQ(GridOf(ours.modules), GridOf(reference));
          } catch (const qrcodegen::data_too_long&) {
            // A refusal by qrcodegen means no version in the range holds the segments, so ours
            // must refuse as well.
            EXPECT_FALSE(encoded);
          }
        }
  }
}

// The penalty computed the long way, from the rules: runs listed per line, the border as an
// endless light run for the finder-like patterns, every 2 x 2 square looked at, and the dark
// share stepped through in 5 % steps.
long StraightforwardPenalty(const Grid& grid, int size) {
  // Stands for the light border beyond the line; any run is at most 177 modules, so 4 * n never
  // reaches it.
  constexpr int kEndless = 1 << 20;
  long score = 0;
  for (bool byRows : {true, false})
    for (int i = 0; i < size; ++i) {
      std::vector<std::pair<bool, int>> runs;  // colour, length
      for (int j = 0; j < size; ++j) {
        const bool dark = grid[static_cast<std::size_t>(byRows ? i * size + j : j * size + i)];
        if (!runs.empty() && runs.back().first == dark)
          ++runs.back().second;
        else
          runs.push_back({dark, 1});
      }
      for (const auto& [dark, length] : runs)
        if (length >= 5) score += 3 + (length - 5);
      // Runs already alternate colours, so only a leading light run merges with the border, for
      // example into kEndless + 2.
      std::vector<std::pair<bool, int>> bordered = {{false, kEndless}};
      for (const auto& run : runs) {
        if (!run.first && bordered.back().first == run.first)
          bordered.back().second += run.second;
        else
          bordered.push_back(run);
      }
      if (bordered.back().first)
        bordered.push_back({false, kEndless});
      else
        bordered.back().second += kEndless;
      // Starting at 1 and stopping 5 before the end keeps r - 1 and r + 5 in range. Because
      // colours alternate, a dark run at r makes the five runs dark, light, dark, light, dark.
      for (std::size_t r = 1; r + 5 < bordered.size(); ++r) {
        if (!bordered[r].first) continue;
        const int n = bordered[r].second;
        if (bordered[r + 1].second != n || bordered[r + 2].second != 3 * n ||
            bordered[r + 3].second != n || bordered[r + 4].second != n)
          continue;
        const int before = bordered[r - 1].second;
        const int after = bordered[r + 5].second;
        if (before >= 4 * n && after >= n) score += 40;
        // Both sides may qualify and score 80 together: n = 1 with 4 light modules on each side.
        if (after >= 4 * n && before >= n) score += 40;
      }
    }
  const auto at = [&](int x, int y) { return grid[static_cast<std::size_t>(y * size + x)]; };
  // Every 2 x 2 block of one colour scores 3, and overlapping blocks count separately, so a 3 x 3
  // block of one colour scores 4 * 3 = 12.
  for (int y = 0; y + 1 < size; ++y)
    for (int x = 0; x + 1 < size; ++x)
      if (at(x, y) == at(x + 1, y) && at(x, y) == at(x, y + 1) && at(x, y) == at(x + 1, y + 1))
        score += 3;
  long dark = 0;
  for (std::uint8_t module : grid) dark += module;
  const long cells = static_cast<long>(size) * size;
  int steps = 0;
  while (std::labs(dark * 100 - cells * 50) > 5 * (steps + 1) * cells) ++steps;
  return score + 10 * steps;
}

qr_layout::TwoWayGrid& Packed(const Grid& grid, int size, qr_layout::TwoWayGrid& packed) {
  // Clearing first lets one packed grid be reused across sizes and rounds.
  packed.Clear(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (grid[static_cast<std::size_t>(y * size + x)]) packed.Set(x, y, true);
  return packed;
}

// Lines made of runs whose lengths are small multiples of each other, so that finder-like
// patterns of every scale appear, with light margins of every width, at the borders too.
Grid PatternedGrid(std::mt19937& random, int size, bool alongRows) {
  // Repeated short lengths make short runs more common, and pairs such as 1 and 3, 2 and 6, or 5
  // and 15 give the 1 : 3 ratio of finder-like patterns at several scales.
  constexpr int kLengths[] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 6, 6, 8, 9, 10, 12, 15, 16, 20};
  Grid grid(static_cast<std::size_t>(size * size));
  for (int i = 0; i < size; ++i) {
    // Each line starts with a random colour, then alternates, and the last run is cut off at the
    // side.
    bool dark = random() % 2 != 0;
    for (int j = 0; j < size;) {
      const int length = kLengths[random() % std::size(kLengths)];
      for (int k = 0; k < length && j < size; ++k, ++j)
        grid[static_cast<std::size_t>(alongRows ? i * size + j : j * size + i)] = dark;
      dark = !dark;
    }
  }
  return grid;
}

TEST(MaskPenalty, AgreesWithTheStraightforwardScorer) {
  std::mt19937 random(99);
  qr_layout::TwoWayGrid packed;
  // Every mask of symbols of every version and level.
  for (int version = 1; version <= 40; ++version)
    for (int level = 0; level < 4; ++level) {
      const auto bytes = RandomData(random, version, level);
      for (int mask = 0; mask < 8; ++mask) {
        const Grid grid = GridOf(Encode(bytes, version, level, mask));
        const int size = qr_layout::SymbolSize(version);
        Packed(grid, size, packed);
        ASSERT_EQ(qr_layout::PenaltyScore(packed.rows, packed.columns),
                  StraightforwardPenalty(grid, size))
            << "version " << version << " level " << level << " mask " << mask;
      }
    }
  // Patterned grids, including sizes at and beside the ends of the 64-bit words.
  for (int size : {21, 25, 45, 63, 65, 101, 127, 129, 153, 177})
    for (int round = 0; round < 12; ++round) {
      // Alternate rounds lay the runs along rows or along columns, so both directions get long and
      // finder-like runs.
      const Grid grid = PatternedGrid(random, size, round % 2 == 0);
      Packed(grid, size, packed);
      ASSERT_EQ(qr_layout::PenaltyScore(packed.rows, packed.columns),
                StraightforwardPenalty(grid, size))
          << "size " << size << " round " << round;
    }
}

}  // namespace
