#include "symbol_reader.h"

#include <cmath>
#include <cstdint>

namespace {

// The least share of function modules a grid must read right to be the symbol's.
constexpr double kLeastPatternMatch = 0.9;

// Bits read in order, the first read becoming the most significant.
class BitCollector {
 public:
  void Add(bool bit) { word_ = word_ << 1 | (bit ? 1u : 0u); }
  std::uint32_t Word() const { return word_; }

 private:
  std::uint32_t word_ = 0;
};

// The version whose grid reads the finder and timing patterns best.
int SizeVersion(const GreyPicture& picture, const SymbolCorners& corners, std::uint8_t threshold) {
  int best = 0;
  double bestMatch = kLeastPatternMatch;
  for (int version = 1; version <= 40; ++version) {
    const double match =
        SymbolGrid(picture, corners, SymbolSide(version), threshold).FunctionPatternMatch();
    if (match > bestMatch) {
      bestMatch = match;
      best = version;
    }
  }
  return best;
}

// The two copies of the format word, most significant bit first (bit 14 down to 0).
std::uint32_t FormatCopyNearFinder(const SymbolGrid& grid) {
  BitCollector bits;
  // Bits 14 to 9 along row 8 leftwards, then 8 and 7 round the corner, 6 to 0 up column 8.
  for (int column = 0; column <= 5; ++column) bits.Add(grid.Dark(column, 8));
  bits.Add(grid.Dark(7, 8));
  bits.Add(grid.Dark(8, 8));
  bits.Add(grid.Dark(8, 7));
  for (int row = 5; row >= 0; --row) bits.Add(grid.Dark(8, row));
  return bits.Word();
}

std::uint32_t FormatCopySplit(const SymbolGrid& grid) {
  const int side = grid.Side();
  BitCollector bits;
  // Bits 14 to 8 down column 8 at the bottom left, bits 7 to 0 along row 8 at the top right.
  for (int row = side - 1; row >= side - 7; --row) bits.Add(grid.Dark(8, row));
  for (int column = side - 8; column < side; ++column) bits.Add(grid.Dark(column, 8));
  return bits.Word();
}

// The version block beside the top-right finder (`transposed`: beside the bottom-left one).
std::uint32_t VersionBlock(const SymbolGrid& grid, bool transposed) {
  const int side = grid.Side();
  BitCollector bits;
  for (int i = 17; i >= 0; --i) {
    const int a = side - 11 + i % 3;
    const int b = i / 3;
    bits.Add(transposed ? grid.Dark(b, a) : grid.Dark(a, b));
  }
  return bits.Word();
}

}  // namespace

double ModuleSize(const SymbolCorners& corners, int version) {
  const double top = std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y);
  const double left = std::hypot(corners[3].x - corners[0].x, corners[3].y - corners[0].y);
  return (top + left) / 2 / SymbolSide(version);
}

SymbolParameters ReadSymbolParameters(const GreyPicture& picture, const SymbolCorners& corners,
                                      std::uint8_t threshold) {
  SymbolParameters parameters;
  parameters.version = SizeVersion(picture, corners, threshold);
  if (parameters.version == 0) return parameters;
  const SymbolGrid grid(picture, corners, SymbolSide(parameters.version), threshold);

  int nearDistance = 0, splitDistance = 0;
  const auto near = NearestFormat(FormatCopyNearFinder(grid), &nearDistance);
  const auto split = NearestFormat(FormatCopySplit(grid), &splitDistance);
  parameters.format = nearDistance <= splitDistance ? near : split;

  if (parameters.version >= 7) {
    int firstDistance = 0, secondDistance = 0;
    const auto first = NearestVersion(VersionBlock(grid, false), &firstDistance);
    const auto second = NearestVersion(VersionBlock(grid, true), &secondDistance);
    const auto told = firstDistance <= secondDistance ? first : second;
    if (told) parameters.version = *told;
  }
  return parameters;
}
