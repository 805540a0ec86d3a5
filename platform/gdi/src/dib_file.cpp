/*
 * Reads a BMP file, or a packed DIB when `fileHeader` is false, into a DibFile. The DibFile holds
 * a normalised BITMAPINFOHEADER, any three bit-field masks, an RGBQUAD colour table and a copy of
 * the pixel bytes. Each offset is checked against `size` before it is read. A 12-byte core header
 * is widened to the info form, and its three-byte colours become four-byte ones. DibPixels then
 * unpacks the copied bits into top-down, opaque 0xFFRRGGBB values.
 */
#include "gdi/dib_file.h"

#include <cstring>

#include "dib_format.h"

namespace gdi {
namespace {

constexpr size_t kFileHeader = 14;
constexpr uint32_t kCoreHeader = 12;
constexpr uint32_t kInfoHeader = 40;
constexpr uint32_t kHeaderWithMasks = 52;  // BITMAPV2INFOHEADER on: the masks are its fields
constexpr size_t kMaskBytes = 12;

// Little-endian reads, whatever the host byte order.
uint32_t U16(const uint8_t* b) {
  return b[0] | (uint32_t{b[1]} << 8);
}
uint32_t U32(const uint8_t* b) {
  return U16(b) | (U16(b + 2) << 16);
}

template <class T>
void Append(std::vector<uint8_t>& out, const T& value) {
  // Appends `value`'s raw bytes as they lie in memory.
  const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
  out.insert(out.end(), bytes, bytes + sizeof value);
}

}  // namespace

int DibFile::Height() const {
  const LONG height = Info()->bmiHeader.biHeight;
  return height < 0 ? -height : height;
}

std::optional<DibFile> ReadDibFile(const uint8_t* bytes, size_t size, bool fileHeader) {
  size_t at = 0;
  if (fileHeader) {
    if (size < kFileHeader || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
    at = kFileHeader;
  }
  // `at` is 0 or 14 and never past `size` here, so the subtraction cannot wrap.
  if (size - at < 4) return std::nullopt;
  const uint32_t headerSize = U32(bytes + at);
  // Only the 12-byte core header or one of at least 40 bytes is accepted, and it must fit within
  // the input.
  if ((headerSize != kCoreHeader && headerSize < kInfoHeader) || headerSize > size - at)
    return std::nullopt;
  const uint8_t* h = bytes + at;

  BITMAPINFOHEADER header{};
  header.biSize = sizeof(BITMAPINFOHEADER);
  size_t entry = 4;  // bytes a colour of the table takes: RGBQUAD, or RGBTRIPLE after a core header
  size_t masksAfter = 0;
  if (headerSize == kCoreHeader) {
    header.biWidth = static_cast<LONG>(U16(h + 4));
    header.biHeight = static_cast<LONG>(U16(h + 6));
    header.biPlanes = static_cast<WORD>(U16(h + 8));
    header.biBitCount = static_cast<WORD>(U16(h + 10));
    header.biCompression = BI_RGB;
    entry = 3;
  } else {
    // The first 40 bytes map onto BITMAPINFOHEADER; fields of larger headers are dropped, and
    // biSize is reset to match.
    std::memcpy(&header, h, sizeof header);
    header.biSize = sizeof(BITMAPINFOHEADER);
    // Headers of 52 bytes or more hold the masks inside; with a 40-byte header they follow it.
    if (header.biCompression == BI_BITFIELDS && headerSize < kHeaderWithMasks)
      masksAfter = kMaskBytes;
  }
  const int bpp = header.biBitCount;
  size_t colors = 0;
  if (bpp >= 1 && bpp <= 8) {
    const size_t most = size_t{1} << bpp;
    if (header.biClrUsed > most) return std::nullopt;
    // Example: 4 bits per pixel with biClrUsed 0 gives 16 colours; biClrUsed 20 is refused.
    colors = header.biClrUsed != 0 ? header.biClrUsed : most;
  } else if (!fileHeader && headerSize != kCoreHeader) {
    // A table that only suggests colours to show the picture with; a file says where its
    // pixels are, a resource has them after it.
    colors = header.biClrUsed;
  }
  // Above 8 bits any table is skipped rather than kept, so biClrUsed becomes 0.
  header.biClrUsed = bpp <= 8 ? static_cast<DWORD>(colors) : 0;
  header.biSizeImage = 0;

  // Where the masks, the colours and the pixels are.
  const size_t masksAt = at + headerSize;
  const size_t colorsAt = masksAt + masksAfter;
  // Dividing instead of multiplying keeps a huge colour count from wrapping the size check.
  if (colorsAt > size || colors > (size - colorsAt) / entry) return std::nullopt;
  size_t pixelsAt = colorsAt + colors * entry;
  if (fileHeader) {
    const size_t offset = U32(bytes + 10);
    // The file's pixel offset, at byte 10, may only move the pixels later within the input.
    if (offset < pixelsAt || offset > size) return std::nullopt;  // never inside the headers
    pixelsAt = offset;
  }

  DibFile dib;
  Append(dib.info, header);
  if (header.biCompression == BI_BITFIELDS) {
    const uint8_t* masks = headerSize >= kHeaderWithMasks ? h + kInfoHeader : bytes + masksAt;
    dib.info.insert(dib.info.end(), masks, masks + kMaskBytes);
  }
  if (bpp <= 8) {
    for (size_t i = 0; i < colors; ++i) {
      const uint8_t* c = bytes + colorsAt + i * entry;
      Append(dib.info, RGBQUAD{c[0], c[1], c[2], 0});
    }
  }
  const std::optional<DibLayout> layout = DibLayout::Parse(dib.Info(), DIB_RGB_COLORS);
  // The pixel bytes, padding included, must fit whole after the pixel offset; only they are
  // copied.
  if (!layout || layout->ImageBytes() > size - pixelsAt) return std::nullopt;
  dib.bits.assign(bytes + pixelsAt, bytes + pixelsAt + layout->ImageBytes());
  return dib;
}

std::vector<uint32_t> DibPixels(const DibFile& dib) {
  const std::optional<DibLayout> layout = DibLayout::Parse(dib.Info(), DIB_RGB_COLORS);
  std::vector<uint32_t> pixels;
  if (!layout) return pixels;
  pixels.reserve(static_cast<size_t>(layout->width) * layout->height);
  for (int y = 0; y < layout->height; ++y) {
    // Rows come out top to bottom whatever the storage order.
    const uint8_t* row = dib.bits.data() + layout->RowOffset(layout->MemoryRow(y));
    for (int x = 0; x < layout->width; ++x) pixels.push_back(0xFF000000u | layout->Read(row, x));
  }
  return pixels;
}

}  // namespace gdi
