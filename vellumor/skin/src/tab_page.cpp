/*
 * Paints a child page window from an off-screen buffer, so the page and its static controls appear
 * to sit on the main window's background picture. A resize rebuilds the buffer at the client size
 * and fills it with one flat colour. The forced redraw that follows erases the background, and the
 * erase draws the covered part of the picture into the buffer. Painting, and each static control's
 * colour request, then copy rectangles out of that buffer. A mutex guards the buffer while it is
 * resized, filled and copied.
 */
#include "skin/tab_page.h"

#include <gdiplus.h>

#include "mutex_lock.h"
#include "skin/png_resource.h"
#include "skin/skin_pictures.h"

IMPLEMENT_DYNAMIC(CTabPage, CWnd)

BEGIN_MESSAGE_MAP(CTabPage, CWnd)
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_DESTROY()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

// Where a page lies in its 500 x 400 main window, whose background is the same picture.
constexpr int kPageLeft = 2;
constexpr int kPageTop = 240;
constexpr int kMainWidth = 500;
constexpr int kMainHeight = 400;

// RGB(243, 239, 238) in the 16-bit channels of a gradient vertex.
constexpr COLOR16 kFlatRed = 0xF300;
constexpr COLOR16 kFlatGreen = 0xEF00;
constexpr COLOR16 kFlatBlue = 0xEE00;
constexpr COLOR16 kFlatAlpha = 0x80;

}  // namespace

// Unnamed mutex, not owned at creation, shared by every method that touches the buffer.
CTabPage::CTabPage() : bufferMutex_(CreateMutexW(nullptr, FALSE, nullptr)) {}

CTabPage::~CTabPage() {
  // Destroyed here, the window still reaches this class's WM_DESTROY.
  if (m_hWnd != nullptr) DestroyWindow();
  // Also covers a page whose window never existed, so OnDestroy never ran.
  FreeBuffer();
  CloseHandle(bufferMutex_);
}

BOOL CTabPage::CreatePage(CWnd* parent) {
  // The standard dialog window class; the 500 x 300 size lasts only until the parent resizes the
  // page.
  return CreateEx(0, u"#32770", u"", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                  CRect(0, 0, 500, 300), parent, 0);
}

// Does nothing here; OnSize calls it with the client size once the buffer matches it.
void CTabPage::LayoutChildren(int, int) {}

void CTabPage::DrawChildBackground(CWnd* child, HDC dc) {
  if (backBuffer_.Dc() == nullptr) return;
  MutexLock lock(bufferMutex_);
  // Maps the child's client origin into page coordinates. For example, a child at (30, 50) that is
  // 100 x 20 gets buffer pixels (30, 50) to (130, 70) copied to its own (0, 0).
  POINT origin{0, 0};
  ::MapWindowPoints(child->m_hWnd, m_hWnd, &origin, 1);
  CRect area;
  child->GetWindowRect(&area);
  BitBlt(dc, 0, 0, area.Width(), area.Height(), backBuffer_.Dc(), origin.x, origin.y, SRCCOPY);
}

void CTabPage::RebuildPageBuffer() {
  MutexLock lock(bufferMutex_);
  CRect client;
  GetClientRect(&client);
  // Reallocates only when there is no buffer or the size changed, for example 500 x 300 becoming
  // 480 x 300; otherwise only the fill below is redone.
  if (backBuffer_.Dc() == nullptr || client.Width() != width_ || client.Height() != height_) {
    width_ = client.Width();
    height_ = client.Height();
    const HDC window = ::GetDC(m_hWnd);
    backBuffer_.Resize(window, width_, height_);
    ::ReleaseDC(m_hWnd, window);
  }
  // Both corners carry the same colour, so the vertical gradient is a flat fill over the whole
  // buffer.
  TRIVERTEX corners[2] = {{0, 0, kFlatRed, kFlatGreen, kFlatBlue, kFlatAlpha},
                          {width_, height_, kFlatRed, kFlatGreen, kFlatBlue, kFlatAlpha}};
  GRADIENT_RECT rect{0, 1};
  GradientFill(backBuffer_.Dc(), corners, 2, &rect, 1, GRADIENT_FILL_RECT_V);
}

// The buffer is rebuilt first, so the erase and paint triggered below find it at the new size.
void CTabPage::OnSize(UINT type, int cx, int cy) {
  RebuildPageBuffer();
  CWnd::OnSize(type, cx, cy);
  // A page without children skips layout and the forced redraw.
  if (GetWindow(GW_CHILD) == nullptr) return;
  CRect client;
  GetClientRect(&client);
  LayoutChildren(client.Width(), client.Height());
  // RDW_ERASE brings OnEraseBkgnd, which draws the picture into the buffer, and RDW_ALLCHILDREN
  // makes the statics ask again for their colours.
  RedrawWindow(nullptr, nullptr,
               RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

BOOL CTabPage::OnEraseBkgnd(CDC* dc) {
  if (backBuffer_.Dc() == nullptr) return CWnd::OnEraseBkgnd(dc);
  // The part of the main window's picture that the page covers; the flat colour shows where
  // the picture is transparent or missing.
  Gdiplus::Image* picture = nullptr;
  LoadPngResource(IDP_SKIN_BACKGROUND, picture);
  {
    Gdiplus::Graphics graphics(backBuffer_.Dc());
    // Shifting by the page's place puts main-window pixel (2, 240) at buffer pixel (0, 0).
    graphics.DrawImage(picture, Gdiplus::Rect(-kPageLeft, -kPageTop, kMainWidth, kMainHeight));
  }
  // The picture is loaded anew on each erase and freed here.
  delete picture;
  // TRUE reports the background as erased, so no default fill follows.
  return TRUE;
}

void CTabPage::OnPaint() {
  if (backBuffer_.Dc() == nullptr) {
    Default();
    return;
  }
  MutexLock lock(bufferMutex_);
  CPaintDC dc(this);
  // Only the invalid rectangle is copied, at the same coordinates in the buffer and on screen.
  const RECT& area = dc.m_ps.rcPaint;
  BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, backBuffer_.Dc(),
         area.left, area.top, SRCCOPY);
}

void CTabPage::OnDestroy() {
  CWnd::OnDestroy();
  // Width and height drop to 0, so the next rebuild allocates again.
  FreeBuffer();
}

void CTabPage::FreeBuffer() {
  backBuffer_.Free();
  width_ = height_ = 0;
}

HBRUSH CTabPage::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  // Only static controls get the buffer behind them; every other kind keeps the default colours.
  if (ctlColor != CTLCOLOR_STATIC) return CWnd::OnCtlColor(dc, wnd, ctlColor);
  DrawChildBackground(wnd, dc->m_hDC);
  dc->SetBkMode(TRANSPARENT);
  // The null brush and transparent mode leave the copied picture under the static's text.
  return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}
