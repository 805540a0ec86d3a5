/*
 * Draws the preview. OnDraw scales the frame's last symbol onto a square at the top left whose
 * side is the client's shorter edge, and OnEraseBkgnd paints only the strip beside it, so the
 * square is not painted twice. Without a frame, a symbol or a preview context, the whole client is
 * grey.
 */
#include "parvane/ui/image_view.h"

#include <algorithm>

#include "parvane/ui/main_frame.h"

IMPLEMENT_DYNCREATE(CImageView, CView)

BEGIN_MESSAGE_MAP(CImageView, CView)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void CImageView::OnDraw(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  const CQrPreview* preview = m_pMainFrame ? &m_pMainFrame->m_preview : nullptr;
  if (!m_pMainFrame || !m_pMainFrame->m_bHaveSymbol || preview->DC() == nullptr) {
    dc->FillSolidRect(&client, kBackground);
    return;
  }
  const int side = std::min(client.Width(), client.Height());
  // A zero-height or zero-width pane draws nothing, since there is no square to fill.
  if (side <= 0) return;
  // Stretched onto a 1-bit square first, so that modules stay black and white.
  CDC square;
  CBitmap bitmap;
  if (!square.CreateCompatibleDC(dc) || !bitmap.CreateBitmap(side, side, 1, 1, nullptr)) return;
  CBitmap* previous = square.SelectObject(&bitmap);
  square.SetStretchBltMode(COLORONCOLOR);
  square.StretchBlt(0, 0, side, side, preview->DC(), 0, 0, preview->Side(), preview->Side(),
                    SRCCOPY);
  dc->BitBlt(0, 0, side, side, &square, 0, 0, SRCCOPY);
  square.SelectObject(previous);
}

BOOL CImageView::OnEraseBkgnd(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  // A 300 x 200 client gives a 200 square at (0, 0) and a grey strip 100 wide from x 200; a square
  // client needs no fill.
  if (client.Width() > client.Height()) {
    dc->FillSolidRect(client.Height(), 0, client.Width() - client.Height(), client.Height(),
                      kBackground);
  } else if (client.Height() > client.Width()) {
    dc->FillSolidRect(0, client.Width(), client.Width(), client.Height() - client.Width(),
                      kBackground);
  }
  return TRUE;
}
