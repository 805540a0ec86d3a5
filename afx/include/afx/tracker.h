// CRectTracker: a rectangle the user moves and resizes with the mouse. Its style says how
// it is drawn (a solid or dotted line, a hatched border or inside) and where its eight
// resize handles lie. Hit codes: -1 nothing, 0 top-left, 1 top-right, 2 bottom-right,
// 3 bottom-left, 4 top, 5 right, 6 bottom, 7 left, 8 middle.
#pragma once

#include "afx/cdc.h"
#include "afx/cwnd.h"

class CRectTracker {
 public:
  enum StyleFlags {
    solidLine = 1,
    dottedLine = 2,
    hatchedBorder = 4,
    resizeInside = 8,
    resizeOutside = 16,
    hatchInside = 32,
  };
  enum TrackerHit {
    hitNothing = -1,
    hitTopLeft = 0,
    hitTopRight = 1,
    hitBottomRight = 2,
    hitBottomLeft = 3,
    hitTop = 4,
    hitRight = 5,
    hitBottom = 6,
    hitLeft = 7,
    hitMiddle = 8,
  };

  CRectTracker();
  CRectTracker(LPCRECT rect, UINT style);
  virtual ~CRectTracker() = default;

  CRect m_rect;  // may be inverted (right < left) while inverting is allowed
  UINT m_nStyle = 0;
  int m_nHandleSize;  // pixels
  CSize m_sizeMin;    // the smallest size a resize leaves when inverting is not allowed

  // Draws the rectangle and its handles by the style.
  void Draw(CDC* dc) const;
  // The rectangle normalised and grown by what is drawn outside it: 1 pixel for a line,
  // the handle size less 1 for handles outside or a hatched border.
  void GetTrueRect(LPRECT rect) const;
  // For WM_SETCURSOR: over a handle or the middle of the rectangle (in the client area of
  // `wnd`) sets the matching sizing or moving cursor and returns TRUE.
  BOOL SetCursor(CWnd* wnd, UINT hitTest) const;
  // Follows the mouse from `point` (client coordinates of `wnd`, where the left button went
  // down) until the button is released, moving or resizing the rectangle by what was hit.
  // Escape or the right button cancels and restores the rectangle. TRUE when the rectangle
  // changed. Runs its own message loop with the mouse captured.
  BOOL Track(CWnd* wnd, CPoint point, BOOL allowInvert = FALSE, CWnd* clipTo = nullptr);
  // Drags out a new rectangle from `point`.
  BOOL TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert = TRUE);
  // The hit code of `point` (client coordinates).
  int HitTest(CPoint point) const;
  // Maps a hit code of an inverted rectangle to the corner or side it shows at.
  int NormalizeHit(int handle) const;

  // Shows the rectangle while it is tracked; the default inverts a thin frame, so drawing
  // the same rectangle again erases it.
  virtual void DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* wnd);
  // Keeps a resized rectangle at least m_sizeMin unless inverting is allowed.
  virtual void AdjustRect(int handle, LPRECT rect);
  // Called each time the tracked rectangle changed.
  virtual void OnChangedRect(const CRect& oldRect);
  // The handles drawn: bit n for handle n. Side handles only when the rectangle has room.
  virtual UINT GetHandleMask() const;

 protected:
  BOOL m_bAllowInvert = FALSE;
  BOOL m_bErase = FALSE;       // DrawTrackerRect is erasing
  BOOL m_bFinalErase = FALSE;  // ... for the last time

  // The hit code of `point` in terms of m_rect's own edges, or -1.
  int HitTestHandles(CPoint point) const;
  // Where handle `handle` (a visual position) lies.
  CRect GetHandleRect(int handle) const;
  BOOL TrackHandle(int handle, CWnd* wnd, CPoint point, CWnd* clipTo);
};
