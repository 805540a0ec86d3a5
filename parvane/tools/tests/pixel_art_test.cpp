// PixelArtFromPicture against the simulated host, with pictures made in the test and put at
// c:\pandrel\bmp\cap1.bmp: the squares and their colours, 24- and 32-bit pictures, the pixel
// offset, pictures too small to sample, and files that are missing, no bitmap, truncated or
// lying in their headers, which give the message and nothing else.
#include <algorithm>

#include "bitmap_bytes.h"
#include "refused_allocation.h"
#include "tool_fixture.h"

namespace {

using hostsim::model::Colour;
using hostsim::model::ShapeId;
using Calls = std::vector<std::string>;

// The one path the tool reads from; every test writes its picture there through the host's files.
constexpr char16_t kPicture[] = u"c:\\pandrel\\bmp\\cap1.bmp";

class PixelArt : public ToolFixture {
 protected:
  // BitmapFileOf turns the spec into the file's bytes.
  void Put(const BitmapSpec& spec) { WriteHostFile(kPicture, BitmapFileOf(spec)); }
  // All shapes of page 1; in these tests only the tool adds shapes there.
  std::vector<ShapeId> Squares() const { return Doc().Content().PageShapes(1); }
  // Expects exactly one box, with its text, caption, no owner and a plain OK style. It then clears
  // the boxes so the next call starts with none.
  void ExpectNotFound() {
    ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
    const auto& box = desktop::MessageBoxes()[0];
    EXPECT_EQ(box.text, u"找不到截图文件c:\\pandrel\\bmp\\cap1.bmp");
    EXPECT_EQ(box.caption, u"pandrel提示:");
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.style, static_cast<UINT>(MB_OK));
    desktop::ClearMessageBoxes();
  }
  // spec.pixel gives 0xRRGGBB. Green is bits 8 to 15, blue is the low byte, and red is rgb >> 16
  // with no mask. For example, 0x123456 gives 0x12, 0x34 and 0x56.
  static Colour PixelColour(const BitmapSpec& spec, int x, int y) {
    const std::uint32_t rgb = spec.pixel(x, y);
    return Colour::Rgb(static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8 & 0xFF),
                       static_cast<int>(rgb & 0xFF));
  }
  // The squares, made row by row with `columns` in each, as rows of colours; each square is
  // checked to be the 1 mm square of its row and column, without an outline.
  std::vector<std::vector<Colour>> Mosaic(std::size_t columns) const {
    std::vector<std::vector<Colour>> rows;
    const auto squares = Squares();
    // Square k sits at column k % columns and row k / columns, and row r spans y from -r-1 to -r,
    // so rows run downward from 0. For example, with 3 columns, k = 4 is column 1, row 1, with box
    // {1, -2, 2, -1}.
    for (std::size_t k = 0; k < squares.size(); ++k) {
      const auto& s = Shape(squares[k]);
      const double column = static_cast<double>(k % columns);
      const double row = static_cast<double>(k / columns);
      EXPECT_EQ(s.box, (hostsim::model::Rect{column, -row - 1, column + 1, -row})) << k;
      EXPECT_EQ(s.outline.type, 0);
      // A new row begins at each multiple of columns.
      if (k % columns == 0) rows.emplace_back();
      rows.back().push_back(s.fill.uniform);
    }
    return rows;
  }
};

// A 4 by 4 picture yields one sample. Inside the bracket it becomes one colour, one 1 mm rectangle
// at the origin reaching downward, the outline turned off and a uniform fill. No checks or
// selection read come before the bracket.
TEST_F(PixelArt, OneSampleIsOneSquareInTheseHostCalls) {
  BitmapSpec spec;
  spec.width = spec.height = 4;
  Put(spec);
  EXPECT_CALLS(
      CallsOf([&] { plugin_->PixelArtFromPicture(); }),
      BracketOpen("截图画框") +
          Calls{"HostApplication.CreateRgbColour(20, 20, 7)", "HostApplication.GetActiveLayer()",
                "HostLayer.CreateRectangle(0, 0, 1, -1, 0, 0, 0, 0)", "HostShape.GetOutline()",
                "HostOutline.SetType(0)", "HostShape.GetFill()",
                "HostFill.ApplyUniformFill(RGB(20,20,7))"} +
          BracketClose());
  EXPECT_TRUE(desktop::MessageBoxes().empty());
  EXPECT_EQ(Doc().History().Steps().back().name, u"截图画框");
}

// Samples fall on every third pixel starting at 1, so a 10-pixel side gives pixels 1, 4 and 7 and
// a 3 by 3 mosaic.
TEST_F(PixelArt, TenByTenGivesThreeByThreeSquaresFromPixelsOneFourAndSeven) {
  for (std::uint16_t bits : {std::uint16_t{24}, std::uint16_t{32}}) {
    SCOPED_TRACE(bits);
    // Removes the previous turn's squares so that Mosaic sees only this turn's.
    for (ShapeId id : Squares()) Doc().Content().Remove(id);
    BitmapSpec spec;
    spec.bitCount = bits;
    Put(spec);
    plugin_->PixelArtFromPicture();
    // The expected colours come from the same pixel function at the sampled coordinates.
    std::vector<std::vector<Colour>> expected(3);
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column)
        expected[static_cast<std::size_t>(row)].push_back(
            PixelColour(spec, 1 + 3 * column, 1 + 3 * row));
    EXPECT_EQ(Mosaic(3), expected);
  }
}

TEST_F(PixelArt, ThePixelsStartAtThePixelOffset) {
  BitmapSpec spec;
  spec.width = spec.height = 4;
  spec.pixelOffset = 70;  // 16 bytes of something else after the headers
  // Only the sampled pixel (1, 1) differs, so reading from the wrong start would give white.
  spec.pixel = [](int x, int y) { return x == 1 && y == 1 ? 0x123456u : 0xFFFFFFu; };
  Put(spec);
  plugin_->PixelArtFromPicture();
  EXPECT_EQ(Mosaic(1), (std::vector<std::vector<Colour>>{{Colour::Rgb(0x12, 0x34, 0x56)}}));
}

// A side of one pixel leaves no pixel to sample, so nothing is drawn and, unlike a bad file, no
// message is shown.
TEST_F(PixelArt, APictureOnePixelWideOrHighGivesNothingAndNoMessage) {
  for (auto [width, height] : {std::pair{1, 10}, std::pair{10, 1}}) {
    BitmapSpec spec;
    spec.width = width;
    spec.height = height;
    Put(spec);
    plugin_->PixelArtFromPicture();
    EXPECT_TRUE(Squares().empty());
    EXPECT_TRUE(desktop::MessageBoxes().empty());
  }
}

// Each case replaces the file's bytes. Every one must end with the not-found box and an empty
// bracket, because the bracket opens before the file is read.
TEST_F(PixelArt, FilesThatCannotBeTrustedGiveTheMessageAndNothingElse) {
  plugin_->PixelArtFromPicture();  // no file at all
  ExpectNotFound();
  struct Case {
    const char* what;
    std::function<std::string()> bytes;
  };
  // Builds a byte maker that changes one field of a default spec.
  const auto with = [](auto change) {
    return [change] {
      BitmapSpec spec;
      change(spec);
      return BitmapFileOf(spec);
    };
  };
  // Writes value little-endian over four bytes at offset at, in its own copy of the bytes.
  const auto put32 = [](std::string bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
      bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
    return bytes;
  };
  // Offsets 10, 18 and 22 are the bitmap header's pixel offset, width and height fields. 54 is the
  // length of the two headers, so 53 and 20 both point inside them.
  const Case cases[] = {
      {"no BM", with([](BitmapSpec& s) { s.type = "MB"; })},
      {"8 bits a pixel", with([](BitmapSpec& s) { s.bitCount = 8; })},
      {"16 bits a pixel", with([](BitmapSpec& s) { s.bitCount = 16; })},
      {"48 bits a pixel", with([](BitmapSpec& s) { s.bitCount = 48; })},
      {"rows top first", with([](BitmapSpec& s) { s.height = -10; })},
      {"no width", with([](BitmapSpec& s) { s.width = 0; })},
      {"too short for its block", [] { return BitmapFileOf({}).substr(0, 54 + 32 * 9); }},
      {"a few bytes", [] { return std::string("BM\x10\0\0\0", 6); }},
      {"headers cut", [] { return BitmapFileOf({}).substr(0, 20); }},
      {"a width of a million", [&] { return put32(BitmapFileOf({}), 18, 1000000); }},
      {"a height it does not have", [&] { return put32(BitmapFileOf({}), 22, 60000); }},
      {"a pixel offset past the end", [&] { return put32(BitmapFileOf({}), 10, 1u << 30); }},
      {"a pixel offset inside the headers", [&] { return put32(BitmapFileOf({}), 10, 20); }},
      {"a pixel offset inside the information header",
       [&] { return put32(BitmapFileOf({}), 10, 53); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteHostFile(kPicture, c.bytes());
    const auto calls = CallsOf([&] { plugin_->PixelArtFromPicture(); });
    ExpectNotFound();
    EXPECT_EQ(calls, BracketOpen("截图画框") + BracketClose());
    EXPECT_TRUE(Squares().empty());
  }
}

TEST_F(PixelArt, NoRoomForThePixelsGivesTheMessageAndNothingElse) {
  BitmapSpec spec;
  spec.width = spec.height = 100;  // a block of 30,000 bytes
  Put(spec);
  std::vector<std::string> calls;
  {
    // While refused is in scope, an allocation of 30,000 bytes is turned down. Refused() being 1
    // shows the tool asked for it exactly once.
    const parvane_test::RefusedAllocation refused(30000);
    calls = CallsOf([&] { plugin_->PixelArtFromPicture(); });
    EXPECT_EQ(refused.Refused(), 1);
  }
  // Allocation is normal again once the scope has ended.
  ExpectNotFound();
  EXPECT_EQ(calls, BracketOpen("截图画框") + BracketClose());
  EXPECT_TRUE(Squares().empty());
  ExpectBracketClosed(3);
}

// With no document the bracket cannot open, and the box carries only the error text, with an empty
// object and message.
TEST_F(PixelArt, WithoutADocumentTheBracketCannotOpenAndThatIsReported) {
  Put(BitmapSpec{});
  session_->App().CloseDocument(Doc().Id());
  plugin_->PixelArtFromPicture();
  ExpectFailureBox(u"Invalid pointer,,");
}

TEST_F(PixelArt, AHostErrorWhileDrawingKeepsTheSquaresMadeAndClosesTheBracket) {
  Put(BitmapSpec{});
  SetUnits(1);
  // Index 4 fails the fifth rectangle, so the four made before it stay.
  session_->Failures().Add({"HostLayer.CreateRectangle", 4, E_FAIL, "The layer is full"});
  plugin_->PixelArtFromPicture();
  ExpectFailureBox(u"Unspecified error,HostLayer,The layer is full");
  EXPECT_EQ(Squares().size(), 4u);
  ExpectBracketClosed(1);
}

}  // namespace
