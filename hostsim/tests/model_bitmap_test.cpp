/*
 * Tests DecodeDib, PasteDib and the UTF-8 helpers. Packed DIB blocks are built byte by byte and
 * decoded into RGBA pixels with a width in millimetres, and damaged blocks must throw HostError. A
 * pasted bitmap must sit centred on the visible area as the new selection. UTF-16 text must
 * round-trip through UTF-8, and malformed bytes must be refused.
 */
#include <gtest/gtest.h>

#include "hostsim/model/bitmap.h"
#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/utf.h"

namespace hostsim::model {
namespace {

// Writes v little-endian, the byte order of the DIB header fields.
void PutU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A packed DIB as the QR output puts it on the clipboard: 1 bit a pixel, black then white.
std::vector<std::uint8_t> MonochromeDib(int side, std::int32_t height) {
  // Each 1-bit row is padded to a multiple of 4 bytes. For side 116 that is (116 + 31) / 32 = 4
  // words, so 16 bytes a row.
  const std::size_t stride = ((side + 31) / 32) * 4;
  // 48 is the 40-byte BITMAPINFOHEADER plus a two-entry palette of 4 bytes each. The pixel rows
  // follow it.
  std::vector<std::uint8_t> b(48 + stride * side, 0);
  PutU32(b, 0, 40);
  PutU32(b, 4, side);
  PutU32(b, 8, static_cast<std::uint32_t>(height));
  b[12] = 1;
  b[14] = 1;
  PutU32(b, 20, static_cast<std::uint32_t>(stride * side));
  // Offsets 24 and 28 hold the resolution in pixels per metre. DecodeDib turns 116 pixels at 3780
  // into 116 * 1000 / 3780 mm.
  PutU32(b, 24, 3780);
  PutU32(b, 28, 3780);
  b[44] = b[45] = b[46] = 255;  // second entry white
  return b;
}

TEST(Dib, ReadsMonochromeBottomUpRows) {
  auto dib = MonochromeDib(116, 116);
  // The first stored row is the bottom row: make its first pixel white (index 1).
  dib[48] = 0x80;
  // 0x80 sets the most significant bit, which is the leftmost pixel of the row. Only that one
  // pixel turns white.
  const DibImage image = DecodeDib(dib);
  EXPECT_EQ(image.pixels.width, 116);
  EXPECT_EQ(image.pixels.height, 116);
  EXPECT_NEAR(image.widthMm, 116 * 1000.0 / 3780, 1e-9);
  const auto pixel = [&](int x, int y) {
    return image.pixels.rgba[(static_cast<std::size_t>(y) * 116 + x) * 4];
  };
  // Decoded rows run top-down, so the first stored row shows up as y = 115 and y = 0 stays black.
  EXPECT_EQ(pixel(0, 115), 255);
  EXPECT_EQ(pixel(1, 115), 0);
  EXPECT_EQ(pixel(0, 0), 0);
}

TEST(Dib, TopDownAndTrueColour) {
  std::vector<std::uint8_t> b(40 + 8, 0);  // 2 x 1, 24 bits, one row padded to 8 bytes
  PutU32(b, 0, 40);
  PutU32(b, 4, 2);
  // A height of -1 marks a top-down DIB of one row. Its 6 bytes of pixels are padded to 8.
  PutU32(b, 8, static_cast<std::uint32_t>(-1));
  b[12] = 1;
  b[14] = 24;
  b[40] = 1, b[41] = 2, b[42] = 3;  // blue green red
  const DibImage image = DecodeDib(b);
  EXPECT_EQ(image.pixels.rgba[0], 3);
  EXPECT_EQ(image.pixels.rgba[1], 2);
  EXPECT_EQ(image.pixels.rgba[2], 1);
  EXPECT_NEAR(image.widthMm, 2 * 25.4 / 96, 1e-9);  // no resolution: 96 dpi
}

TEST(Dib, RejectsDamagedBlocks) {
  auto good = MonochromeDib(8, 8);
  auto truncated = good;
  truncated.resize(truncated.size() - 1);
  auto compressed = good;
  // Offset 16 is the compression field and offset 14 the bit count. Also refused are a depth of 16
  // bits and a header size of 100000, which runs past the block.
  compressed[16] = 1;
  auto oddBits = good;
  oddBits[14] = 16;
  auto zeroWidth = good;
  PutU32(zeroWidth, 4, 0);
  auto hugeHeader = good;
  PutU32(hugeHeader, 0, 100000);
  for (const auto& block :
       {std::vector<std::uint8_t>(10, 0), truncated, compressed, oddBits, zeroWidth, hugeHeader}) {
    EXPECT_THROW(DecodeDib(block), HostError);
  }
  EXPECT_NO_THROW(DecodeDib(good));
}

TEST(Dib, PasteCentresTheBitmapOnTheView) {
  Document doc{1, u"Paste"};
  doc.SetVisibleArea(Rect{0, 0, 100, 60});
  const ShapeId id = PasteDib(doc, doc.ActiveLayer(), MonochromeDib(116, 116));
  const Shape& s = doc.Content().GetShape(id);
  EXPECT_EQ(s.kind, ShapeKind::Bitmap);
  // Whatever its size in millimetres, the bitmap's centre is placed on the middle of the visible
  // area.
  EXPECT_EQ(s.box.Centre(), (Point{50, 30}));
  EXPECT_EQ(doc.Selection(), (std::vector<ShapeId>{id}));
  EXPECT_FALSE(CanHaveFill(s.kind));
}

TEST(Utf, RoundTripsAndRejectsBadBytes) {
  const std::u16string text = u"A汉字\U0001F600";
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
  // For each of these byte strings, FromUtf8 must return no value at all rather than a partly
  // decoded text.
  for (const char* bad : {"\xC0\x80", "\xE6\xB1", "\xED\xA0\x80", "\xFF", "\xF4\x90\x80\x80"}) {
    EXPECT_FALSE(FromUtf8(bad).has_value()) << bad;
  }
  // ToUtf8 does not refuse an unpaired surrogate; it writes a fixed three-byte sequence in its
  // place.
  EXPECT_EQ(ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace hostsim::model
