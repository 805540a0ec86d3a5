/*
 * Keeps image lists on the heap, with each handle being the object pointer, recorded in a registry
 * so every exported function here rejects handles it did not create. Adding reads a bitmap as
 * 32-bit top-down pixels, slices it into cx-wide images and marks pixels transparent from a mask
 * bitmap or key colour. Drawing copies the destination area into a DIB, composes each image pixel
 * over it and copies the result back. Images are stored at the size current when they were cut, so
 * changing the size empties the list.
 */
#include "image_list.h"

#include <algorithm>
#include <memory>
#include <set>

namespace comctl {
namespace {

// Lists may be destroyed by static objects after this module's statics are gone, so the
// set of live lists is never destroyed.
std::set<_IMAGELIST*>& LiveLists() {
  static auto* lists = new std::set<_IMAGELIST*>;
  return *lists;
}

// A bitmap's pixels as 32-bit top-down rows.
struct Pixels {
  int width = 0;
  int height = 0;
  // The source bitmap's own depth; data always holds 32-bit pixels whatever this is.
  int bitsPerPixel = 0;
  std::vector<uint32_t> data;
};

// GetDIBits gives colours only; a 32-bit bitmap's alpha bytes are read from its bits.
void CopyAlpha(HBITMAP bitmap, Pixels& out) {
  DIBSECTION section{};
  // Only a 32-bit DIB section's bits are read; for other bitmaps the alpha bytes stay as GetDIBits
  // wrote them.
  if (GetObjectW(bitmap, sizeof(section), &section) != sizeof(section)) return;
  const auto* bits = static_cast<const uint8_t*>(section.dsBm.bmBits);
  if (bits == nullptr || section.dsBm.bmBitsPixel != 32 ||
      section.dsBm.bmWidthBytes < out.width * 4)
    return;
  // With bottom-up storage, output row y reads source row height - 1 - y: with height 3, row 0
  // comes from row 2.
  const bool bottomUp = section.dsBmih.biHeight > 0;
  for (int y = 0; y < out.height; ++y) {
    const uint8_t* row =
        bits + static_cast<size_t>(bottomUp ? out.height - 1 - y : y) * section.dsBm.bmWidthBytes;
    for (int x = 0; x < out.width; ++x) {
      uint32_t& pixel = out.data[static_cast<size_t>(y) * out.width + x];
      pixel = (pixel & 0x00FFFFFFu) | (static_cast<uint32_t>(row[x * 4 + 3]) << 24);
    }
  }
}

bool ReadBitmap(HBITMAP bitmap, Pixels& out) {
  BITMAP info{};
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof(info), &info) != sizeof(info)) return false;
  if (info.bmWidth <= 0 || info.bmHeight <= 0) return false;
  out.width = info.bmWidth;
  out.height = info.bmHeight;
  out.bitsPerPixel = info.bmBitsPixel;
  out.data.assign(static_cast<size_t>(out.width) * out.height, 0);
  BITMAPINFO header{};
  header.bmiHeader = BITMAPINFOHEADER{
      sizeof(BITMAPINFOHEADER), out.width, -out.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  HDC dc = CreateCompatibleDC(nullptr);
  const int lines = GetDIBits(dc, bitmap, 0, static_cast<UINT>(out.height), out.data.data(),
                              &header, DIB_RGB_COLORS);
  DeleteDC(dc);
  if (lines != out.height) return false;
  CopyAlpha(bitmap, out);
  return true;
}

uint32_t Rgb(uint32_t pixel) {
  return pixel & 0x00FFFFFFu;
}

// COLORREF has red in its low byte while these pixels have it in bits 16 to 23: RGB(255, 0, 0)
// becomes 0x00FF0000.
uint32_t FromColorRef(COLORREF color) {
  return (static_cast<uint32_t>(GetRValue(color)) << 16) |
         (static_cast<uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
}

// Cuts image `index` (the index-th cx-wide piece) out of `image`, with `mask` or
// `maskColor` deciding which pixels are transparent when the list has ILC_MASK.
_IMAGELIST::Image Cut(const _IMAGELIST& list, const Pixels& image, const Pixels* mask,
                      const COLORREF* maskColor, int index) {
  _IMAGELIST::Image out;
  const size_t size = static_cast<size_t>(list.cx) * list.cy;
  out.pixels.assign(size, 0);
  // Every pixel starts transparent, so areas the source does not reach, such as rows below a short
  // bitmap, stay transparent.
  out.transparent.assign(size, 1);
  const bool masked = (list.flags & ILC_MASK) != 0;
  const bool alphaCapable = (list.flags & 0xFE) == ILC_COLOR32 && image.bitsPerPixel == 32;
  for (int y = 0; y < list.cy && y < image.height; ++y) {
    for (int x = 0; x < list.cx; ++x) {
      const int sx = index * list.cx + x;
      if (sx >= image.width) break;
      const uint32_t pixel = image.data[static_cast<size_t>(y) * image.width + sx];
      const size_t at = static_cast<size_t>(y) * list.cx + x;
      bool hidden = false;
      // With ILC_MASK, any non-black mask pixel hides the image pixel; with no usable mask pixel,
      // a key colour hides matching RGB. Without ILC_MASK nothing is hidden.
      if (masked && mask != nullptr && sx < mask->width && y < mask->height) {
        hidden = Rgb(mask->data[static_cast<size_t>(y) * mask->width + sx]) != 0;
      } else if (masked && maskColor != nullptr) {
        hidden = Rgb(pixel) == FromColorRef(*maskColor);
      }
      out.pixels[at] = hidden ? 0 : pixel;
      out.transparent[at] = hidden ? 1 : 0;
      // One pixel with nonzero alpha makes the whole image alpha-blended.
      if (alphaCapable && (pixel >> 24) != 0) out.hasAlpha = true;
    }
  }
  if (!out.hasAlpha) {
    for (uint32_t& p : out.pixels) p |= 0xFF000000u;
  }
  return out;
}

int AddImages(HIMAGELIST himl, HBITMAP image, HBITMAP mask, const COLORREF* maskColor) {
  _IMAGELIST* list = LiveImageList(himl);
  Pixels pixels;
  if (list == nullptr || !ReadBitmap(image, pixels)) return -1;
  Pixels maskPixels;
  const bool haveMask = mask != nullptr && ReadBitmap(mask, maskPixels);
  // One image per whole cx-wide strip: 40 pixels at cx 16 gives two and drops the last 8 columns;
  // a narrower bitmap still gives one, padded transparent.
  const int count = std::max(1, pixels.width / list->cx);
  const int first = static_cast<int>(list->images.size());
  for (int i = 0; i < count; ++i) {
    list->images.push_back(Cut(*list, pixels, haveMask ? &maskPixels : nullptr, maskColor, i));
  }
  return first;
}

uint8_t Mix(uint32_t a, uint32_t b, int shift, int weightA) {
  const int ca = static_cast<int>((a >> shift) & 0xFF);
  const int cb = static_cast<int>((b >> shift) & 0xFF);
  // Bytes 200 and 100 at weight 128 give (200*128 + 100*127) / 255 = 150.
  return static_cast<uint8_t>((ca * weightA + cb * (255 - weightA)) / 255);
}

// `top` over `bottom` with `weight` (0 to 255) of `top`.
uint32_t Blend(uint32_t top, uint32_t bottom, int weight) {
  return (static_cast<uint32_t>(Mix(top, bottom, 16, weight)) << 16) |
         (static_cast<uint32_t>(Mix(top, bottom, 8, weight)) << 8) | Mix(top, bottom, 0, weight);
}

// The colour of one pixel of the image drawn over `under`.
uint32_t Compose(const _IMAGELIST::Image& image, size_t at, uint32_t under, COLORREF background,
                 COLORREF blendColor, UINT style) {
  // ILD_MASK draws the mask itself: white where transparent, black elsewhere.
  if (style & ILD_MASK) return image.transparent[at] ? 0xFFFFFFu : 0u;
  uint32_t out = under;
  if (image.transparent[at]) {
    // Transparent pixels keep the destination unless ILD_TRANSPARENT is absent and a background
    // colour is set.
    if (!(style & ILD_TRANSPARENT) && background != CLR_NONE) out = FromColorRef(background);
  } else if (image.hasAlpha) {
    out = Blend(image.pixels[at], under, static_cast<int>(image.pixels[at] >> 24));
  } else {
    out = Rgb(image.pixels[at]);
  }
  // Blending tints only visible pixels toward the blend colour, weight 128 for ILD_BLEND50, else
  // 64.
  if (!image.transparent[at] && (style & (ILD_BLEND25 | ILD_BLEND50))) {
    out = Blend(FromColorRef(blendColor), out, (style & ILD_BLEND50) ? 128 : 64);
  }
  return out;
}

}  // namespace

_IMAGELIST* LiveImageList(HIMAGELIST himl) {
  return LiveLists().count(himl) != 0 ? himl : nullptr;
}

}  // namespace comctl

using namespace comctl;

HIMAGELIST WINAPI ImageList_Create(int cx, int cy, UINT flags, int initial, int grow) {
  // Sizes are limited to 1 through 4096 pixels and the up-front reservation to 1024 images.
  if (cx <= 0 || cy <= 0 || cx > 4096 || cy > 4096 || initial < 0 || grow < 0) return nullptr;
  auto list = std::make_unique<_IMAGELIST>();
  list->cx = cx;
  list->cy = cy;
  list->flags = flags;
  list->grow = grow;
  list->images.reserve(static_cast<size_t>(std::min(initial, 1024)));
  _IMAGELIST* raw = list.release();
  LiveLists().insert(raw);
  return raw;
}

BOOL WINAPI ImageList_Destroy(HIMAGELIST himl) {
  _IMAGELIST* list = LiveImageList(himl);
  if (list == nullptr) return FALSE;
  // Removed before deletion, so LiveImageList stops returning it.
  LiveLists().erase(list);
  delete list;
  return TRUE;
}

int WINAPI ImageList_GetImageCount(HIMAGELIST himl) {
  const _IMAGELIST* list = LiveImageList(himl);
  return list == nullptr ? 0 : static_cast<int>(list->images.size());
}

BOOL WINAPI ImageList_SetImageCount(HIMAGELIST himl, UINT count) {
  _IMAGELIST* list = LiveImageList(himl);
  if (list == nullptr || count > 65536) return FALSE;
  _IMAGELIST::Image blank;
  // Growing appends opaque black, non-transparent images; shrinking drops images from the end.
  blank.pixels.assign(static_cast<size_t>(list->cx) * list->cy, 0xFF000000u);
  blank.transparent.assign(blank.pixels.size(), 0);
  list->images.resize(count, blank);
  return TRUE;
}

int WINAPI ImageList_Add(HIMAGELIST himl, HBITMAP image, HBITMAP mask) {
  return AddImages(himl, image, mask, nullptr);
}

int WINAPI ImageList_AddMasked(HIMAGELIST himl, HBITMAP image, COLORREF maskColor) {
  return AddImages(himl, image, nullptr, &maskColor);
}

BOOL WINAPI ImageList_Replace(HIMAGELIST himl, int index, HBITMAP image, HBITMAP mask) {
  _IMAGELIST* list = LiveImageList(himl);
  if (list == nullptr || index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
  const int added = AddImages(himl, image, mask, nullptr);
  if (added < 0) return FALSE;
  // The first appended image moves into index and the list is cut back, discarding any further
  // strips the bitmap held.
  list->images[static_cast<size_t>(index)] = std::move(list->images[static_cast<size_t>(added)]);
  list->images.resize(static_cast<size_t>(added));
  return TRUE;
}

BOOL WINAPI ImageList_Remove(HIMAGELIST himl, int index) {
  _IMAGELIST* list = LiveImageList(himl);
  if (list == nullptr) return FALSE;
  if (index == -1) {
    list->images.clear();
    return TRUE;
  }
  if (index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
  list->images.erase(list->images.begin() + index);
  return TRUE;
}

BOOL WINAPI ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy) {
  const _IMAGELIST* list = LiveImageList(himl);
  if (list == nullptr || cx == nullptr || cy == nullptr) return FALSE;
  *cx = list->cx;
  *cy = list->cy;
  return TRUE;
}

BOOL WINAPI ImageList_SetIconSize(HIMAGELIST himl, int cx, int cy) {
  _IMAGELIST* list = LiveImageList(himl);
  if (list == nullptr || cx <= 0 || cy <= 0 || cx > 4096 || cy > 4096) return FALSE;
  list->cx = cx;
  list->cy = cy;
  list->images.clear();  // as on Windows: a new size empties the list
  return TRUE;
}

COLORREF WINAPI ImageList_SetBkColor(HIMAGELIST himl, COLORREF color) {
  _IMAGELIST* list = LiveImageList(himl);
  if (list == nullptr) return CLR_NONE;
  const COLORREF old = list->background;
  list->background = color;
  return old;
}

COLORREF WINAPI ImageList_GetBkColor(HIMAGELIST himl) {
  const _IMAGELIST* list = LiveImageList(himl);
  return list == nullptr ? CLR_NONE : list->background;
}

BOOL WINAPI ImageList_Draw(HIMAGELIST himl, int index, HDC dc, int x, int y, UINT style) {
  // Zero dx and dy mean full size; CLR_DEFAULT selects the list's background and the highlight
  // colour.
  return ImageList_DrawEx(himl, index, dc, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, style);
}

BOOL WINAPI ImageList_DrawEx(HIMAGELIST himl, int index, HDC dc, int x, int y, int dx, int dy,
                             COLORREF bk, COLORREF fg, UINT style) {
  const _IMAGELIST* list = LiveImageList(himl);
  if (list == nullptr || dc == nullptr || index < 0 ||
      index >= static_cast<int>(list->images.size()))
    return FALSE;
  const _IMAGELIST::Image& image = list->images[static_cast<size_t>(index)];
  const int width = dx > 0 ? std::min(dx, list->cx) : list->cx;
  const int height = dy > 0 ? std::min(dy, list->cy) : list->cy;
  const COLORREF background = bk == CLR_DEFAULT ? list->background : bk;
  const COLORREF blendColor =
      fg == CLR_DEFAULT || fg == CLR_NONE ? GetSysColor(COLOR_HIGHLIGHT) : fg;

  BITMAPINFO header{};
  header.bmiHeader =
      BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  // Composing in a DIB over a copy of the destination lets transparency and alpha work on any DC.
  HBITMAP buffer = CreateDIBSection(dc, &header, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (buffer == nullptr || bits == nullptr) return FALSE;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, buffer);
  BitBlt(memory, 0, 0, width, height, dc, x, y, SRCCOPY);
  auto* pixels = static_cast<uint32_t*>(bits);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      // Image pixels use stride cx; width never exceeds cx.
      const size_t at = static_cast<size_t>(row) * list->cx + col;
      uint32_t& target = pixels[static_cast<size_t>(row) * width + col];
      target = Compose(image, at, target & 0x00FFFFFFu, background, blendColor, style);
    }
  }
  BitBlt(dc, x, y, width, height, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(buffer);
  return TRUE;
}
