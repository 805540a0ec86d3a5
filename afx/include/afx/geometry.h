// CPoint, CSize and CRect: the framework's geometry values, which are the platform's POINT,
// SIZE and RECT with their operations. Rectangles follow the platform's convention: the left
// and top edges are inside, the right and bottom edges outside.
#pragma once

#include <windef.h>

#include <algorithm>

// Declared ahead because CPoint's operators return CSize and CRect; the bodies that need those
// types complete are defined after CRect.
class CSize;
class CRect;

class CPoint : public tagPOINT {
 public:
  // Each constructor fills the platform structure directly, so a CPoint can be passed wherever a
  // POINT is expected.
  constexpr CPoint() : tagPOINT{0, 0} {}
  constexpr CPoint(int x0, int y0) : tagPOINT{x0, y0} {}
  constexpr CPoint(POINT p) : tagPOINT(p) {}
  // Reads a size as the point (cx, cy), which lets sizes and points mix in the arithmetic below.
  constexpr CPoint(SIZE s) : tagPOINT{s.cx, s.cy} {}
  // The low word is x and the high word y, both signed, as in a mouse message's LPARAM.
  explicit constexpr CPoint(LPARAM packed) : tagPOINT{GET_X_LPARAM(packed), GET_Y_LPARAM(packed)} {}

  // Moves the point in place; the other overloads and the compound operators all come here.
  void Offset(int dx, int dy) { x += dx, y += dy; }
  void Offset(POINT p) { Offset(p.x, p.y); }
  void Offset(SIZE s) { Offset(s.cx, s.cy); }

  // Compares coordinates only, so a CPoint equals any POINT with the same x and y.
  constexpr bool operator==(const POINT& p) const { return x == p.x && y == p.y; }
  // Two CPoints compare through this one, not through either's POINT (ambiguous in C++20).
  constexpr bool operator==(const CPoint& p) const { return *this == static_cast<const POINT&>(p); }
  // The comma operator offsets first and then yields *this, so compound operators can be chained.
  CPoint& operator+=(SIZE s) { return Offset(s), *this; }
  CPoint& operator-=(SIZE s) { return Offset(-s.cx, -s.cy), *this; }
  CPoint& operator+=(POINT p) { return Offset(p), *this; }
  CPoint& operator-=(POINT p) { return Offset(-p.x, -p.y), *this; }
  constexpr CPoint operator+(SIZE s) const { return CPoint(x + s.cx, y + s.cy); }
  constexpr CPoint operator-(SIZE s) const { return CPoint(x - s.cx, y - s.cy); }
  constexpr CPoint operator+(POINT p) const { return CPoint(x + p.x, y + p.y); }
  // Negates both coordinates; subtracting a POINT, by contrast, gives a size.
  constexpr CPoint operator-() const { return CPoint(-x, -y); }
  // The difference of two points is a size.
  constexpr CSize operator-(POINT p) const;
  // Declared here and defined after CRect because they return one; each shifts a copy of the
  // rectangle by this point.
  CRect operator+(const RECT& r) const;
  CRect operator-(const RECT& r) const;
};

class CSize : public tagSIZE {
 public:
  constexpr CSize() : tagSIZE{0, 0} {}
  constexpr CSize(int cx0, int cy0) : tagSIZE{cx0, cy0} {}
  constexpr CSize(SIZE s) : tagSIZE(s) {}
  // Takes x as cx and y as cy, the counterpart of CPoint(SIZE).
  constexpr CSize(POINT p) : tagSIZE{p.x, p.y} {}

  void SetSize(int cx0, int cy0) { cx = cx0, cy = cy0; }
  constexpr bool operator==(const SIZE& s) const { return cx == s.cx && cy == s.cy; }
  constexpr bool operator==(const CSize& s) const { return *this == static_cast<const SIZE&>(s); }
  CSize& operator+=(SIZE s) { return cx += s.cx, cy += s.cy, *this; }
  CSize& operator-=(SIZE s) { return cx -= s.cx, cy -= s.cy, *this; }
  constexpr CSize operator+(SIZE s) const { return CSize(cx + s.cx, cy + s.cy); }
  constexpr CSize operator-(SIZE s) const { return CSize(cx - s.cx, cy - s.cy); }
  constexpr CSize operator-() const { return CSize(-cx, -cy); }
  // A size plus a point is a point: (2,3) plus (10,20) gives (12,23).
  constexpr CPoint operator+(POINT p) const { return CPoint(cx + p.x, cy + p.y); }
  constexpr CPoint operator-(POINT p) const { return CPoint(cx - p.x, cy - p.y); }
};

// Defined out of line so that CSize is complete; (5,7) minus (2,3) gives the size (3,4).
constexpr CSize CPoint::operator-(POINT p) const {
  return CSize(x - p.x, y - p.y);
}

class CRect : public tagRECT {
 public:
  constexpr CRect() : tagRECT{0, 0, 0, 0} {}
  constexpr CRect(int l, int t, int r, int b) : tagRECT{l, t, r, b} {}
  constexpr CRect(const RECT& r) : tagRECT(r) {}
  // A null pointer gives the all-zero rectangle instead of being read through.
  constexpr CRect(const RECT* r) : tagRECT(r ? *r : RECT{0, 0, 0, 0}) {}
  // The size extends from the corner: corner (10,20) with size (30,40) gives (10,20,40,60).
  constexpr CRect(POINT topLeft, SIZE size)
      : tagRECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
  constexpr CRect(POINT topLeft, POINT bottomRight)
      : tagRECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

  // Plain differences, so they are negative when the rectangle is not normalized.
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr CSize Size() const { return CSize(Width(), Height()); }
  // Views the left and top members as a CPoint, so assigning through the reference moves those
  // edges; this relies on left and top (and right and bottom) being adjacent in RECT and on CPoint
  // adding no data.
  CPoint& TopLeft() { return *reinterpret_cast<CPoint*>(&left); }
  CPoint& BottomRight() { return *reinterpret_cast<CPoint*>(&right); }
  constexpr CPoint TopLeft() const { return CPoint(left, top); }
  constexpr CPoint BottomRight() const { return CPoint(right, bottom); }
  // Integer division truncates toward zero: (0,0,5,5) centres at (2,2), and (-5,0,0,0) gives x -2.
  constexpr CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
  // Lets a CRect go straight to platform calls that take LPRECT or LPCRECT.
  operator RECT*() { return this; }
  operator const RECT*() const { return this; }

  // Empty: no area (width or height not positive). Null: all four edges 0.
  constexpr BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
  // Every null rectangle is empty, but not every empty one is null: (5,5,5,9) is empty with
  // nonzero edges.
  constexpr BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  // Right and bottom lie outside: (0,0,10,10) holds (9,9) but not (10,10).
  constexpr BOOL PtInRect(POINT p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  // A null pointer compares unequal.
  constexpr BOOL EqualRect(const RECT* r) const {
    return r && left == r->left && top == r->top && right == r->right && bottom == r->bottom;
  }

  void SetRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
  void SetRect(POINT topLeft, POINT bottomRight) {
    SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
  }
  void SetRectEmpty() { SetRect(0, 0, 0, 0); }
  // A null source leaves the rectangle unchanged.
  void CopyRect(const RECT* r) {
    if (r) *static_cast<RECT*>(this) = *r;
  }
  // Each side moves outward, so the width grows by twice dx: (10,10,20,20) inflated by (2,3)
  // becomes (8,7,22,23).
  void InflateRect(int dx, int dy) { left -= dx, top -= dy, right += dx, bottom += dy; }
  void InflateRect(SIZE s) { InflateRect(s.cx, s.cy); }
  // The members of r are read as four margins, each moving its own edge outward, not as a
  // rectangle.
  void InflateRect(const RECT* r) {
    left -= r->left, top -= r->top, right += r->right, bottom += r->bottom;
  }
  void InflateRect(int l, int t, int r, int b) { left -= l, top -= t, right += r, bottom += b; }
  // Deflating is inflating by the negated amounts.
  void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
  void DeflateRect(SIZE s) { InflateRect(-s.cx, -s.cy); }
  void DeflateRect(const RECT* r) {
    left += r->left, top += r->top, right -= r->right, bottom -= r->bottom;
  }
  void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
  void OffsetRect(int dx, int dy) { left += dx, top += dy, right += dx, bottom += dy; }
  void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
  void OffsetRect(SIZE s) { OffsetRect(s.cx, s.cy); }
  // The right edge is set first because Width() still reads the old left; (10,0,30,5) moved to x
  // 50 becomes (50,0,70,5).
  void MoveToX(int x) { right = x + Width(), left = x; }
  void MoveToY(int y) { bottom = y + Height(), top = y; }
  void MoveToXY(int x, int y) { MoveToX(x), MoveToY(y); }
  void MoveToXY(POINT p) { MoveToXY(p.x, p.y); }
  // Swaps edges so that left <= right and top <= bottom.
  void NormalizeRect() {
    // (30,0,10,5) becomes (10,0,30,5).
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
  }
  // The overlap of two rectangles; an empty result is set to all zeros and gives FALSE.
  BOOL IntersectRect(const RECT* a, const RECT* b);
  // The smallest rectangle holding both; empty inputs are ignored. FALSE when both are empty.
  BOOL UnionRect(const RECT* a, const RECT* b);
  // `a` less `b` when that leaves a rectangle (b covers a whole side of a); otherwise a.
  BOOL SubtractRect(const RECT* a, const RECT* b);

  constexpr bool operator==(const RECT& r) const {
    return left == r.left && top == r.top && right == r.right && bottom == r.bottom;
  }
  constexpr bool operator==(const CRect& r) const { return *this == static_cast<const RECT&>(r); }
  // Assignment goes through CopyRect, copying all four edges.
  CRect& operator=(const RECT& r) { return CopyRect(&r), *this; }
  CRect& operator+=(POINT p) { return OffsetRect(p), *this; }
  CRect& operator+=(SIZE s) { return OffsetRect(s), *this; }
  CRect& operator-=(POINT p) { return OffsetRect(-p.x, -p.y), *this; }
  CRect& operator-=(SIZE s) { return OffsetRect(-s.cx, -s.cy), *this; }
  // With a RECT pointer, += and -= inflate or deflate by its margins rather than offset.
  CRect& operator+=(const RECT* r) { return InflateRect(r), *this; }
  CRect& operator-=(const RECT* r) { return DeflateRect(r), *this; }
  // *this is passed as the first operand; both helpers compute the result before writing *this, so
  // the aliasing does no harm.
  CRect& operator&=(const RECT& r) { return IntersectRect(this, &r), *this; }
  CRect& operator|=(const RECT& r) { return UnionRect(this, &r), *this; }
  // Each binary operator applies the compound form to a copy, leaving the operands unchanged.
  CRect operator+(POINT p) const { return CRect(*this) += p; }
  CRect operator-(POINT p) const { return CRect(*this) -= p; }
  CRect operator+(SIZE s) const { return CRect(*this) += s; }
  CRect operator-(SIZE s) const { return CRect(*this) -= s; }
  CRect operator&(const RECT& r) const { return CRect(*this) &= r; }
  CRect operator|(const RECT& r) const { return CRect(*this) |= r; }
};

// The overlap keeps the larger left and top and the smaller right and bottom: (0,0,10,10) and
// (5,5,20,20) give (5,5,10,10), while (0,0,5,5) and (6,0,9,5) put left 6 past right 5, an empty
// result.
inline BOOL CRect::IntersectRect(const RECT* a, const RECT* b) {
  const CRect r(std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                std::min(a->bottom, b->bottom));
  if (r.IsRectEmpty()) {
    SetRectEmpty();
    return FALSE;
  }
  *this = r;
  return TRUE;
}

inline BOOL CRect::UnionRect(const RECT* a, const RECT* b) {
  // Both inputs are copied first, so *this may be either argument; a null pointer reads as the
  // zero rectangle.
  const CRect ra(a);
  const CRect rb(b);
  if (ra.IsRectEmpty() && rb.IsRectEmpty()) {
    SetRectEmpty();
    return FALSE;
  }
  // An empty input cannot stretch the result: (0,0,0,0) with (3,3,4,4) gives (3,3,4,4).
  if (ra.IsRectEmpty()) return *this = rb, TRUE;
  if (rb.IsRectEmpty()) return *this = ra, TRUE;
  *this = CRect(std::min(ra.left, rb.left), std::min(ra.top, rb.top), std::max(ra.right, rb.right),
                std::max(ra.bottom, rb.bottom));
  return TRUE;
}

// From (0,0,10,10), removing (0,0,10,4) covers the full width at the top, so the top moves to 4,
// giving (0,4,10,10); removing (2,2,4,4) spans no whole side, so a comes back unchanged with TRUE.
inline BOOL CRect::SubtractRect(const RECT* a, const RECT* b) {
  CRect r(a);
  CRect overlap;
  if (r.IsRectEmpty()) {
    SetRectEmpty();
    return FALSE;
  }
  // With no overlap the result is a itself.
  if (overlap.IntersectRect(a, b)) {
    const bool fullWidth = overlap.left == r.left && overlap.right == r.right;
    const bool fullHeight = overlap.top == r.top && overlap.bottom == r.bottom;
    if (fullWidth && fullHeight) {
      SetRectEmpty();
      return FALSE;
    }
    // Only one edge moves; an overlap spanning the full width that touches neither top nor bottom
    // matches no branch and leaves a whole.
    if (fullWidth && overlap.top == r.top)
      r.top = overlap.bottom;
    else if (fullWidth && overlap.bottom == r.bottom)
      r.bottom = overlap.top;
    else if (fullHeight && overlap.left == r.left)
      r.left = overlap.right;
    else if (fullHeight && overlap.right == r.right)
      r.right = overlap.left;
  }
  *this = r;
  return TRUE;
}

// Defined here now that CRect is complete; (1,2) plus (0,0,5,5) gives (1,2,6,7).
inline CRect CPoint::operator+(const RECT& r) const {
  return CRect(r) + *this;
}
inline CRect CPoint::operator-(const RECT& r) const {
  return CRect(r) - *this;
}
