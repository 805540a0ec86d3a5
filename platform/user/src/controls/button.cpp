// The predefined Button class, as far as dialogs need it.
#include <wingdi.h>

#include "control_state.h"
#include "predefined_classes.h"

namespace user {
namespace {

// Made on first use through Of and dropped at WM_NCDESTROY. check holds a BST value. pushed is the
// pressed look. image is only stored and returned, never drawn.
struct ButtonState {
  UINT check = BST_UNCHECKED;
  bool pushed = false;
  bool focused = false;
  HFONT font = nullptr;
  HANDLE image = nullptr;
};

ControlStates<ButtonState>& States() {
  static ControlStates<ButtonState> states;
  return states;
}

// The BS_TYPEMASK bits of the style pick the button kind.
UINT Kind(HWND hwnd) { return static_cast<UINT>(GetWindowLongW(hwnd, GWL_STYLE)) & BS_TYPEMASK; }

bool IsPushButton(UINT kind) { return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_PUSHBOX; }

bool IsCheckable(UINT kind) {
  return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_RADIOBUTTON || kind == BS_3STATE ||
         kind == BS_AUTO3STATE || kind == BS_AUTORADIOBUTTON;
}

// A group box answers DLGC_STATIC; every other kind is a button, and push and radio kinds add
// their own flag.
UINT DialogCode(UINT kind) {
  switch (kind) {
    case BS_PUSHBUTTON:
    case BS_PUSHBOX: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
  }
}

// Repaints only when the pressed look actually changes.
void SetPushed(HWND hwnd, bool pushed) {
  ButtonState& s = States().Of(hwnd);
  if (s.pushed == pushed) return;
  s.pushed = pushed;
  InvalidateRect(hwnd, nullptr, FALSE);
}

// Unchecks the other auto radio buttons of this one's group.
void UncheckGroup(HWND hwnd) {
  HWND parent = GetParent(hwnd);
  // Walks the group from this button round to itself, also stopping at null. Only auto radio
  // buttons are unchecked, through BM_SETCHECK.
  for (HWND other = GetNextDlgGroupItem(parent, hwnd, FALSE); other != nullptr && other != hwnd;
       other = GetNextDlgGroupItem(parent, other, FALSE)) {
    if (Kind(other) == BS_AUTORADIOBUTTON) SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

void Click(HWND hwnd) {
  ButtonState& s = States().Of(hwnd);
  switch (Kind(hwnd)) {
    case BS_AUTOCHECKBOX: s.check = s.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED; break;
    // Cycles unchecked, checked, indeterminate: 0 to 1 to 2 and back to 0.
    case BS_AUTO3STATE: s.check = (s.check + 1) % 3; break;
    case BS_AUTORADIOBUTTON:
      s.check = BST_CHECKED;
      UncheckGroup(hwnd);
      break;
    default: break;
  }
  // Every kind repaints and sends BN_CLICKED, including push buttons whose check never changes.
  InvalidateRect(hwnd, nullptr, FALSE);
  NotifyParent(hwnd, BN_CLICKED);
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  const ButtonState s = States().Of(hwnd);
  RECT client;
  GetClientRect(hwnd, &client);
  if (Kind(hwnd) == BS_OWNERDRAW) {
    UINT state = 0;
    if (s.pushed) state |= ODS_SELECTED;
    if (s.focused) state |= ODS_FOCUS;
    if (!IsWindowEnabled(hwnd)) state |= ODS_DISABLED;
    // The item state mirrors pushed, focused and disabled, and the parent is asked to draw the
    // whole button.
    DRAWITEMSTRUCT item{ODT_BUTTON, static_cast<UINT>(GetDlgCtrlID(hwnd)), 0, ODA_DRAWENTIRE, state,
                        hwnd, dc, client, 0};
    SendMessageW(GetParent(hwnd), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
  } else {
    // The parent may supply a brush through WM_CTLCOLORBTN; a null reply falls back to the
    // button-face colour.
    HBRUSH brush = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(hwnd), WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
    FillRect(dc, &client, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
    // Only push buttons get a frame, which is darker while pushed.
    if (IsPushButton(Kind(hwnd))) FrameRect(dc, &client, GetSysColorBrush(s.pushed ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW));
    WCHAR text[256];
    // Longer text is cut to 255 characters.
    GetWindowTextW(hwnd, text, 256);
    HGDIOBJ old = s.font != nullptr ? SelectObject(dc, s.font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawTextW(dc, text, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (old != nullptr) SelectObject(dc, old);
  }
  EndPaint(hwnd, &ps);
}

}  // namespace

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_GETDLGCODE:
      return DialogCode(Kind(hwnd));
    case WM_NCHITTEST:
      // Group boxes let hit tests pass through them.
      if (Kind(hwnd) == BS_GROUPBOX) return HTTRANSPARENT;
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case BM_GETCHECK:
      return States().Of(hwnd).check;
    case BM_SETCHECK:
      if (IsCheckable(Kind(hwnd))) {
        // Only the low two bits are kept, so check stays in 0..3; kinds that cannot be checked
        // ignore the message.
        States().Of(hwnd).check = static_cast<UINT>(wParam) & 3;
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case BM_GETSTATE: {
      const ButtonState& s = States().Of(hwnd);
      return s.check | (s.pushed ? BST_PUSHED : 0) | (s.focused ? BST_FOCUS : 0);
    }
    case BM_SETSTATE:
      SetPushed(hwnd, wParam != 0);
      return 0;
    case BM_SETSTYLE: {
      const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
      // The high word of the style is kept and the low word replaced by the new kind; a nonzero
      // lParam repaints.
      SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>((style & 0xFFFF0000u) | LOWORD(wParam)));
      if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case BM_CLICK:
      // Disabled buttons ignore BM_CLICK.
      if (IsWindowEnabled(hwnd)) Click(hwnd);
      return 0;
    case BM_GETIMAGE:
      return reinterpret_cast<LRESULT>(States().Of(hwnd).image);
    case BM_SETIMAGE: {
      HANDLE old = States().Of(hwnd).image;
      States().Of(hwnd).image = reinterpret_cast<HANDLE>(lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(old);
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetCapture(hwnd);
      SetFocus(hwnd);
      SetPushed(hwnd, true);
      return 0;
    case WM_LBUTTONUP:
      // Only a press that began here, with capture held, can click. pushed is read before
      // ReleaseCapture and SetPushed clear it. The release must also fall inside the client area.
      if (GetCapture() == hwnd) {
        const bool pushed = States().Of(hwnd).pushed;
        ReleaseCapture();
        SetPushed(hwnd, false);
        RECT client;
        GetClientRect(hwnd, &client);
        if (pushed && PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) Click(hwnd);
      }
      return 0;
    case WM_CAPTURECHANGED:
      SetPushed(hwnd, false);
      return 0;
    case WM_KEYDOWN:
      // Space shows the press, and the click comes on key up only if the button is still pushed,
      // so losing focus in between cancels it.
      if (wParam == VK_SPACE) SetPushed(hwnd, true);
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE && States().Of(hwnd).pushed) {
        SetPushed(hwnd, false);
        Click(hwnd);
      }
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      States().Of(hwnd).focused = msg == WM_SETFOCUS;
      // Losing focus also cancels a press; BS_NOTIFY buttons tell the parent about both focus
      // changes.
      if (msg == WM_KILLFOCUS) SetPushed(hwnd, false);
      InvalidateRect(hwnd, nullptr, FALSE);
      if (GetWindowLongW(hwnd, GWL_STYLE) & BS_NOTIFY) NotifyParent(hwnd, msg == WM_SETFOCUS ? BN_SETFOCUS : BN_KILLFOCUS);
      return 0;
    case WM_SETFONT:
      States().Of(hwnd).font = reinterpret_cast<HFONT>(wParam);
      if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(States().Of(hwnd).font);
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SETTEXT: {
      const LRESULT r = DefWindowProcW(hwnd, msg, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return r;
    }
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      // Paint fills the whole client area, so the erase step is skipped.
      return TRUE;
    case WM_NCDESTROY:
      States().Forget(hwnd);
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace user
