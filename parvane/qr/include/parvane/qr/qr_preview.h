// The preview of the last symbol: a 1-bit bitmap, white with one black pixel per dark module
// and a quiet zone of four modules, held in a memory device context compatible with the
// screen. The bitmap outputs copy it; the preview pane stretches it.
#pragma once

#include <afxwin.h>

#include <memory>
#include <vector>

class QrEncoder;

class CQrPreview {
 public:
  static constexpr int kQuietZone = 4;

  CQrPreview() = default;
  CQrPreview(const CQrPreview&) = delete;
  CQrPreview& operator=(const CQrPreview&) = delete;
  // Selects the context's previous bitmap back, then deletes the bitmap and the context.
  ~CQrPreview();

  // Releases the old bitmap and context and makes a white one of `side` x `side` pixels.
  // False when GDI refuses; there is then no bitmap.
  bool Reset(int side);
  // Sets each of `modules` (x, y) black, pixel (x + 4, y + 4), in one update of the bitmap;
  // pixels off the bitmap are left out.
  void SetDark(const std::vector<POINT>& modules);
  // Reset to moduleCount + 8 pixels with every dark module of `encoder` drawn.
  bool Draw(const QrEncoder& encoder);

  // Side in pixels of the bitmap (0 before the first Reset).
  int Side() const { return m_nSymbolSide; }
  // The context holding the bitmap, or null before the first Reset.
  CDC* DC() const { return m_pQrDC.get(); }
  bool IsDark(int px, int py) const;

 private:
  void Release();
  // `bits`: rows of whole 16-bit words, set bits white.
  bool Create(int side, const BYTE* bits);

  int m_nSymbolSide = 0;
  std::unique_ptr<CDC> m_pQrDC;
  std::unique_ptr<CBitmap> m_pQrBitmap;
  HGDIOBJ m_hPreviousBitmap = nullptr;
};
