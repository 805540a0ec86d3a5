// The preview as a device-independent bitmap on the clipboard (CF_DIB): a BITMAPINFOHEADER of
// d x d pixels (d = module size x preview side), 1 bit a pixel, 3780 pixels a metre, the
// colour table black then white, and the rows bottom-up; each preview pixel becomes a square
// of module-size pixels.
#pragma once

#include <windows.h>

class CQrPreview;

// Module sizes the outputs accept.
inline constexpr int kMinModuleSize = 1;
inline constexpr int kMaxModuleSize = 20;

// A movable, shareable global block holding the bitmap, or null when `moduleSize` is outside
// 1 to 20, the preview is empty or the allocation fails.
HGLOBAL MakeQrDib(const CQrPreview& preview, int moduleSize);

// Puts the bitmap on the clipboard for `owner`. A failed allocation shows "错误A" (warning
// icon, the application's title as caption) owned by `owner`; a clipboard that cannot be
// opened is left unchanged. Module sizes outside 1 to 20 do nothing.
void CopyQrBitmap(HWND owner, const CQrPreview& preview, int moduleSize);
