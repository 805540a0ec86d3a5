// DrawEdge: the two-tone borders of the classic three-dimensional look.
#include <wingdi.h>
#include <winuser.h>

namespace {

// System colour indices for the top-left and bottom-right halves of one border.
struct EdgeColours {
  int topLeft;
  int bottomRight;
};

// The colours of one border (outer or inner) of `edge`, or none when `edge` has no
// border in that place.
bool OuterColours(UINT edge, UINT flags, EdgeColours* out) {
  // With BF_MONO or BF_FLAT both halves share one colour, and BF_MONO wins when both flags are
  // set. Any outer bit of `edge` then draws the border.
  if (flags & (BF_MONO | BF_FLAT)) {
    *out = (flags & BF_MONO) ? EdgeColours{COLOR_WINDOWFRAME, COLOR_WINDOWFRAME}
                             : EdgeColours{COLOR_BTNSHADOW, COLOR_BTNSHADOW};
    return (edge & BDR_OUTER) != 0;
  }
  // Raised is tested first, so an edge with both raised and sunken outer bits draws raised.
  // BF_SOFT only changes the top-left colour.
  if (edge & BDR_RAISEDOUTER) {
    *out = {(flags & BF_SOFT) ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW};
  } else if (edge & BDR_SUNKENOUTER) {
    *out = {(flags & BF_SOFT) ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
  } else {
    return false;
  }
  return true;
}

// The inner border follows the same rules as the outer one, with window or face colours in the
// flat and mono cases.
bool InnerColours(UINT edge, UINT flags, EdgeColours* out) {
  if (flags & (BF_MONO | BF_FLAT)) {
    *out = (flags & BF_MONO) ? EdgeColours{COLOR_WINDOW, COLOR_WINDOW}
                             : EdgeColours{COLOR_3DFACE, COLOR_3DFACE};
    return (edge & BDR_INNER) != 0;
  }
  if (edge & BDR_RAISEDINNER) {
    *out = {(flags & BF_SOFT) ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
  } else if (edge & BDR_SUNKENINNER) {
    *out = {(flags & BF_SOFT) ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT};
  } else {
    return false;
  }
  return true;
}

// One pixel wide border on the sides `flags` names; `r` shrinks by the sides drawn.
void DrawBorder(HDC dc, RECT& r, const EdgeColours& colours, UINT flags) {
  const HBRUSH light = GetSysColorBrush(colours.topLeft);
  const HBRUSH dark = GetSysColorBrush(colours.bottomRight);
  // The top and left strips stop one pixel short. This lets the full-length bottom and right
  // strips, drawn after them, own the top-right and bottom-left corners in the dark colour.
  if (flags & BF_TOP) {
    const RECT top{r.left, r.top, r.right - 1, r.top + 1};
    FillRect(dc, &top, light);
  }
  if (flags & BF_LEFT) {
    const RECT left{r.left, r.top, r.left + 1, r.bottom - 1};
    FillRect(dc, &left, light);
  }
  if (flags & BF_BOTTOM) {
    const RECT bottom{r.left, r.bottom - 1, r.right, r.bottom};
    FillRect(dc, &bottom, dark);
  }
  if (flags & BF_RIGHT) {
    const RECT right{r.right - 1, r.top, r.right, r.bottom};
    FillRect(dc, &right, dark);
  }
  // The rectangle shrinks only after all four strips are drawn, so the inner border drawn next
  // sits one pixel inside the outer one.
  if (flags & BF_LEFT) ++r.left;
  if (flags & BF_TOP) ++r.top;
  if (flags & BF_RIGHT) --r.right;
  if (flags & BF_BOTTOM) --r.bottom;
}

}  // namespace

BOOL WINAPI DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags) {
  if (dc == nullptr || rect == nullptr) return FALSE;
  // The function works on a copy of the rectangle. Example: {0,0,10,10} with BF_RECT plus an outer
  // and an inner edge shrinks to {2,2,8,8}, and that result reaches the caller only with
  // BF_ADJUST.
  RECT r = *rect;
  EdgeColours colours{};
  if (OuterColours(edge, flags, &colours)) DrawBorder(dc, r, colours, flags);
  if (InnerColours(edge, flags, &colours)) DrawBorder(dc, r, colours, flags);
  // The middle is filled only when something is left inside the borders.
  if ((flags & BF_MIDDLE) && r.left < r.right && r.top < r.bottom) {
    FillRect(dc, &r, GetSysColorBrush((flags & BF_MONO) ? COLOR_WINDOW : COLOR_3DFACE));
  }
  if (flags & BF_ADJUST) *rect = r;
  return TRUE;
}
