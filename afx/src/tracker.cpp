/*
 * Lets a user move or resize a rectangle with the mouse, and draws it with optional lines,
 * hatching and up to eight inverted handles. Geometry flows from m_rect through GetTrueRect,
 * GetHandleMask and GetHandleRect into both Draw and the hit tests, so a point hits a handle
 * exactly where Draw put it. Track and TrackRubberBand pick a handle and call TrackHandle.
 * TrackHandle captures the mouse, runs its own message loop and redraws an inverted frame with
 * DrawTrackerRect, clamped by AdjustRect and reported through OnChangedRect. m_rect may be
 * inverted; the helpers normalize copies, and NormalizeHit maps handles onto the corner or side
 * they visually occupy.
 */
#include "afx/tracker.h"

#include <cstdlib>
#include <utility>

namespace {

// Pixel size of a handle; the default minimum size is twice this, 14 by 14.
constexpr int kDefaultHandleSize = 7;

// The cursor of a visual hit code.
LPCWSTR CursorOf(int hit) {
  switch (hit) {
    // Diagonal handles get diagonal arrows and side handles straight ones; hitMiddle and any other
    // code fall to the four-way move cursor.
    case CRectTracker::hitTopLeft:
    case CRectTracker::hitBottomRight:
      return IDC_SIZENWSE;
    case CRectTracker::hitTopRight:
    case CRectTracker::hitBottomLeft:
      return IDC_SIZENESW;
    case CRectTracker::hitTop:
    case CRectTracker::hitBottom:
      return IDC_SIZENS;
    case CRectTracker::hitLeft:
    case CRectTracker::hitRight:
      return IDC_SIZEWE;
    default:
      return IDC_SIZEALL;
  }
}

// Which of the rectangle's edges a handle moves.
struct Edges {
  bool left, top, right, bottom;
};

// Corners move two edges and sides one. Any code outside the eight handles, hitMiddle included,
// moves all four, which TrackHandle relies on to translate the whole rectangle.
Edges EdgesOf(int handle) {
  switch (handle) {
    case CRectTracker::hitTopLeft:
      return {true, true, false, false};
    case CRectTracker::hitTopRight:
      return {false, true, true, false};
    case CRectTracker::hitBottomRight:
      return {false, false, true, true};
    case CRectTracker::hitBottomLeft:
      return {true, false, false, true};
    case CRectTracker::hitTop:
      return {false, true, false, false};
    case CRectTracker::hitRight:
      return {false, false, true, false};
    case CRectTracker::hitBottom:
      return {false, false, false, true};
    case CRectTracker::hitLeft:
      return {true, false, false, false};
    default:
      return {true, true, true, true};  // the middle moves the whole rectangle
  }
}

}  // namespace

// The style constructor delegates here, so both start with the same handle size and minimum size.
CRectTracker::CRectTracker()
    : m_nHandleSize(kDefaultHandleSize),
      m_sizeMin(kDefaultHandleSize * 2, kDefaultHandleSize * 2) {}

CRectTracker::CRectTracker(LPCRECT rect, UINT style) : CRectTracker() {
  m_rect = rect;
  m_nStyle = style;
}

// The rectangle plus everything Draw paints outside it: for handle size 7 with resizeOutside and
// solidLine, it grows by 6 + 1 = 7 on each side. Hit testing starts from this, so a point past it
// never hits.
void CRectTracker::GetTrueRect(LPRECT rect) const {
  CRect r = m_rect;
  r.NormalizeRect();
  int grow = 0;
  if (m_nStyle & (resizeOutside | hatchedBorder)) grow += m_nHandleSize - 1;
  if (m_nStyle & (solidLine | dottedLine)) ++grow;
  r.InflateRect(grow, grow);
  *rect = r;
}

// Bit i enables handle i. Side handles appear only where the edge is more than 4 pixels longer
// than three handles. With size 7, a width of 30 gives 30 - 21 = 9 and shows the top and bottom
// handles, while 25 gives 4 and leaves only the corners. Absolute values keep an inverted
// rectangle's handles.
UINT CRectTracker::GetHandleMask() const {
  UINT mask = 0x0F;  // the corners always
  const int room = m_nHandleSize * 3;
  if (std::abs(m_rect.Width()) - room > 4) mask |= 0x50;   // top and bottom
  if (std::abs(m_rect.Height()) - room > 4) mask |= 0xA0;  // right and left
  return mask;
}

// Works on the normalized rectangle, so index 0 is the on-screen top-left whatever the drag
// direction; NormalizeHit maps the result back. Side handles are centred: with left 0, width 30
// and size 7, midX is 0 + 23 / 2 = 11, giving 11 to 18.
CRect CRectTracker::GetHandleRect(int handle) const {
  CRect r = m_rect;
  r.NormalizeRect();
  const int s = m_nHandleSize;
  // Handles outside the rectangle sit on its outer side, with one pixel of overlap.
  if (m_nStyle & resizeOutside) r.InflateRect(s - 1, s - 1);
  const int midX = r.left + (r.Width() - s) / 2;
  const int midY = r.top + (r.Height() - s) / 2;
  switch (handle) {
    case hitTopLeft:
      return CRect(r.left, r.top, r.left + s, r.top + s);
    case hitTopRight:
      return CRect(r.right - s, r.top, r.right, r.top + s);
    case hitBottomRight:
      return CRect(r.right - s, r.bottom - s, r.right, r.bottom);
    case hitBottomLeft:
      return CRect(r.left, r.bottom - s, r.left + s, r.bottom);
    case hitTop:
      return CRect(midX, r.top, midX + s, r.top + s);
    case hitRight:
      return CRect(r.right - s, midY, r.right, midY + s);
    case hitBottom:
      return CRect(midX, r.bottom - s, midX + s, r.bottom);
    case hitLeft:
      return CRect(r.left, midY, r.left + s, midY + s);
    default:
      return CRect();
  }
}

// Hit codes outside the eight handles pass through. The tables are indexed by the hit code itself,
// in the order top-left, top-right, bottom-right, bottom-left, top, right, bottom, left. They swap
// a handle with its mirror when m_rect is inverted: with a negative width the visual top-left is
// m_rect's top-right, so hitTopLeft becomes hitTopRight. A rectangle inverted both ways goes
// through both tables.
int CRectTracker::NormalizeHit(int handle) const {
  if (handle < hitTopLeft || handle > hitLeft) return handle;
  if (m_rect.Width() < 0) {
    constexpr int flipX[] = {hitTopRight, hitTopLeft, hitBottomLeft, hitBottomRight,
                             hitTop,      hitLeft,    hitBottom,     hitRight};
    handle = flipX[handle];
  }
  if (m_rect.Height() < 0) {
    constexpr int flipY[] = {hitBottomLeft, hitBottomRight, hitTopRight, hitTopLeft,
                             hitBottom,     hitRight,       hitTop,      hitLeft};
    handle = flipY[handle];
  }
  return handle;
}

// Handles are tested first, in index order and only where the mask enables them, so a handle over
// the middle wins. The result is normalized for use with m_rect's own edges.
int CRectTracker::HitTestHandles(CPoint point) const {
  CRect trueRect;
  GetTrueRect(&trueRect);
  if (!trueRect.PtInRect(point)) return hitNothing;
  if (m_nStyle & (resizeInside | resizeOutside)) {
    const UINT mask = GetHandleMask();
    for (int i = hitTopLeft; i <= hitLeft; ++i) {
      if ((mask & (1u << i)) && GetHandleRect(i).PtInRect(point)) return NormalizeHit(i);
    }
  }
  // Without a hatched border, the handles outside are the only hits beyond the line.
  if (!(m_nStyle & hatchedBorder)) {
    CRect r = m_rect;
    r.NormalizeRect();
    if (m_nStyle & (solidLine | dottedLine)) r.InflateRect(1, 1);
    if (!r.PtInRect(point)) return hitNothing;
  }
  // Points inside the rectangle, or in the hatched band when there is one, move the rectangle as a
  // whole.
  return hitMiddle;
}

// Without a resize style every point of the true rectangle is the middle; with one, HitTestHandles
// decides.
int CRectTracker::HitTest(CPoint point) const {
  CRect trueRect;
  GetTrueRect(&trueRect);
  if (!trueRect.PtInRect(point)) return hitNothing;
  return (m_nStyle & (resizeInside | resizeOutside)) ? HitTestHandles(point) : hitMiddle;
}

// Acts only on client-area WM_SETCURSOR checks. Returning FALSE lets the window's own cursor
// apply, as it does for points the tracker does not cover.
BOOL CRectTracker::SetCursor(CWnd* wnd, UINT hitTest) const {
  if (wnd == nullptr || hitTest != HTCLIENT) return FALSE;
  CPoint point;
  ::GetCursorPos(&point);
  // HitTestHandles works in client coordinates, while GetCursorPos gives screen ones.
  wnd->ScreenToClient(&point);
  const int handle = HitTestHandles(point);
  if (handle < 0) return FALSE;
  ::SetCursor(::LoadCursorW(nullptr, CursorOf(NormalizeHit(handle))));
  return TRUE;
}

void CRectTracker::Draw(CDC* dc) const {
  if (dc == nullptr) return;
  CRect r = m_rect;
  r.NormalizeRect();
  const int saved = dc->SaveDC();
  if (m_nStyle & (solidLine | dottedLine)) {
    CPen pen((m_nStyle & solidLine) ? PS_SOLID : PS_DOT, 1, RGB(0, 0, 0));
    dc->SelectObject(&pen);
    dc->SelectStockObject(NULL_BRUSH);
    dc->SetBkMode(TRANSPARENT);
    // The frame sits one pixel outside the rectangle, with a hollow brush so the inside is
    // untouched; this is the 1 that GetTrueRect adds for a line style.
    CRect line = r;
    line.InflateRect(1, 1);
    dc->Rectangle(&line);
    dc->RestoreDC(saved);
  }
  if (m_nStyle & (hatchInside | hatchedBorder)) {
    CBrush hatch;
    hatch.CreateHatchBrush(HS_BDIAGONAL, RGB(0, 0, 0));
    dc->SetBkMode(TRANSPARENT);
    if (m_nStyle & hatchInside) dc->FillRect(&r, &hatch);
    if (m_nStyle & hatchedBorder) {
      // The band is handle size minus one wide, the same amount GetTrueRect grows by. It is cut
      // into four strips so the inside is not hatched.
      const int band = m_nHandleSize - 1;
      CRect outer = r;
      outer.InflateRect(band, band);
      const CRect bands[] = {CRect(outer.left, outer.top, outer.right, r.top),
                             CRect(outer.left, r.bottom, outer.right, outer.bottom),
                             CRect(outer.left, r.top, r.left, r.bottom),
                             CRect(r.right, r.top, outer.right, r.bottom)};
      for (const CRect& b : bands) dc->FillRect(&b, &hatch);
    }
    dc->RestoreDC(saved);
  }
  if (m_nStyle & (resizeInside | resizeOutside)) {
    const UINT mask = GetHandleMask();
    for (int i = hitTopLeft; i <= hitLeft; ++i) {
      if (!(mask & (1u << i))) continue;
      const CRect h = GetHandleRect(i);
      // DSTINVERT flips pixels, so the handles show on any background.
      dc->PatBlt(h.left, h.top, h.Width(), h.Height(), DSTINVERT);
    }
  }
}

// Draws a one-pixel inverted frame just outside rect; drawing the same rectangle again restores
// the pixels, which is how TrackHandle erases the previous frame. For 10,10,20,20 the frame spans
// 9,9 to 21,21: rows of 12 at y 9 and 20, then columns of 10 at x 9 and 20 from y 10. The h and w
// checks keep thin frames from inverting a pixel twice and cancelling it.
void CRectTracker::DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* wnd) {
  if (rect == nullptr || dc == nullptr) return;
  CRect r = *rect;
  r.NormalizeRect();
  // The rectangle is in wnd's client coordinates but dc belongs to clipTo, so it is mapped into
  // clipTo's.
  if (clipTo != nullptr && wnd != nullptr && clipTo != wnd) wnd->MapWindowPoints(clipTo, &r);
  r.InflateRect(1, 1);
  const int w = r.Width();
  const int h = r.Height();
  if (w <= 0 || h <= 0) return;
  dc->PatBlt(r.left, r.top, w, 1, DSTINVERT);
  if (h > 1) dc->PatBlt(r.left, r.bottom - 1, w, 1, DSTINVERT);
  if (h > 2) {
    dc->PatBlt(r.left, r.top + 1, 1, h - 2, DSTINVERT);
    if (w > 1) dc->PatBlt(r.right - 1, r.top + 1, 1, h - 2, DSTINVERT);
  }
}

// Enforces m_sizeMin by moving only the edges the handle drags, so the opposite edge stays put.
// With minimum 14, dragging the right edge of left 10 to 15 gives width 5, so right becomes 24. An
// edge dragged past the other gives a negative width and is clamped the same way, which keeps the
// rectangle from inverting. The middle moves without resizing, and allowing inversion turns the
// check off.
void CRectTracker::AdjustRect(int handle, LPRECT rect) {
  if (m_bAllowInvert || handle == hitMiddle || rect == nullptr) return;
  const Edges edges = EdgesOf(handle);
  if (rect->right - rect->left < m_sizeMin.cx) {
    if (edges.left) rect->left = rect->right - m_sizeMin.cx;
    if (edges.right) rect->right = rect->left + m_sizeMin.cx;
  }
  if (rect->bottom - rect->top < m_sizeMin.cy) {
    if (edges.top) rect->top = rect->bottom - m_sizeMin.cy;
    if (edges.bottom) rect->bottom = rect->top + m_sizeMin.cy;
  }
}

// Called during tracking with the previous rectangle after each change and once on button release;
// the base does nothing.
void CRectTracker::OnChangedRect(const CRect&) {}

// A negative hit code starts no tracking.
BOOL CRectTracker::Track(CWnd* wnd, CPoint point, BOOL allowInvert, CWnd* clipTo) {
  const int handle = HitTestHandles(point);
  if (handle < 0) return FALSE;
  m_bAllowInvert = allowInvert;
  return TrackHandle(handle, wnd, point, clipTo);
}

// Starts from an empty rectangle at the press and drags its bottom-right corner, so the rectangle
// grows from point toward the mouse; with inversion allowed it can grow in any direction.
BOOL CRectTracker::TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert) {
  m_bAllowInvert = allowInvert;
  m_rect.SetRect(point.x, point.y, point.x, point.y);
  return TrackHandle(hitBottomRight, wnd, point, nullptr);
}

// Refuses to start when wnd has no window or a window already holds the mouse capture. In its
// modal loop, mouse moves and the button release update m_rect, Escape, the right button or a lost
// capture cancel, and other messages are dispatched. Returns TRUE only when the button was
// released on a rectangle different from the starting one.
BOOL CRectTracker::TrackHandle(int handle, CWnd* wnd, CPoint point, CWnd* clipTo) {
  if (wnd == nullptr || wnd->m_hWnd == nullptr || ::GetCapture() != nullptr) return FALSE;
  const Edges edges = EdgesOf(handle);
  // The press's distance from the edges it moves, kept while the mouse moves.
  const CSize offset(point.x - (edges.left ? m_rect.left : m_rect.right),
                     point.y - (edges.top ? m_rect.top : m_rect.bottom));
  // A middle drag keeps this size and only moves the origin.
  const CSize size = m_rect.Size();
  // Put back on cancel.
  const CRect saved = m_rect;

  wnd->SetCapture();
  wnd->UpdateWindow();
  // Drawing goes to clipTo's DC when one is given, so the frame is clipped to that window.
  CWnd* drawOn = clipTo != nullptr ? clipTo : wnd;
  CDC* dc = drawOn->GetDC();
  bool moved = false;
  bool committed = false;
  m_bErase = m_bFinalErase = FALSE;
  for (bool tracking = true; tracking;) {
    MSG msg;
    if (!::GetMessageW(&msg, nullptr, 0, 0)) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));  // for the outer loop
      break;
    }
    // Another window took the capture: handled as a cancel.
    if (::GetCapture() != wnd->m_hWnd) break;
    switch (msg.message) {
      case WM_MOUSEMOVE:
      case WM_LBUTTONUP: {
        const CRect old = m_rect;
        // For hitRight with right 100 and a press at 98, offset.cx is -2, so a move to 150 sets
        // right to 152 and the grab point stays two pixels inside.
        const int x = GET_X_LPARAM(msg.lParam) - offset.cx;
        const int y = GET_Y_LPARAM(msg.lParam) - offset.cy;
        if (handle == hitMiddle) {
          m_rect = CRect(CPoint(x, y), size);
        } else {
          if (edges.left) m_rect.left = x;
          if (edges.right) m_rect.right = x;
          if (edges.top) m_rect.top = y;
          if (edges.bottom) m_rect.bottom = y;
        }
        AdjustRect(handle, &m_rect);
        m_bFinalErase = msg.message == WM_LBUTTONUP;
        if (!old.EqualRect(&m_rect) || m_bFinalErase) {
          // The first change erases nothing because no frame was drawn yet; later ones invert the
          // previous frame away before OnChangedRect and the new frame.
          if (moved) {
            m_bErase = TRUE;
            DrawTrackerRect(&old, clipTo, dc, wnd);
          }
          OnChangedRect(old);
          if (!m_bFinalErase) moved = true;
        }
        // On release the old frame is erased and the final one is not drawn, so nothing of the
        // drag stays on screen.
        if (m_bFinalErase) {
          committed = true;
          tracking = false;
          break;
        }
        if (!old.EqualRect(&m_rect)) {
          m_bErase = FALSE;
          DrawTrackerRect(&m_rect, clipTo, dc, wnd);
        }
        break;
      }
      case WM_KEYDOWN:
        if (msg.wParam == VK_ESCAPE) tracking = false;
        break;
      case WM_RBUTTONDOWN:
        tracking = false;
        break;
      default:
        ::DispatchMessageW(&msg);
        break;
    }
  }
  // A cancel erases the last frame drawn, which is at m_rect after the last change, and restores
  // the starting rectangle.
  if (!committed) {
    if (moved) {
      m_bErase = m_bFinalErase = TRUE;
      DrawTrackerRect(&m_rect, clipTo, dc, wnd);
    }
    m_rect = saved;
  }
  drawOn->ReleaseDC(dc);
  if (::GetCapture() == wnd->m_hWnd) ::ReleaseCapture();
  m_bErase = m_bFinalErase = FALSE;
  return committed && !saved.EqualRect(&m_rect);
}
