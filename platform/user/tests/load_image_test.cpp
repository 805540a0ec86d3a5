// LoadImage of bitmap files: a device-dependent bitmap and a DIB section both show the
// pixels the file holds, as GDI+ shows them (the same table of files).
#include <gtest/gtest.h>
#include <machine/scoped_prefix.h>
#include <windows.h>

#include <fstream>

#include "bitmap_files.h"

namespace {

// Reads any bitmap back as 32-bit rows through GetDIBits, so a device-dependent bitmap and a DIB
// section are compared against the same table of pixels.
std::vector<uint32_t> Pixels(HBITMAP bitmap, int width, int height) {
  BITMAPINFO format{};
  // A negative height asks for top-down rows, so rgb[0] is the picture's top-left pixel and the
  // rows follow from the top.
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<uint32_t> rgb(static_cast<size_t>(width) * height);
  HDC screen = GetDC(nullptr);
  const int rows =
      GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), rgb.data(), &format, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(rows, height);
  // Only the low three bytes hold colour; clearing the fourth keeps whatever GetDIBits leaves
  // there out of the comparison.
  for (auto& pixel : rgb) pixel &= 0xFFFFFF;
  return rgb;
}

TEST(LoadImageFromFile, GivesTheBitmapsPixelsOrNothing) {
  machine::ScopedPrefix prefix;
  for (const auto& c : gdi_test::BitmapFileCases()) {
    SCOPED_TRACE(c.name);
    // Each case rewrites the file, and trunc keeps no bytes of a longer earlier case.
    std::ofstream(prefix.DriveC() / "picture.bmp", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(c.bytes.data()),
               static_cast<std::streamsize>(c.bytes.size()));
    for (UINT flags : {0u, UINT{LR_CREATEDIBSECTION}}) {
      const auto bitmap = static_cast<HBITMAP>(
          LoadImageW(nullptr, u"c:\\picture.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | flags));
      // A width of 0 marks a file that must be refused; every other case must load with both
      // flags.
      ASSERT_EQ(bitmap != nullptr, c.width != 0) << "flags " << flags;
      if (bitmap == nullptr) continue;
      BITMAP info{};
      ASSERT_EQ(GetObjectW(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
      EXPECT_EQ(info.bmWidth, c.width);
      EXPECT_EQ(info.bmHeight, c.height);
      EXPECT_EQ(Pixels(bitmap, c.width, c.height), c.rgb) << "flags " << flags;
      DeleteObject(bitmap);
    }
  }
}

}  // namespace
