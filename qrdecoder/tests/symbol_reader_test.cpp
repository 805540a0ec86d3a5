// Reading version, level and mask off a symbol's modules: the format's two copies, the
// version blocks against the size, and grids that are not a symbol's.
#include <gtest/gtest.h>

#include "symbol_format.h"
#include "symbol_pictures.h"
#include "symbol_reader.h"

namespace {

constexpr int kModule = 3;
constexpr int kMargin = 5;

// The symbol drawn at kModule pixels a module from (kMargin, kMargin), with its corners.
struct Drawn {
  GreyPicture picture;
  SymbolCorners corners;
  int side = 0;

  void Set(int column, int row, bool dark) {
    for (int dy = 0; dy < kModule; ++dy) {
      for (int dx = 0; dx < kModule; ++dx) {
        const int x = kMargin + column * kModule + dx;
        const int y = kMargin + row * kModule + dy;
        picture.pixels[static_cast<size_t>(y * picture.width + x)] = dark ? 0 : 255;
      }
    }
  }
  bool Dark(int column, int row) const {
    return picture.At(kMargin + column * kModule, kMargin + row * kModule) == 0;
  }
  SymbolParameters Read() const { return ReadSymbolParameters(picture, corners, 128); }
};

Drawn Draw(const TestSymbol& symbol) {
  const auto modules = SymbolModules(symbol);
  Drawn d;
  d.side = static_cast<int>(modules.size());
  d.picture.width = d.picture.height = d.side * kModule + 2 * kMargin;
  d.picture.pixels.assign(static_cast<size_t>(d.picture.width * d.picture.height), 255);
  for (int row = 0; row < d.side; ++row) {
    for (int column = 0; column < d.side; ++column)
      d.Set(column, row, modules[static_cast<size_t>(row)][static_cast<size_t>(column)]);
  }
  const double near = kMargin, far = kMargin + d.side * kModule;
  d.corners = {PicturePoint{near, near}, PicturePoint{far, near}, PicturePoint{far, far},
               PicturePoint{near, far}};
  return d;
}

TEST(SymbolReader, ReadsVersionLevelAndMask) {
  for (const TestSymbol& symbol : {TestSymbol{1, 3, 6, "a"}, TestSymbol{6, 0, 1, "b"},
                                   TestSymbol{7, 2, 5, "c"}, TestSymbol{40, 1, 2, "d"}}) {
    const SymbolParameters read = Draw(symbol).Read();
    EXPECT_EQ(read.version, symbol.version);
    ASSERT_TRUE(read.format.has_value()) << symbol.version;
    EXPECT_EQ(read.format->level, symbol.level);
    EXPECT_EQ(read.format->mask, symbol.mask);
  }
}

TEST(SymbolReader, ADamagedFormatCopyIsReadFromTheOther) {
  Drawn d = Draw({3, 2, 4, "x"});
  // Five modules of the copy beside the top-left finder turned over.
  for (int column : {0, 1, 2, 3, 4}) d.Set(column, 8, !d.Dark(column, 8));
  SymbolParameters read = d.Read();
  ASSERT_TRUE(read.format.has_value());
  EXPECT_EQ(read.format->level, 2);
  EXPECT_EQ(read.format->mask, 4);
  // And the other way round.
  d = Draw({3, 2, 4, "x"});
  for (int row = d.side - 1; row > d.side - 6; --row) d.Set(8, row, !d.Dark(8, row));
  read = d.Read();
  ASSERT_TRUE(read.format.has_value());
  EXPECT_EQ(read.format->mask, 4);
}

TEST(SymbolReader, TheVersionBlocksDecideFromVersionSevenOn) {
  Drawn d = Draw({7, 1, 0, "v"});
  // Both blocks rewritten to say version 9: the blocks are believed over the size.
  const std::uint32_t word = VersionWord(9);
  for (int i = 0; i < 18; ++i) {
    const bool bit = (word >> i) & 1;
    d.Set(d.side - 11 + i % 3, i / 3, bit);
    d.Set(i / 3, d.side - 11 + i % 3, bit);
  }
  EXPECT_EQ(d.Read().version, 9);
  // Two modules of one block wrong are corrected.
  d = Draw({7, 1, 0, "v"});
  d.Set(d.side - 11, 0, !d.Dark(d.side - 11, 0));
  d.Set(d.side - 9, 5, !d.Dark(d.side - 9, 5));
  EXPECT_EQ(d.Read().version, 7);
}

TEST(SymbolReader, NoSymbolReadsNoVersionAndNoFormat) {
  Drawn d = Draw({2, 0, 0, "x"});
  std::fill(d.picture.pixels.begin(), d.picture.pixels.end(), 255);
  const SymbolParameters read = d.Read();
  EXPECT_EQ(read.version, 0);
  EXPECT_FALSE(read.format.has_value());
}

}  // namespace
