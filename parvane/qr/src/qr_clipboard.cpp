/*
 * Copies the preview to the clipboard as a packed 1-bit DIB. The preview is stretched by the
 * module size into a monochrome bitmap, and the header, the two-entry colour table and the rows
 * are laid out in one movable global block, which is handed over as CF_DIB. MakeQrDib owns the
 * block until it returns it, and CopyQrBitmap frees it on every path where the clipboard does not
 * take it.
 */
#include "parvane/qr/qr_clipboard.h"

#include <afxwin.h>

#include <cstring>

#include "parvane/qr/qr_preview.h"

namespace {

constexpr LONG kPixelsPerMetre = 3780;  // 96 pixels an inch
// The block's prefix is the header, then the two colours a 1-bit DIB's table holds, and the rows
// start right after.
constexpr int kHeaderBytes = sizeof(BITMAPINFOHEADER) + 2 * sizeof(RGBQUAD);

// Bytes a row of a 1-bit DIB: rows are whole 32-bit words.
int DibStride(int width) {
  // Example: a width of 29 rounds up to one word, so 4 bytes a row.
  return (width + 31) / 32 * 4;
}

BITMAPINFOHEADER DibHeader(int side) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(BITMAPINFOHEADER);
  header.biWidth = side;
  header.biHeight = side;
  header.biPlanes = 1;
  header.biBitCount = 1;
  header.biCompression = BI_RGB;
  header.biSizeImage = static_cast<DWORD>(DibStride(side) * side);
  header.biXPelsPerMeter = kPixelsPerMetre;
  header.biYPelsPerMeter = kPixelsPerMetre;
  return header;
}

// The preview stretched to `side` pixels, read as DIB rows and colour table into `block`
// (which starts with the header).
bool FillDib(const CQrPreview& preview, int side, BYTE* block) {
  CDC dc;
  CBitmap bitmap;
  if (!dc.CreateCompatibleDC(nullptr) || !bitmap.CreateBitmap(side, side, 1, 1, nullptr))
    return false;
  const HGDIOBJ previous = dc.SelectObject(bitmap.GetSafeHandle());
  dc.StretchBlt(0, 0, side, side, preview.DC(), 0, 0, preview.Side(), preview.Side(), SRCCOPY);
  // The bitmap is taken out of the DC before GetDIBits reads it, because GetDIBits requires a
  // bitmap that is not selected into a DC.
  dc.SelectObject(previous);
  auto* info = reinterpret_cast<BITMAPINFO*>(block);
  // It succeeds only when every one of the side rows was read.
  return GetDIBits(dc.GetSafeHdc(), bitmap, 0, static_cast<UINT>(side), block + kHeaderBytes, info,
                   DIB_RGB_COLORS) == side;
}

}  // namespace

HGLOBAL MakeQrDib(const CQrPreview& preview, int moduleSize) {
  if (moduleSize < kMinModuleSize || moduleSize > kMaxModuleSize || !preview.DC()) return nullptr;
  const int side = moduleSize * preview.Side();
  const BITMAPINFOHEADER header = DibHeader(side);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, header.biSizeImage + kHeaderBytes);
  if (!block) return nullptr;
  auto* bytes = static_cast<BYTE*>(GlobalLock(block));
  std::memcpy(bytes, &header, sizeof header);
  const bool filled = FillDib(preview, side, bytes);
  GlobalUnlock(block);
  if (!filled) {
    GlobalFree(block);
    return nullptr;
  }
  return block;
}

void CopyQrBitmap(HWND owner, const CQrPreview& preview, int moduleSize) {
  if (moduleSize < kMinModuleSize || moduleSize > kMaxModuleSize || !preview.DC()) return;
  HGLOBAL block = MakeQrDib(preview, moduleSize);
  if (!block) {
    MessageBoxW(owner, u"错误A", AfxGetAppName(), MB_ICONWARNING);
    return;
  }
  if (!OpenClipboard(owner)) {
    GlobalFree(block);
    return;
  }
  EmptyClipboard();
  // Once SetClipboardData succeeds, the clipboard owns the block, so only a refused block is freed
  // here.
  if (!SetClipboardData(CF_DIB, block)) GlobalFree(block);
  CloseClipboard();
}
