// Bitmap files of every kind GDI and GDI+ read, and some they refuse, with the pixels each
// must give: the one table the tests of both read from.
#pragma once

#include <suite_testing/bitmap_bytes.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gdi_test {

struct BitmapFileCase {
  const char* name;
  std::vector<uint8_t> bytes;
  int width = 0;  // 0: a file both refuse
  int height = 0;
  std::vector<uint32_t> rgb;  // 0x00RRGGBB, rows from the top
};

using suite_testing::BitmapBytes;

inline std::vector<BitmapFileCase> BitmapFileCases() {
  std::vector<BitmapFileCase> cases;
  // A 2x1 picture with an OS/2 core header and its 3-byte colour table.
  cases.push_back({"CoreHeader8",
                   BitmapBytes()
                       .FileHeader(14 + 12 + 256 * 3)
                       .U32(12)
                       .U16(2)
                       .U16(1)
                       .U16(1)
                       .U16(8)
                       .U8(0x30)
                       .U8(0x20)
                       .U8(0x10)
                       .U8(0xFF)
                       .U8(0)
                       .U8(0)
                       .Fill(254 * 3, 0)
                       .U8(1)
                       .U8(0)
                       .U16(0)
                       .Done(),
                   2,
                   1,
                   {0x0000FF, 0x102030}});
  cases.push_back({"CoreHeader24",
                   BitmapBytes()
                       .FileHeader(26)
                       .U32(12)
                       .U16(1)
                       .U16(2)
                       .U16(1)
                       .U16(24)
                       .U8(1)
                       .U8(2)
                       .U8(3)
                       .U8(0)
                       .U8(4)
                       .U8(5)
                       .U8(6)
                       .U8(0)
                       .Done(),
                   1,
                   2,
                   {0x060504, 0x030201}});
  // 5-6-5 bit fields; a 5-bit channel repeats its top bits to fill a byte.
  cases.push_back({"Bitfields565",
                   BitmapBytes()
                       .FileHeader(66)
                       .InfoHeader(40, 4, 1, 16, BI_BITFIELDS)
                       .U32(0xF800)
                       .U32(0x07E0)
                       .U32(0x001F)
                       .U16(0xF800)
                       .U16(0x07E0)
                       .U16(0x001F)
                       .U16(0x0841)
                       .Done(),
                   4,
                   1,
                   {0xFF0000, 0x00FF00, 0x0000FF, 0x080808}});
  // Masks inside a version 4 header, blue and red swapped; top-down rows.
  cases.push_back(
      {"MasksInAV4Header",
       BitmapBytes().FileHeader(14 + 108).InfoHeader(40, 1, -2, 32, BI_BITFIELDS).Done(),
       1,
       2,
       {0x332211, 0x665544}});
  {
    auto& v4 = cases.back().bytes;
    v4.resize(14 + 108, 0);
    v4[14] = 108;
    const uint32_t masks[4] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};
    for (int m = 0; m < 4; ++m)
      for (int i = 0; i < 4; ++i)
        v4[14 + 40 + 4 * m + i] = static_cast<uint8_t>(masks[m] >> (8 * i));
    for (uint32_t pixel : {0x80112233u, 0x00445566u})
      for (int i = 0; i < 4; ++i) v4.push_back(static_cast<uint8_t>(pixel >> (8 * i)));
    for (int i = 0; i < 4; ++i) v4[2 + i] = static_cast<uint8_t>(v4.size() >> (8 * i));
  }
  // The pixels are where the file header says, after a gap; bytes after them do not count.
  cases.push_back({"GapBeforeAndBytesAfter",
                   BitmapBytes()
                       .FileHeader(54 + 6)
                       .InfoHeader(40, 1, 1, 24, BI_RGB)
                       .Fill(6, 0xEE)
                       .U8(0x11)
                       .U8(0x22)
                       .U8(0x33)
                       .U8(0)
                       .Fill(100, 0x77)
                       .Done(),
                   1,
                   1,
                   {0x332211}});
  // Two colours in the table: an index past them is black.
  cases.push_back({"ShortColourTable",
                   BitmapBytes()
                       .FileHeader(54 + 8)
                       .InfoHeader(40, 3, 1, 8, BI_RGB, 2)
                       .U32(0x0000FF)
                       .U32(0x00FF00)
                       .U8(1)
                       .U8(0)
                       .U8(5)
                       .U8(0)
                       .Done(),
                   3,
                   1,
                   {0x00FF00, 0x0000FF, 0x000000}});
  cases.push_back({"Compressed",
                   BitmapBytes()
                       .FileHeader(54 + 1024)
                       .InfoHeader(40, 1, 1, 8, 1 /*BI_RLE8*/)
                       .Fill(1024 + 4, 0)
                       .Done(),
                   0,
                   0,
                   {}});
  cases.push_back({"OverlappingMasks",
                   BitmapBytes()
                       .FileHeader(66)
                       .InfoHeader(40, 1, 1, 16, BI_BITFIELDS)
                       .U32(0xF800)
                       .U32(0x0FE0)
                       .U32(0x001F)
                       .U32(0)
                       .Done(),
                   0,
                   0,
                   {}});
  cases.push_back({"PixelsInsideTheHeader",
                   BitmapBytes().FileHeader(20).InfoHeader(40, 1, 1, 24, BI_RGB).U32(0).Done(),
                   0,
                   0,
                   {}});
  cases.push_back({"TooFewPixels",
                   BitmapBytes().FileHeader(54).InfoHeader(40, 4, 4, 24, BI_RGB).Fill(40, 0).Done(),
                   0,
                   0,
                   {}});
  return cases;
}

}  // namespace gdi_test
