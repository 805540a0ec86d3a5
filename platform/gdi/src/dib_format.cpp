#include "dib_format.h"

#include <cstring>

#include "bitmap.h"
#include "pixel_codec.h"

namespace gdi {
namespace {

constexpr int kMaxSide = 65535;

bool StandardMasks(const BITMAPINFO* info) {
  DWORD masks[3];
  std::memcpy(masks, reinterpret_cast<const uint8_t*>(info) + info->bmiHeader.biSize, sizeof masks);
  return masks[0] == 0xFF0000 && masks[1] == 0x00FF00 && masks[2] == 0x0000FF;
}

}  // namespace

std::optional<DibLayout> DibLayout::Parse(const BITMAPINFO* info, UINT usage, bool withColors) {
  if (info == nullptr || usage != DIB_RGB_COLORS) return std::nullopt;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1) return std::nullopt;
  DibLayout layout;
  layout.bitsPerPixel = h.biBitCount;
  int bpp = h.biBitCount;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return std::nullopt;
  if (h.biCompression == BI_BITFIELDS) {
    if (bpp != 32 || !StandardMasks(info)) return std::nullopt;
  } else if (h.biCompression != BI_RGB) {
    return std::nullopt;
  }
  if (h.biWidth < 1 || h.biWidth > kMaxSide || h.biHeight == 0 || h.biHeight < -kMaxSide ||
      h.biHeight > kMaxSide)
    return std::nullopt;
  layout.width = h.biWidth;
  layout.height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  layout.bottomUp = h.biHeight > 0;
  layout.stride = DibStride(layout.width, bpp);
  if (bpp <= 8 && withColors) {
    size_t entries = size_t{1} << bpp;
    size_t used = h.biClrUsed != 0 && h.biClrUsed < entries ? h.biClrUsed : entries;
    const auto* table =
        reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const uint8_t*>(info) + h.biSize);
    layout.colors.assign(table, table + used);
    layout.colors.resize(entries, RGBQUAD{0, 0, 0, 0});
  }
  return layout;
}

uint32_t DibLayout::Read(const uint8_t* row, int x) const {
  return ReadPixel(row, x, bitsPerPixel, colors);
}

void DibLayout::Write(uint8_t* row, int x, uint32_t xrgb) const {
  WritePixel(row, x, bitsPerPixel, colors, xrgb);
}

std::vector<RGBQUAD> StandardColors(int bpp) {
  if (bpp == 1) return MonochromePalette();
  std::vector<RGBQUAD> colors;
  if (bpp == 4) {
    static const BYTE vga[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    for (const auto& c : vga) colors.push_back({c[2], c[1], c[0], 0});
    return colors;
  }
  for (int i = 0; i < 256; ++i) {
    BYTE r = static_cast<BYTE>(((i >> 5) & 7) * 255 / 7);
    BYTE g = static_cast<BYTE>(((i >> 2) & 7) * 255 / 7);
    BYTE b = static_cast<BYTE>((i & 3) * 255 / 3);
    colors.push_back({b, g, r, 0});
  }
  return colors;
}

}  // namespace gdi
