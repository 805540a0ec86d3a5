// Windows bitmap files and bitmap resources, read once for GDI and GDI+ alike: our extension,
// so that LoadImage, LoadBitmap and GDI+ take the same files and see the same pixels.
#pragma once

#include <wingdi.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace gdi {

// A DIB ready for the DIB calls: a BITMAPINFOHEADER (a core header becomes one), its bit
// fields or colour table, and exactly the pixel rows it needs.
struct DibFile {
  std::vector<uint8_t> info;
  std::vector<uint8_t> bits;

  const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
  int Width() const { return Info()->bmiHeader.biWidth; }
  // The number of rows, whichever way they are stored.
  int Height() const;
};

// Reads the bytes of a .bmp file (`fileHeader`: with its 14-byte file header, whose pixel
// offset counts) or of a bitmap resource (a packed DIB, the pixels after the colours), with
// every size checked against the bytes there are. Nothing for what the DIB calls do not
// take (compressed pixels among them) or when the bytes end too soon.
std::optional<DibFile> ReadDibFile(const uint8_t* bytes, size_t size, bool fileHeader);

// Every pixel as 0xFFRRGGBB, rows from the top, as the DIB calls read them.
std::vector<uint32_t> DibPixels(const DibFile& dib);

}  // namespace gdi
