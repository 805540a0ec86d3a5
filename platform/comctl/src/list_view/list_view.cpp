// The list view's window: creation of its header, the window messages, and the procedure
// of the class.
#include "list_view.h"

#include <user/control_registry.h>

#include "../classes.h"
#include "../notify.h"

namespace comctl {
namespace {

// One notch of a mouse wheel.
constexpr int kWheelDelta = 120;

}  // namespace

ListView::ListView(HWND hwnd) : hwnd_(hwnd) {
  UpdateMetrics();
}

LRESULT ListView::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  // All list messages (LVM_FIRST up to 0xFF above it) go to ListMessage before any mouse point is
  // decoded.
  if (msg >= LVM_FIRST && msg < LVM_FIRST + 0x100) return ListMessage(msg, wParam, lParam);
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (msg) {
    case WM_CREATE: {
      // The header's class must be registered before the header is created. The header starts with
      // zero size and UpdateLayout gives it its place.
      const INITCOMMONCONTROLSEX icc{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
      InitCommonControlsEx(&icc);
      header_ = CreateWindowExW(0, WC_HEADERW, u"", WS_CHILD | HDS_HORZ | HDS_BUTTONS, 0, 0, 0, 0,
                                hwnd_, nullptr, nullptr, nullptr);
      UpdateLayout();
      return 0;
    }
    case WM_SIZE:
    case WM_STYLECHANGED:
      // A new size or style can change the page, the scroll bars and whether the header shows, so
      // the whole client is redrawn.
      UpdateLayout();
      InvalidateRect(hwnd_, nullptr, TRUE);
      return 0;
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wParam);
      // Row and header heights come from the font, so metrics are measured again before layout.
      // lParam is the redraw flag.
      UpdateMetrics();
      if (header_ != nullptr) SendMessageW(header_, WM_SETFONT, wParam, lParam);
      UpdateLayout();
      if (lParam) InvalidateRect(hwnd_, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_ERASEBKGND: {
      RECT client = ClientRect();
      // The brush is created and deleted on each erase. TRUE reports that the background was
      // erased.
      HBRUSH brush = CreateSolidBrush(BackColor());
      FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
      DeleteObject(brush);
      return TRUE;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd_, &ps);
      Paint(dc, ps.rcPaint);
      EndPaint(hwnd_, &ps);
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      focused_ = msg == WM_SETFOCUS;
      // Redraw without erasing, so the selection and focus drawing follows the new focus.
      InvalidateRect(hwnd_, nullptr, FALSE);
      NMHDR header{};
      SendNotify(hwnd_, focused_ ? NM_SETFOCUS : NM_KILLFOCUS, &header);
      return 0;
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      ButtonDown(msg, point);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      ButtonUp(msg, point);
      // The click notifications go out first, and then the default procedure still sees the
      // button-up.
      return DefWindowProcW(hwnd_, msg, wParam, lParam);
    case WM_CAPTURECHANGED:
      // Losing capture drops the pending press, so a later button-up sends no NM_CLICK.
      pressMessage_ = 0;
      return 0;
    case WM_KEYDOWN:
      KeyDown(static_cast<UINT>(wParam));
      return 0;
    case WM_VSCROLL:
      OnScroll(SB_VERT, LOWORD(wParam));
      return 0;
    case WM_HSCROLL:
      OnScroll(SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL: {
      // The delta comes in units of kWheelDelta, and each notch scrolls three rows. A delta of 240
      // gives 2 notches and moves topIndex_ up by 6. A delta under 120 is lost to the integer
      // division.
      const int notches = static_cast<short>(HIWORD(wParam)) / kWheelDelta;
      ScrollTo(topIndex_ - 3 * notches, scrollX_);
      return 0;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      // Only notifications from this view's own header are handled.
      if (header != nullptr && header->hwndFrom == header_ && header_ != nullptr) {
        HeaderNotify(reinterpret_cast<const NMHEADERW*>(lParam));
      }
      return 0;
    }
    case WM_COMMAND:
      // Commands from the label editor are swallowed.
      if (edit_ != nullptr && reinterpret_cast<HWND>(lParam) == edit_) return 0;
      return DefWindowProcW(hwnd_, msg, wParam, lParam);
    case WM_DESTROY:
      // An open edit ends as cancelled, so the parent gets LVN_ENDLABELEDITW with null text before
      // the window goes.
      if (edit_ != nullptr) EndEdit(true);
      return DefWindowProcW(hwnd_, msg, wParam, lParam);
    default:
      return DefWindowProcW(hwnd_, msg, wParam, lParam);
  }
}

LRESULT CALLBACK ListViewProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return user::ControlProc<ListView>(hwnd, msg, wParam, lParam);
}

}  // namespace comctl
