/*
 * Turns a cursor or icon handle into a per-pixel picture. PictureOf asks DescribeCursor for the
 * handle's identity. A module-less identity gets the built-in arrow pattern; any other identity
 * goes to FromResources. FromResources reads the module's group resource, takes the image id from
 * its first entry and hands those image bytes to ReadImage. ReadImage decodes an uncompressed DIB
 * and its mask into the transparent, invert and colour arrays. DrawIconEx then paints that picture
 * one pixel at a time, and DrawIcon forwards to it.
 */
#include "cursor_pictures.h"

#include <desktop/cursor.h>
#include <winbase.h>
#include <wingdi.h>
#include <winuser.h>

#include <cstring>
#include <string_view>

namespace user {
namespace {

// Only a module-less cursor with this id has a built-in picture; PictureOf returns none for every
// other module-less identity, icons included.
constexpr WORD kArrowId = 32512;

// The desktop's arrow: X black, o white, blank transparent; its hot spot is its tip.
constexpr std::string_view kArrow[] = {
    "X",         "XX",        "XoX",        "XooX",        "XoooX",    "XooooX",   "XoooooX",
    "XooooooX",  "XoooooooX", "XooooooooX", "XoooooXXXXX", "XooXooX",  "XoX XooX", "XX  XooX",
    "X    XooX", "     XooX", "      XooX", "      XooX",  "       XX"};

CursorPicture Arrow() {
  CursorPicture p;
  p.width = 12;
  // Rows shorter than the width of 12 leave their remaining pixels transparent, because every
  // array starts out transparent; the longest row has 11 characters.
  p.height = static_cast<int>(std::size(kArrow));
  const size_t count = static_cast<size_t>(p.width * p.height);
  p.transparent.assign(count, true);
  p.invert.assign(count, false);
  p.colours.assign(count, 0);
  for (int y = 0; y < p.height; ++y) {
    const std::string_view row = kArrow[y];
    for (size_t x = 0; x < row.size(); ++x) {
      // Row-major index: pixel (3, 2) sits at 2 * 12 + 3 = 27.
      const size_t at = static_cast<size_t>(y * p.width) + x;
      if (row[x] == ' ') continue;
      p.transparent[at] = false;
      p.colours[at] = row[x] == 'X' ? RGB(0, 0, 0) : RGB(255, 255, 255);
    }
  }
  return p;
}

std::vector<BYTE> ResourceData(HINSTANCE module, LPCWSTR name, LPCWSTR type) {
  HRSRC info = FindResourceW(module, name, type);
  if (info == nullptr) return {};
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, info)));
  if (bytes == nullptr) return {};
  // The bytes are copied out of the resource. A missing or unloadable resource gives an empty
  // vector, which the size checks in the callers then reject.
  return std::vector<BYTE>(bytes, bytes + SizeofResource(module, info));
}

WORD Word(const std::vector<BYTE>& data, size_t at) {
  // Little-endian, with no bounds check: bytes 0x34, 0x12 give 0x1234. Each caller checks the size
  // before it reads.
  return static_cast<WORD>(data[at] | data[at + 1] << 8);
}

bool Bit(const BYTE* row, int x) {
  // Bits are read most significant first: x = 10 reads byte 1 with shift 7 - 2 = 5.
  return (row[x / 8] >> (7 - x % 8)) & 1;
}

// A cursor or icon image: a DIB whose height counts the colour rows and the mask rows.
std::optional<CursorPicture> ReadImage(const std::vector<BYTE>& data, size_t at, POINT hotspot) {
  if (data.size() < at + sizeof(BITMAPINFOHEADER)) return std::nullopt;
  BITMAPINFOHEADER header;
  std::memcpy(&header, data.data() + at, sizeof header);
  const int bits = header.biBitCount;
  // Only uncompressed images of 1, 4, 8, 24 or 32 bits are read. The height limit is twice the
  // width limit because biHeight counts the colour rows and the mask rows together.
  if (header.biSize < sizeof header || header.biWidth <= 0 || header.biWidth > 256 ||
      header.biHeight <= 0 || header.biHeight > 512 || header.biCompression != BI_RGB ||
      (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) {
    return std::nullopt;
  }
  CursorPicture p;
  p.width = header.biWidth;
  // For example, biHeight 64 gives a 32-row picture.
  p.height = header.biHeight / 2;
  p.hotspot = hotspot;
  // Images of 8 bits or fewer have a palette: biClrUsed entries, or 1 << bits when that field is
  // 0. A 4-bit image with biClrUsed 0 therefore has 16 four-byte entries.
  const size_t paletteSize = bits <= 8 ? (header.biClrUsed ? header.biClrUsed : 1u << bits) : 0;
  const size_t paletteAt = at + header.biSize;
  // Rows are padded to 4 bytes. A 32-pixel row at 4 bits takes (128 + 31) / 32 * 4 = 16 bytes, and
  // its 1-bit mask row takes 4 bytes.
  const size_t colourStride = static_cast<size_t>((p.width * bits + 31) / 32 * 4);
  const size_t maskStride = static_cast<size_t>((p.width + 31) / 32 * 4);
  const size_t colourAt = paletteAt + 4 * paletteSize;
  const size_t maskAt = colourAt + colourStride * static_cast<size_t>(p.height);
  // This one check covers the palette, the colour rows and the mask rows, which lie in that order,
  // so no row read below leaves the data.
  if (maskAt + maskStride * static_cast<size_t>(p.height) > data.size()) return std::nullopt;

  const size_t count = static_cast<size_t>(p.width * p.height);
  p.transparent.assign(count, false);
  p.invert.assign(count, false);
  p.colours.assign(count, 0);
  const auto paletteColour = [&](size_t index) {
    // A palette index past the palette gives black.
    if (index >= paletteSize) return RGB(0, 0, 0);
    const BYTE* q = data.data() + paletteAt + 4 * index;
    return RGB(q[2], q[1], q[0]);
  };
  for (int y = 0; y < p.height; ++y) {
    // Rows are stored bottom-up.
    const size_t stored = static_cast<size_t>(p.height - 1 - y);
    const BYTE* colourRow = data.data() + colourAt + stored * colourStride;
    const BYTE* maskRow = data.data() + maskAt + stored * maskStride;
    for (int x = 0; x < p.width; ++x) {
      const size_t i = static_cast<size_t>(y * p.width + x);
      COLORREF colour = 0;
      bool transparent = Bit(maskRow, x);
      if (bits == 32) {
        const BYTE* q = colourRow + 4 * x;
        colour = RGB(q[2], q[1], q[0]);
        // An image with an alpha channel hides the pixels under half opacity.
        if (q[3] != 0 || transparent) transparent = q[3] < 128;
      } else if (bits == 24) {
        const BYTE* q = colourRow + 3 * x;
        colour = RGB(q[2], q[1], q[0]);
      } else {
        // Packed pixels: at 4 bits, x = 2 reads the high nibble of byte 1 (shift 4) and x = 3 its
        // low nibble (shift 0). At 1 bit, x = 10 uses shift 5.
        const int shift = 8 - bits - (x * bits) % 8;
        colour = paletteColour((colourRow[x * bits / 8] >> shift) & ((1 << bits) - 1));
      }
      p.colours[i] = colour;
      // Mask set with a colour that is not black: the screen is inverted there.
      p.invert[i] = transparent && colour != RGB(0, 0, 0) && bits != 32;
      p.transparent[i] = transparent && !p.invert[i];
    }
  }
  return p;
}

std::optional<CursorPicture> FromResources(const desktop::CursorIdentity& identity) {
  const LPCWSTR name =
      identity.name.empty() ? MAKEINTRESOURCEW(identity.id) : identity.name.c_str();
  const std::vector<BYTE> group =
      ResourceData(identity.module, name, identity.icon ? RT_GROUP_ICON : RT_GROUP_CURSOR);
  constexpr size_t kHeader = 6, kEntry = 14;
  // A group is a 6-byte header followed by 14-byte entries. Fewer than one entry, or a count of 0,
  // gives no picture. The image id is the last word of the first entry, at offset 18.
  if (group.size() < kHeader + kEntry || Word(group, 4) == 0) return std::nullopt;
  const WORD imageId = Word(group, kHeader + kEntry - 2);
  const std::vector<BYTE> image =
      ResourceData(identity.module, MAKEINTRESOURCEW(imageId), identity.icon ? RT_ICON : RT_CURSOR);
  // Icon images carry no hot spot of their own; PictureOf places it afterwards.
  if (identity.icon) return ReadImage(image, 0, POINT{});
  // A cursor image starts with its hot spot.
  if (image.size() < 4) return std::nullopt;
  return ReadImage(image, 4, POINT{Word(image, 0), Word(image, 2)});
}

}  // namespace

std::optional<CursorPicture> PictureOf(HICON icon) {
  const auto identity = desktop::DescribeCursor(icon);
  if (!identity) return std::nullopt;
  if (identity->module == nullptr) {
    if (identity->icon || identity->id != kArrowId) return std::nullopt;
    return Arrow();
  }
  std::optional<CursorPicture> picture = FromResources(*identity);
  // Icons get their centre as hot spot: a 32×32 icon gets (16, 16).
  if (picture && identity->icon) picture->hotspot = POINT{picture->width / 2, picture->height / 2};
  return picture;
}

}  // namespace user

using namespace user;

BOOL WINAPI DrawIconEx(HDC dc, int x, int y, HICON icon, int, int, UINT, HBRUSH, UINT flags) {
  const auto picture = PictureOf(icon);
  // The size, step and brush arguments are ignored, so the picture is drawn at its own size, and
  // at least one DI_NORMAL bit must be set.
  if (!picture || dc == nullptr || (flags & DI_NORMAL) == 0) return FALSE;
  for (int py = 0; py < picture->height; ++py) {
    for (int px = 0; px < picture->width; ++px) {
      const size_t i = static_cast<size_t>(py * picture->width + px);
      if (picture->transparent[i]) continue;
      if (picture->invert[i]) {
        const COLORREF under = GetPixel(dc, x + px, y + py);
        // Inverted pixels XOR the screen colour with the picture's colour. A pixel whose colour
        // cannot be read (CLR_INVALID) is left alone.
        if (under != CLR_INVALID) SetPixel(dc, x + px, y + py, under ^ picture->colours[i]);
      } else {
        SetPixel(dc, x + px, y + py, picture->colours[i]);
      }
    }
  }
  return TRUE;
}

BOOL WINAPI DrawIcon(HDC dc, int x, int y, HICON icon) {
  return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}
