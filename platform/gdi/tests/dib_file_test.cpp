// Bitmap files and resources read for the DIB calls, and bit fields through them.
#include <gdi/dib_file.h>
#include <gtest/gtest.h>
#include <wingdi.h>

#include "bitmap_files.h"
#include "canvas_fixture.h"

namespace {

using gdi_test::BitmapFileCases;

// Each case carries its own expectations: a width of zero marks bytes that must be refused, any
// other width a file that must decode to exactly the listed pixels.
TEST(ReadDibFile, ReadsEveryKindOfFileAndRefusesTheRest) {
  for (const auto& c : BitmapFileCases()) {
    SCOPED_TRACE(c.name);
    const auto dib = gdi::ReadDibFile(c.bytes.data(), c.bytes.size(), true);
    ASSERT_EQ(dib.has_value(), c.width != 0);
    if (!dib) continue;
    EXPECT_EQ(dib->Width(), c.width);
    EXPECT_EQ(dib->Height(), c.height);
    std::vector<uint32_t> rgb;
    // Only the low 24 bits are compared, so whatever the reader leaves in the top byte of each
    // pixel does not matter.
    for (uint32_t pixel : gdi::DibPixels(*dib)) rgb.push_back(pixel & 0xFFFFFF);
    EXPECT_EQ(rgb, c.rgb);
  }
}

// A bitmap resource is the file without its file header: the pixels follow the colours.
TEST(ReadDibFile, AResourceHasItsPixelsAfterItsColours) {
  const auto cases = BitmapFileCases();
  for (const char* name : {"ShortColourTable", "Bitfields565", "CoreHeader24"}) {
    SCOPED_TRACE(name);
    const auto& c = *std::find_if(cases.begin(), cases.end(),
                                  [&](const auto& each) { return std::string(each.name) == name; });
    // Skipping the 14-byte file header and passing false reads the same bytes as a resource, so
    // the pixels must be found right after the header and colour table, with no file offset to
    // point at them.
    const auto dib = gdi::ReadDibFile(c.bytes.data() + 14, c.bytes.size() - 14, false);
    ASSERT_TRUE(dib.has_value());
    std::vector<uint32_t> rgb;
    for (uint32_t pixel : gdi::DibPixels(*dib)) rgb.push_back(pixel & 0xFFFFFF);
    EXPECT_EQ(rgb, c.rgb);
  }
  // Lengths 0, 3 and 13 end inside the 14-byte file header, and 20 ends inside the info header
  // that follows it, so each cut file must be refused.
  for (size_t cut : {size_t{0}, size_t{3}, size_t{13}, size_t{20}}) {
    const auto bytes = BitmapFileCases().front().bytes;
    EXPECT_FALSE(gdi::ReadDibFile(bytes.data(), cut, true).has_value()) << cut;
  }
}

TEST(GetDIBits, WritesBitFieldsOfAnyWidth) {
  gdi_test::MemoryCanvas canvas(3, 1);
  SetPixel(canvas.Dc(), 0, 0, RGB(255, 0, 0));
  SetPixel(canvas.Dc(), 1, 0, RGB(0, 255, 0));
  SetPixel(canvas.Dc(), 2, 0, RGB(8, 8, 8));
  struct {
    BITMAPINFOHEADER header;
    DWORD masks[3];
  } info{{sizeof(BITMAPINFOHEADER), 3, 1, 1, 16, BI_BITFIELDS, 0, 0, 0, 0, 0},
         {0xF800, 0x07E0, 0x001F}};
  // Three 16-bit pixels take 6 bytes, padded to a 4-byte row of 8, hence four slots.
  uint16_t bits[4] = {};
  ASSERT_EQ(GetDIBits(canvas.Dc(), canvas.Bitmap(), 0, 1, bits,
                      reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS),
            1);
  EXPECT_EQ(bits[0], 0xF800);
  EXPECT_EQ(bits[1], 0x07E0);
  // RGB(8, 8, 8) keeps the top bits of each channel: red 8>>3 = 1 at bit 11 (0x0800), green 8>>2 =
  // 2 at bit 5 (0x0040), blue 1, giving 0x0841.
  EXPECT_EQ(bits[2], 0x0841);
  // Read back through the same fields, the colours come back.
  gdi_test::MemoryCanvas copy(3, 1);
  ASSERT_EQ(SetDIBits(copy.Dc(), copy.Bitmap(), 0, 1, bits, reinterpret_cast<BITMAPINFO*>(&info),
                      DIB_RGB_COLORS),
            1);
  EXPECT_EQ(GetPixel(copy.Dc(), 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(copy.Dc(), 2, 0), RGB(8, 8, 8));
}

}  // namespace
