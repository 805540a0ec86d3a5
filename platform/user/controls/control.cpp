/*
 * Provides the behaviour shared by window-backed controls: reading text and client size through
 * the window handle, answering the font messages, passing notifications and colour requests to the
 * parent, and routing paint messages into the subclass's Paint. HandlePaintOrDefault and
 * PaintMessage form one path: WM_PAINT paints through BeginPaint, and WM_PRINTCLIENT paints into
 * the DC it carries. The free helpers measure text and draw two-tone edges and focus dots with
 * system colours.
 */
#include "control.h"

#include <algorithm>

namespace user {

std::u16string Control::Text() const {
  const int length = GetWindowTextLengthW(hwnd_);
  // One extra character holds the terminator GetWindowTextW writes; a negative length counts as 0.
  std::u16string text(static_cast<size_t>(std::max(length, 0)) + 1, u'\0');
  const int copied = GetWindowTextW(hwnd_, text.data(), length + 1);
  // Trims to the count actually copied, so the string keeps neither the terminator nor unused
  // room.
  text.resize(static_cast<size_t>(std::max(copied, 0)));
  return text;
}

RECT Control::ClientRect() const {
  RECT r{};
  GetClientRect(hwnd_, &r);
  return r;
}

bool Control::HandleFont(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (msg == WM_GETFONT) {
    *result = reinterpret_cast<LRESULT>(font_);
    return true;
  }
  if (msg != WM_SETFONT) return false;
  font_ = reinterpret_cast<HFONT>(wParam);
  // The low word of lParam is WM_SETFONT's redraw flag; the font handle is only stored, never
  // deleted here.
  if (LOWORD(lParam)) InvalidateRect(hwnd_, nullptr, TRUE);
  *result = 0;
  return true;
}

void Control::Notify(WORD code) const {
  SendMessageW(GetParent(hwnd_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd_), code),
               reinterpret_cast<LPARAM>(hwnd_));
}

HBRUSH Control::ParentBrush(UINT ctlColorMessage, HDC dc) const {
  const HWND parent = GetParent(hwnd_);
  const auto wParam = reinterpret_cast<WPARAM>(dc);
  const auto lParam = reinterpret_cast<LPARAM>(hwnd_);
  // A control without a parent sends the request to itself.
  auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(parent != nullptr ? parent : hwnd_, ctlColorMessage, wParam, lParam));
  // A parent that answers nothing gets the colours every window has by default.
  if (brush == nullptr)
    brush = reinterpret_cast<HBRUSH>(DefWindowProcW(hwnd_, ctlColorMessage, wParam, lParam));
  return brush;
}

LRESULT Control::HandlePaintOrDefault(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
      // WM_PRINTCLIENT carries the DC in wParam; passing 0 makes PaintMessage use BeginPaint
      // instead.
      PaintMessage(msg == WM_PRINTCLIENT ? wParam : 0);
      return 0;
    case WM_ERASEBKGND:
      // Answering TRUE claims the background as erased, so DefWindowProcW does not fill it before
      // Paint covers the client.
      return TRUE;
    default:
      return Default(msg, wParam, lParam);
  }
}

void Control::PaintMessage(WPARAM wParam) {
  if (wParam != 0) {
    Paint(reinterpret_cast<HDC>(wParam));
    return;
  }
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  if (dc != nullptr) {
    // SaveDC and RestoreDC undo any fonts, colours or modes Paint selects before EndPaint releases
    // the DC.
    const int saved = SaveDC(dc);
    Paint(dc);
    RestoreDC(dc, saved);
  }
  EndPaint(hwnd_, &ps);
}

int TextWidth(HDC dc, std::u16string_view text) {
  if (text.empty()) return 0;
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

int LineHeight(HDC dc) {
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  // Never below 1, even when GetTextMetricsW fails and leaves tm zeroed.
  return std::max<int>(tm.tmHeight, 1);
}

void PaintEdge(HDC dc, const RECT& r, int topLeft, int bottomRight) {
  const HBRUSH light = GetSysColorBrush(topLeft);
  const HBRUSH dark = GetSysColorBrush(bottomRight);
  // Top and left stop one pixel short, so the dark edges own the corners; for r = {0,0,10,5}, top
  // covers x 0 to 8 and right covers x 9.
  const RECT top{r.left, r.top, r.right - 1, r.top + 1};
  const RECT left{r.left, r.top, r.left + 1, r.bottom - 1};
  const RECT bottom{r.left, r.bottom - 1, r.right, r.bottom};
  const RECT right{r.right - 1, r.top, r.right, r.bottom};
  FillRect(dc, &top, light);
  FillRect(dc, &left, light);
  FillRect(dc, &bottom, dark);
  FillRect(dc, &right, dark);
}

void PaintFocusRect(HDC dc, const RECT& r) {
  const COLORREF colour = GetSysColor(COLOR_WINDOWTEXT);
  // Every second pixel gives the dotted look; r.right - 1 and r.bottom - 1 are the last pixels
  // inside.
  for (int x = r.left; x < r.right; x += 2) {
    SetPixelV(dc, x, r.top, colour);
    SetPixelV(dc, x, r.bottom - 1, colour);
  }
  for (int y = r.top; y < r.bottom; y += 2) {
    SetPixelV(dc, r.left, y, colour);
    SetPixelV(dc, r.right - 1, y, colour);
  }
}

}  // namespace user
