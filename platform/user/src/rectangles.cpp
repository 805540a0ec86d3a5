// Rectangle arithmetic (user32 keeps it, so it lives with the desktop).
#include <winuser.h>

#include <algorithm>

namespace {

// Zero or inverted width or height counts as empty, e.g. {0,0,0,5} or {5,0,2,5}.
bool Empty(const RECT& r) {
  return r.left >= r.right || r.top >= r.bottom;
}

}  // namespace

BOOL WINAPI SetRect(LPRECT rect, int left, int top, int right, int bottom) {
  if (rect == nullptr) return FALSE;
  *rect = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT rect) {
  return SetRect(rect, 0, 0, 0, 0);
}

BOOL WINAPI CopyRect(LPRECT dst, const RECT* src) {
  if (dst == nullptr || src == nullptr) return FALSE;
  *dst = *src;
  return TRUE;
}

BOOL WINAPI InflateRect(LPRECT rect, int dx, int dy) {
  if (rect == nullptr) return FALSE;
  // A negative dx or dy shrinks the rectangle, and shrinking past its centre inverts it unclamped.
  rect->left -= dx;
  rect->right += dx;
  rect->top -= dy;
  rect->bottom += dy;
  return TRUE;
}

BOOL WINAPI OffsetRect(LPRECT rect, int dx, int dy) {
  if (rect == nullptr) return FALSE;
  rect->left += dx;
  rect->right += dx;
  rect->top += dy;
  rect->bottom += dy;
  return TRUE;
}

BOOL WINAPI IsRectEmpty(const RECT* rect) {
  // A null pointer counts as empty.
  return rect == nullptr || Empty(*rect) ? TRUE : FALSE;
}

BOOL WINAPI EqualRect(const RECT* a, const RECT* b) {
  if (a == nullptr || b == nullptr) return FALSE;
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL WINAPI IntersectRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (dst == nullptr || a == nullptr || b == nullptr) return FALSE;
  const RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
               std::min(a->bottom, b->bottom)};
  // Example: {0,0,10,10} and {5,5,20,20} give {5,5,10,10}. Rectangles that only touch, like
  // {0,0,5,5} and {5,0,9,5}, give an empty r, so dst is zeroed and FALSE returned.
  if (Empty(*a) || Empty(*b) || Empty(r)) {
    *dst = RECT{};
    return FALSE;
  }
  *dst = r;
  return TRUE;
}

BOOL WINAPI UnionRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (dst == nullptr || a == nullptr || b == nullptr) return FALSE;
  // Empty inputs take no part in the union: one empty side yields the other unchanged.
  if (Empty(*a)) {
    *dst = Empty(*b) ? RECT{} : *b;
  } else if (Empty(*b)) {
    *dst = *a;
  } else {
    *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
  }
  return Empty(*dst) ? FALSE : TRUE;
}

BOOL WINAPI SubtractRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (dst == nullptr || a == nullptr || b == nullptr) return FALSE;
  *dst = *a;
  RECT overlap{};
  // Example: a {0,0,10,10} minus b {0,0,4,10} covers a's full height from its left, giving
  // {4,0,10,10}. A b in the middle leaves a unchanged, and a b covering all of a leaves it empty
  // and returns FALSE.
  if (IntersectRect(&overlap, a, b)) {
    // Only a cut across one whole side leaves a rectangle.
    if (overlap.top == a->top && overlap.bottom == a->bottom) {
      if (overlap.left == a->left)
        dst->left = overlap.right;
      else if (overlap.right == a->right)
        dst->right = overlap.left;
    } else if (overlap.left == a->left && overlap.right == a->right) {
      if (overlap.top == a->top)
        dst->top = overlap.bottom;
      else if (overlap.bottom == a->bottom)
        dst->bottom = overlap.top;
    }
  }
  return Empty(*dst) ? FALSE : TRUE;
}

BOOL WINAPI PtInRect(const RECT* rect, POINT point) {
  if (rect == nullptr) return FALSE;
  // Right and bottom are exclusive, so {0,0,10,10} holds x from 0 to 9.
  return point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
         point.y < rect->bottom;
}
