#include "dib_format.h"

#include <cstring>

#include "bitmap.h"

namespace gdi {
namespace {

constexpr int kMaxSide = 65535;

uint32_t QuadToXrgb(const RGBQUAD& q) {
  return (uint32_t{q.rgbRed} << 16) | (uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
}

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
  switch (bitsPerPixel) {
    case 32:
      return (uint32_t{row[x * 4 + 2]} << 16) | (uint32_t{row[x * 4 + 1]} << 8) | row[x * 4];
    case 24:
      return (uint32_t{row[x * 3 + 2]} << 16) | (uint32_t{row[x * 3 + 1]} << 8) | row[x * 3];
    case 16: {
      uint32_t v = row[x * 2] | (uint32_t{row[x * 2 + 1]} << 8);
      uint32_t r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
      return (((r << 3) | (r >> 2)) << 16) | (((g << 3) | (g >> 2)) << 8) | ((b << 3) | (b >> 2));
    }
    case 8:
      return QuadToXrgb(colors[row[x]]);
    case 4:
      return QuadToXrgb(colors[(row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF]);
    default:
      return QuadToXrgb(colors[(row[x / 8] >> (7 - x % 8)) & 1]);
  }
}

void DibLayout::Write(uint8_t* row, int x, uint32_t xrgb) const {
  switch (bitsPerPixel) {
    case 32:
      row[x * 4] = xrgb & 0xFF;
      row[x * 4 + 1] = (xrgb >> 8) & 0xFF;
      row[x * 4 + 2] = (xrgb >> 16) & 0xFF;
      row[x * 4 + 3] = 0;
      return;
    case 24:
      row[x * 3] = xrgb & 0xFF;
      row[x * 3 + 1] = (xrgb >> 8) & 0xFF;
      row[x * 3 + 2] = (xrgb >> 16) & 0xFF;
      return;
    case 16: {
      uint32_t v = (((xrgb >> 19) & 31) << 10) | (((xrgb >> 11) & 31) << 5) | ((xrgb >> 3) & 31);
      row[x * 2] = v & 0xFF;
      row[x * 2 + 1] = (v >> 8) & 0xFF;
      return;
    }
    case 8:
      row[x] = static_cast<uint8_t>(Nearest(xrgb));
      return;
    case 4: {
      int shift = x % 2 == 0 ? 4 : 0;
      row[x / 2] = static_cast<uint8_t>((row[x / 2] & ~(0xF << shift)) | (Nearest(xrgb) << shift));
      return;
    }
    default: {
      uint8_t mask = static_cast<uint8_t>(0x80 >> (x % 8));
      row[x / 8] = Nearest(xrgb) ? (row[x / 8] | mask) : (row[x / 8] & ~mask);
    }
  }
}

int DibLayout::Nearest(uint32_t xrgb) const {
  int best = 0;
  long bestDistance = -1;
  for (size_t i = 0; i < colors.size(); ++i) {
    long dr = static_cast<long>((xrgb >> 16) & 0xFF) - colors[i].rgbRed;
    long dg = static_cast<long>((xrgb >> 8) & 0xFF) - colors[i].rgbGreen;
    long db = static_cast<long>(xrgb & 0xFF) - colors[i].rgbBlue;
    long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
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
