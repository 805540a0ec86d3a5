/*
 * Keeps the preview as a monochrome device-dependent bitmap selected into a memory DC, one pixel a
 * module inside a white quiet zone of kQuietZone pixels. Draw builds it from the encoder's
 * modules. Reset makes it all white, and SetDark later blackens the given modules, both shifting
 * module coordinates by the quiet zone. Each Create first releases the previous bitmap and DC.
 */
#include "parvane/qr/qr_preview.h"

#include <vector>

#include "parvane/qr/qr_encoder.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

// Bytes a row of a 1-bit device-dependent bitmap: rows are whole 16-bit words.
int MonochromeStride(int width) {
  // Example: 29 pixels take (29 + 15) / 16 * 2 = 4 bytes a row.
  return (width + 15) / 16 * 2;
}

// Clears pixel (px, py), black, in the rows of a monochrome bitmap `side` pixels wide.
void ClearPixel(std::vector<BYTE>& bits, int side, int px, int py) {
  if (px < 0 || py < 0 || px >= side || py >= side) return;
  // A byte's highest bit is its leftmost pixel, so px 10 clears bit 0x20 of byte 1. Points outside
  // the bitmap are ignored.
  bits[static_cast<std::size_t>(py * MonochromeStride(side) + px / 8)] &=
      static_cast<BYTE>(~(0x80 >> (px % 8)));
}

}  // namespace

CQrPreview::~CQrPreview() {
  Release();
}

void CQrPreview::Release() {
  // The original bitmap goes back into the DC before the preview's bitmap is destroyed, since a
  // bitmap still selected into a DC should not be deleted.
  if (m_pQrDC && m_hPreviousBitmap) m_pQrDC->SelectObject(m_hPreviousBitmap);
  m_hPreviousBitmap = nullptr;
  m_pQrBitmap.reset();
  m_pQrDC.reset();
}

bool CQrPreview::Reset(int side) {
  // A monochrome bitmap's set bits are white.
  const std::vector<BYTE> white(static_cast<std::size_t>(MonochromeStride(side) * side), 0xFF);
  return Create(side, white.data());
}

bool CQrPreview::Create(int side, const BYTE* bits) {
  Release();
  m_nSymbolSide = side;
  auto dc = std::make_unique<CDC>();
  auto bitmap = std::make_unique<CBitmap>();
  if (side <= 0 || !dc->CreateCompatibleDC(nullptr) ||
      !bitmap->CreateBitmap(side, side, 1, 1, bits))
    return false;
  m_hPreviousBitmap = dc->SelectObject(bitmap->GetSafeHandle());
  m_pQrDC = std::move(dc);
  m_pQrBitmap = std::move(bitmap);
  return true;
}

void CQrPreview::SetDark(const std::vector<POINT>& modules) {
  if (!m_pQrBitmap || modules.empty()) return;
  const HBITMAP bitmap = *m_pQrBitmap;
  std::vector<BYTE> bits(static_cast<std::size_t>(GetBitmapBits(bitmap, 0, nullptr)));
  GetBitmapBits(bitmap, static_cast<LONG>(bits.size()), bits.data());
  for (const POINT& module : modules)
    ClearPixel(bits, m_nSymbolSide, module.x + kQuietZone, module.y + kQuietZone);
  SetBitmapBits(bitmap, static_cast<DWORD>(bits.size()), bits.data());
}

bool CQrPreview::Draw(const QrEncoder& encoder) {
  const int side = encoder.moduleCount + 2 * kQuietZone;
  std::vector<BYTE> bits(static_cast<std::size_t>(MonochromeStride(side) * side), 0xFF);
  for (int x = 0; x < encoder.moduleCount; ++x)
    for (int y = 0; y < encoder.moduleCount; ++y)
      if (encoder.modules[x * QrEncoder::kMaxModules + y])
        ClearPixel(bits, side, x + kQuietZone, y + kQuietZone);
  return Create(side, bits.data());
}

bool CQrPreview::IsDark(int px, int py) const {
  return m_pQrDC && m_pQrDC->GetPixel(px, py) == kBlack;
}
