// Device-independent bitmaps: DIB sections and the exchange of DIB rows with bitmaps and DCs.
#include <wingdi.h>

#include <algorithm>

#include "bitmap.h"
#include "blit.h"
#include "dib_format.h"
#include "lock.h"

using namespace gdi;

namespace {

// Where DIB row `r` (counted in storage order: from the bottom for a bottom-up DIB) lies
// in a picture of `height` rows counted from the top.
int PictureRow(const DibLayout& layout, int r) {
  // Example: in a bottom-up DIB of height 4, storage row 0 is picture row 3.
  return layout.bottomUp ? layout.height - 1 - r : r;
}

void FillHeader(const BitmapObject& bitmap, BITMAPINFOHEADER* h) {
  h->biWidth = bitmap.Width();
  h->biHeight = bitmap.Height();
  h->biPlanes = 1;
  h->biBitCount = static_cast<WORD>(bitmap.BitsPerPixel());
  h->biCompression = BI_RGB;
  // Rows are padded to DibStride, so the image size is stride times height; the positive height
  // reports the rows bottom-up.
  h->biSizeImage =
      static_cast<DWORD>(DibStride(bitmap.Width(), bitmap.BitsPerPixel()) * bitmap.Height());
  h->biClrUsed = 0;
  h->biClrImportant = 0;
}

// The colour table that GetDIBits reports and writes through: the bitmap's own when it has
// one of the same depth, else the standard one of the depth.
std::vector<RGBQUAD> OutputColors(const BitmapObject& bitmap, int bpp) {
  // Depths above 8 bits take no table; a bitmap whose own depth matches reports its own palette.
  if (bpp > 8) return {};
  if (bitmap.BitsPerPixel() == bpp) return bitmap.Palette();
  return StandardColors(bpp);
}

// Draws a DIB onto a canvas: destination pixel (i, j) of `rect` reads memory row and
// column `pick(i, j)`; rows outside [0, rows) are left alone.
template <class Pick>
void DrawDib(const Canvas& canvas, const RECT& rect, const DibLayout& layout, const uint8_t* bits,
             int rows, uint8_t rop, Pick pick) {
  Compose(canvas, rect, PatternOf(*canvas.dc), rop, [&](int i, int j) -> std::optional<uint32_t> {
    POINT at = pick(i, j);
    // Positions outside the DIB's width, or rows past the `rows` supplied, sample nothing, so
    // Compose leaves those destination pixels as they are.
    if (at.x < 0 || at.x >= layout.width || at.y < 0 || at.y >= rows) return std::nullopt;
    return layout.Read(bits + layout.RowOffset(at.y), at.x);
  });
}

}  // namespace

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD) {
  GdiLock lock;
  // Cleared first, so every failure path leaves the caller's pointer null.
  if (bits) *bits = nullptr;
  if (section != nullptr) return nullptr;  // file-mapping sections are not kept here
  std::optional<DibLayout> layout = DibLayout::Parse(info, usage);
  if (!layout || !layout->StoredAsIs()) return nullptr;  // bit fields a bitmap cannot keep
  std::unique_ptr<BitmapObject> bitmap =
      BitmapObject::Make({layout->width, layout->height, layout->bitsPerPixel, layout->bottomUp},
                         layout->colors, true);
  if (!bitmap) return nullptr;
  if (bits) *bits = bitmap->Bits();
  return static_cast<HBITMAP>(ObjectTable::Instance().Add(std::move(bitmap)));
}

HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
  GdiLock lock;
  if (header == nullptr || header->biWidth <= 0 || header->biHeight == 0) return nullptr;
  DcObject* dc = FindDc(hdc);
  // The bitmap is 1-bit only for a memory DC whose target is 1-bit; a screen DC, a null or unknown
  // handle, or any other depth gives 32 bits.
  bool mono = dc != nullptr && !dc->IsScreen() && dc->Target()->BitsPerPixel() == 1;
  int height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
  HBITMAP bitmap = CreateBitmap(header->biWidth, height, 1, mono ? 1 : 32, nullptr);
  if (bitmap == nullptr) return nullptr;
  // If initialisation was asked for and SetDIBits writes no rows, the new bitmap is deleted and
  // null returned.
  if ((init & CBM_INIT) != 0 && bits != nullptr && info != nullptr &&
      SetDIBits(hdc, bitmap, 0, static_cast<UINT>(height), bits, info, usage) == 0) {
    DeleteObject(bitmap);
    return nullptr;
  }
  return bitmap;
}

int GetDIBits(HDC hdc, HBITMAP handle, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info,
              UINT usage) {
  GdiLock lock;
  auto* bitmap = ObjectTable::Instance().Get<BitmapObject>(handle);
  if (FindDc(hdc) == nullptr || bitmap == nullptr || info == nullptr || usage != DIB_RGB_COLORS)
    return 0;
  BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biSize < sizeof(BITMAPINFOHEADER)) return 0;
  // A null buffer with bit count 0 asks only for the bitmap's own format: the header is filled and
  // the height returned.
  if (bits == nullptr && h.biBitCount == 0) {
    FillHeader(*bitmap, &h);
    return bitmap->Height();
  }
  std::optional<DibLayout> layout = DibLayout::Parse(info, usage, false);
  if (!layout) return 0;
  layout->colors = OutputColors(*bitmap, layout->bitsPerPixel);
  h.biSizeImage = static_cast<DWORD>(layout->ImageBytes());
  // The table is written into the caller's BITMAPINFO even when no pixels are requested.
  std::copy(layout->colors.begin(), layout->colors.end(), info->bmiColors);
  if (bits == nullptr) return bitmap->Height();

  int first = static_cast<int>(std::min<UINT>(start, static_cast<UINT>(layout->height)));
  int end = static_cast<int>(
      std::min<uint64_t>(uint64_t{start} + lines, static_cast<uint64_t>(layout->height)));
  auto* out = static_cast<uint8_t*>(bits);
  for (int r = first; r < end; ++r) {
    // The buffer's first row holds DIB row `first`. Each row is zeroed first, so bytes past the
    // bitmap's width or height come out 0.
    uint8_t* row = out + layout->RowOffset(r - first);
    std::fill(row, row + layout->stride, 0);
    int y = PictureRow(*layout, r);
    if (y >= bitmap->Height()) continue;
    int width = std::min(layout->width, bitmap->Width());
    for (int x = 0; x < width; ++x) layout->Write(row, x, bitmap->Get(x, y));
  }
  return end - first;
}

int SetDIBits(HDC, HBITMAP handle, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage) {
  GdiLock lock;
  auto* bitmap = ObjectTable::Instance().Get<BitmapObject>(handle);
  std::optional<DibLayout> layout = DibLayout::Parse(info, usage);
  if (bitmap == nullptr || !layout || bits == nullptr) return 0;
  int first = static_cast<int>(std::min<UINT>(start, static_cast<UINT>(layout->height)));
  int end = static_cast<int>(
      std::min<uint64_t>(uint64_t{start} + lines, static_cast<uint64_t>(layout->height)));
  const auto* in = static_cast<const uint8_t*>(bits);
  int width = std::min(layout->width, bitmap->Width());
  for (int r = first; r < end; ++r) {
    int y = PictureRow(*layout, r);
    if (y >= bitmap->Height()) continue;
    const uint8_t* row = in + layout->RowOffset(r - first);
    for (int x = 0; x < width; ++x) bitmap->Set(x, y, layout->Read(row, x));
  }
  return end - first;
}

int StretchDIBits(HDC hdc, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                  const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
  GdiLock lock;
  std::optional<Canvas> canvas = MakeCanvas(hdc);
  std::optional<DibLayout> layout = DibLayout::Parse(info, usage);
  if (!canvas || !layout || bits == nullptr || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return 0;
  POINT d0 = canvas->ToTarget(x, y);
  // A bottom-up DIB counts source rows from its bottom edge.
  int top = layout->bottomUp ? layout->height - sy - sh : sy;
  DrawDib(*canvas, {d0.x, d0.y, d0.x + w, d0.y + h}, *layout, static_cast<const uint8_t*>(bits),
          layout->height, static_cast<uint8_t>((rop >> 16) & 0xFF), [&](int i, int j) {
            // Integer scaling picks one source sample, computed in 64 bits: with sw 100 and w 200,
            // destination column 3 reads source column sx + 1.
            int px = sx + static_cast<int>(static_cast<int64_t>(i) * sw / w);
            int py = top + static_cast<int>(static_cast<int64_t>(j) * sh / h);
            return POINT{px, layout->MemoryRow(py)};
          });
  return h;
}

int SetDIBitsToDevice(HDC hdc, int x, int y, DWORD w, DWORD h, int sx, int sy, UINT start,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
  GdiLock lock;
  std::optional<Canvas> canvas = MakeCanvas(hdc);
  std::optional<DibLayout> layout = DibLayout::Parse(info, usage);
  if (!canvas || !layout || bits == nullptr || w == 0 || h == 0 || w > 65535 || h > 65535) return 0;
  POINT d0 = canvas->ToTarget(x, y);
  int height = static_cast<int>(h);
  // `bits` holds DIB rows [start, start + lines) in storage order.
  DrawDib(*canvas, {d0.x, d0.y, d0.x + static_cast<int>(w), d0.y + height}, *layout,
          static_cast<const uint8_t*>(bits), static_cast<int>(lines), 0xCC, [&](int i, int j) {
            // Bottom-up sends the destination's top row to the highest DIB row: sy 0 and h 10 send
            // j 0 to row 9. Subtracting `start` indexes into `bits`, which begins at that row.
            int r = layout->bottomUp ? sy + height - 1 - j : sy + j;
            return POINT{sx + i, r - static_cast<int>(start)};
          });
  return static_cast<int>(lines);
}
