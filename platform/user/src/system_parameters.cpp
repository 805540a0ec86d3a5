// Screen metrics, system parameters, system colours and the one monitor.
#include <winbase.h>
#include <wingdi.h>

#include <array>

#include "geometry.h"
#include "input_state.h"
#include "system_metrics.h"

namespace user {
namespace {

// The classic Windows 7 colours, by COLOR_* index.
constexpr std::array<COLORREF, 31> kColours = {
    RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219),
    RGB(240, 240, 240), RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),
    RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(180, 180, 180), RGB(244, 247, 252),
    RGB(171, 171, 171), RGB(51, 153, 255),  RGB(255, 255, 255), RGB(240, 240, 240),
    RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(67, 78, 84),
    RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),
    RGB(255, 255, 225), RGB(181, 181, 181), RGB(0, 102, 204),   RGB(185, 209, 234),
    RGB(215, 228, 242), RGB(51, 153, 255),  RGB(240, 240, 240),
};

// A fixed handle, identical on every call, which GetMonitorInfoW compares against.
HMONITOR PrimaryMonitor() {
  return reinterpret_cast<HMONITOR>(static_cast<UINT_PTR>(0x10001));
}

}  // namespace
}  // namespace user

using namespace user;

// There is a single screen at the origin, so the virtual screen equals the real one. Work-area
// sizes come from WorkArea, and any unlisted index returns 0.
int WINAPI GetSystemMetrics(int index) {
  const RECT screen = ScreenRect();
  const RECT work = WorkArea();
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
      return Width(screen);
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
      return Height(screen);
    case SM_XVIRTUALSCREEN:
    case SM_YVIRTUALSCREEN:
      return 0;
    case SM_CXFULLSCREEN:
      return Width(work);
    case SM_CYFULLSCREEN:
      // The full-screen client height is the work area less one caption.
      return Height(work) - metrics::kCaption;
    case SM_CXMAXIMIZED:
      // A maximized window overhangs the work area by a sizing frame on each side, so a 1920-wide
      // work area gives 1928.
      return Width(work) + 2 * metrics::kSizingFrame;
    case SM_CYMAXIMIZED:
      return Height(work) + 2 * metrics::kSizingFrame;
    case SM_CXMAXTRACK:
      return Width(screen) + 12;
    case SM_CYMAXTRACK:
      return Height(screen) + 12;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
      return metrics::kScrollBar;
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
      return metrics::kScrollBar;
    case SM_CYCAPTION:
      return metrics::kCaption;
    case SM_CYSMCAPTION:
      return metrics::kSmallCaption;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return metrics::kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
      return metrics::kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME:
      return metrics::kSizingFrame;
    case SM_CXEDGE:
    case SM_CYEDGE:
      return metrics::kEdge;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
      return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
      return 16;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING:
      return 75;
    case SM_CYMENU:
      return metrics::kMenu;
    case SM_CXSIZE:
      return metrics::kCaptionButton;
    case SM_CYSIZE:
      return metrics::kCaption;
    case SM_CXMIN:
    case SM_CXMINTRACK:
      return metrics::kMinTrackWidth;
    case SM_CYMIN:
    case SM_CYMINTRACK:
      return metrics::kMinTrackHeight;
    case SM_CXDOUBLECLK:
      return metrics::kDoubleClickWidth;
    case SM_CYDOUBLECLK:
      return metrics::kDoubleClickHeight;
    case SM_CXDRAG:
    case SM_CYDRAG:
      return 4;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
      return 13;
    case SM_CXFOCUSBORDER:
    case SM_CYFOCUSBORDER:
      return 1;
    case SM_MOUSEPRESENT:
      return 1;
    case SM_CMOUSEBUTTONS:
      return 3;
    case SM_CMONITORS:
      return 1;
    default:
      return 0;
  }
}

// Handles only the listed actions; the second and fourth arguments are ignored. Any other action,
// or null data, fails with ERROR_INVALID_PARAMETER.
BOOL WINAPI SystemParametersInfoW(UINT action, UINT, PVOID data, UINT) {
  switch (action) {
    case SPI_GETWORKAREA:
      if (data == nullptr) break;
      *static_cast<RECT*>(data) = WorkArea();
      return TRUE;
    case SPI_GETMOUSEHOVERWIDTH:
    case SPI_GETMOUSEHOVERHEIGHT:
    case SPI_GETMOUSEHOVERTIME:
    case SPI_GETWHEELSCROLLLINES: {
      if (data == nullptr) break;
      // The starting value 3 is kept only for SPI_GETWHEELSCROLLLINES, since the hover actions
      // overwrite it.
      UINT value = 3;
      if (action == SPI_GETMOUSEHOVERWIDTH) value = metrics::kHoverWidth;
      if (action == SPI_GETMOUSEHOVERHEIGHT) value = metrics::kHoverHeight;
      if (action == SPI_GETMOUSEHOVERTIME) value = metrics::kHoverTime;
      *static_cast<UINT*>(data) = value;
      return TRUE;
    }
    case SPI_GETKEYBOARDCUES:
      if (data == nullptr) break;
      *static_cast<BOOL*>(data) = TRUE;
      return TRUE;
    default:
      break;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}

DWORD WINAPI GetSysColor(int index) {
  // Indexes outside the table return 0.
  if (index < 0 || index >= static_cast<int>(kColours.size())) return 0;
  return kColours[static_cast<size_t>(index)];
}

HBRUSH WINAPI GetSysColorBrush(int index) {
  // One brush per colour index, made on first request and handed out again on later ones.
  static std::array<HBRUSH, kColours.size()> brushes{};
  if (index < 0 || index >= static_cast<int>(kColours.size())) return nullptr;
  HBRUSH& brush = brushes[static_cast<size_t>(index)];
  // Made once and kept for the life of the process, as system brushes are.
  if (brush == nullptr) brush = CreateSolidBrush(kColours[static_cast<size_t>(index)]);
  return brush;
}

HMONITOR WINAPI MonitorFromWindow(HWND, DWORD) {
  return PrimaryMonitor();
}

HMONITOR WINAPI MonitorFromPoint(POINT point, DWORD flags) {
  // Only MONITOR_DEFAULTTONULL can give null; any other flag returns the one monitor even for
  // points off the screen.
  if (flags == MONITOR_DEFAULTTONULL && !Contains(ScreenRect(), point)) return nullptr;
  return PrimaryMonitor();
}

HMONITOR WINAPI MonitorFromRect(LPCRECT rect, DWORD flags) {
  RECT overlap{};
  const RECT screen = ScreenRect();
  // With MONITOR_DEFAULTTONULL, a null rectangle or one missing the screen gives null.
  if (flags == MONITOR_DEFAULTTONULL &&
      (rect == nullptr || !IntersectRect(&overlap, rect, &screen)))
    return nullptr;
  return PrimaryMonitor();
}

BOOL WINAPI GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info) {
  // Larger structures pass the size check, but only the MONITORINFO fields are filled.
  if (monitor != PrimaryMonitor() || info == nullptr || info->cbSize < sizeof(MONITORINFO)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  info->rcMonitor = ScreenRect();
  info->rcWork = WorkArea();
  info->dwFlags = MONITORINFOF_PRIMARY;
  return TRUE;
}

BOOL WINAPI MessageBeep(UINT) {
  // Beeps are only counted, and Beeps() reads the count back.
  ++Input().beeps;
  return TRUE;
}
