/*
 * Runs a standard button control. Handle dispatches each message to the state changes below, and
 * drawing goes either to the owner through WM_DRAWITEM or to PaintButton with a ButtonLook. A
 * press starts with ButtonDown or the space key and tracks the pointer while the button holds the
 * capture. It ends in Click only if the button is still pushed at release. Click changes the check
 * through BM_SETCHECK for the auto kinds, then sends BN_CLICKED. The flags check_, pushed_,
 * focused_, mouseDown_ and spaceDown_ are shared by these paths, and losing focus or capture
 * resets the ones for the press.
 */
#include "button.h"

namespace user {
namespace {

// The halves are read as signed 16-bit values, so points left of or above the button stay
// negative.
POINT PointOf(LPARAM lParam) {
  return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

bool IsRadio(UINT kind) {
  return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

}  // namespace

// Only these kinds keep a check state; BM_GETCHECK and BM_SETCHECK ignore the rest.
bool Button::Checkable() const {
  switch (Kind()) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return true;
    default:
      return false;
  }
}

// A group box is treated as static, not as a button; every other kind not named here answers as a
// plain button.
UINT Button::DialogCode() const {
  switch (Kind()) {
    case BS_DEFPUSHBUTTON:
      return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_PUSHBOX:
      return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
      return DLGC_STATIC;
    default:
      return DLGC_BUTTON;
  }
}

LRESULT Button::SetCheck(WPARAM state) {
  if (!Checkable()) return 0;
  const bool threeState = Kind() == BS_3STATE || Kind() == BS_AUTO3STATE;
  // Worked: state 2 on a plain check box becomes 1 (checked), and 3 becomes checked for every
  // kind, so check_ stays within 0 to 2.
  UINT check = static_cast<UINT>(state) & 3;
  if (check == BST_INDETERMINATE && !threeState) check = BST_CHECKED;
  if (check > BST_INDETERMINATE) check = BST_CHECKED;
  // A checked radio button is where Tab enters its group.
  if (IsRadio(Kind())) {
    const DWORD style = Style();
    const DWORD wanted = check ? (style | WS_TABSTOP) : (style & ~static_cast<DWORD>(WS_TABSTOP));
    if (wanted != style) SetWindowLongW(Hwnd(), GWL_STYLE, static_cast<LONG>(wanted));
  }
  // Only a real change repaints, and without erasing.
  if (check != check_) {
    check_ = check;
    InvalidateRect(Hwnd(), nullptr, FALSE);
  }
  return 0;
}

LRESULT Button::SetStyle(WPARAM style, LPARAM redraw) {
  const DWORD old = Style();
  // Only the type bits come from wParam; BS_NOTIFY and the window styles are kept.
  const DWORD wanted =
      (old & ~static_cast<DWORD>(BS_TYPEMASK)) | (static_cast<DWORD>(style) & BS_TYPEMASK);
  if (wanted != old) SetWindowLongW(Hwnd(), GWL_STYLE, static_cast<LONG>(wanted));
  if (LOWORD(redraw)) InvalidateRect(Hwnd(), nullptr, TRUE);
  return 0;
}

LRESULT Button::SetImage(WPARAM type, LPARAM image) {
  // Other image types are refused, and the stored image is left as it was.
  if (type != IMAGE_BITMAP && type != IMAGE_ICON) return 0;
  const HANDLE old = image_;
  image_ = reinterpret_cast<HANDLE>(image);
  imageType_ = static_cast<UINT>(type);
  InvalidateRect(Hwnd(), nullptr, TRUE);
  // Returns the previous handle, whatever type it was set with.
  return reinterpret_cast<LRESULT>(old);
}

void Button::SetPushed(bool pushed) {
  // With no change nothing is redrawn, so repeated moves inside the button cost nothing.
  if (pushed_ == pushed) return;
  pushed_ = pushed;
  if (Kind() == BS_OWNERDRAW) {
    // An owner-drawn button is drawn at once, with only the selection changed.
    DrawOwnerPart(ODA_SELECT);
  } else {
    InvalidateRect(Hwnd(), nullptr, FALSE);
  }
}

void Button::SetFocused(bool focused) {
  focused_ = focused;
  // Losing focus ends any press in progress without a click, releasing the capture only if this
  // button holds it.
  if (!focused) {
    spaceDown_ = false;
    if (mouseDown_ && GetCapture() == Hwnd()) ReleaseCapture();
    mouseDown_ = false;
    SetPushed(false);
  }
  if (Kind() == BS_OWNERDRAW) {
    DrawOwnerPart(ODA_FOCUS);
  } else {
    InvalidateRect(Hwnd(), nullptr, FALSE);
  }
  if (Style() & BS_NOTIFY) Notify(focused ? BN_SETFOCUS : BN_KILLFOCUS);
}

void Button::ButtonDown() {
  // SetFocus sends focus messages to other windows, which may destroy this one; the next line
  // checks before taking the capture.
  if (GetFocus() != Hwnd()) SetFocus(Hwnd());
  if (!IsWindow(Hwnd())) return;
  SetCapture(Hwnd());
  mouseDown_ = true;
  SetPushed(true);
}

void Button::MouseMove(LPARAM point) {
  // Only a press that began here and still holds the capture is tracked.
  if (!mouseDown_ || GetCapture() != Hwnd()) return;
  const RECT client = ClientRect();
  // Leaving the client area raises the button; coming back presses it again.
  SetPushed(PtInRect(&client, PointOf(point)) != FALSE);
}

void Button::ButtonUp(LPARAM point) {
  if (!mouseDown_) return;
  mouseDown_ = false;
  // Read before SetPushed(false) clears it. A pointer dragged out and released outside gives no
  // click.
  const bool wasPushed = pushed_;
  const RECT client = ClientRect();
  const bool inside = PtInRect(&client, PointOf(point)) != FALSE;
  SetPushed(false);
  if (GetCapture() == Hwnd()) ReleaseCapture();
  if (wasPushed && inside) Click();
}

void Button::CheckAutoRadio() {
  const HWND self = Hwnd();
  if (!check_) SendMessageW(self, BM_SETCHECK, BST_CHECKED, 0);
  const HWND parent = GetParent(self);
  // Walks the group forward until it wraps back to this button, so each other member is visited
  // once.
  for (HWND other = GetNextDlgGroupItem(parent, self, FALSE); other != nullptr && other != self;
       other = GetNextDlgGroupItem(parent, other, FALSE)) {
    WCHAR cls[8] = {};
    GetClassNameW(other, cls, 8);
    // Only auto radio buttons of the Button class are unchecked; plain radio buttons and other
    // controls in the group are left alone.
    const bool autoRadio = (GetWindowLongW(other, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
    if (autoRadio && std::u16string(cls) == u"Button")
      SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

void Button::Click() {
  // The check goes through BM_SETCHECK so that a subclass sees it change.
  switch (Kind()) {
    case BS_AUTOCHECKBOX:
      SendMessageW(Hwnd(), BM_SETCHECK, check_ ? BST_UNCHECKED : BST_CHECKED, 0);
      break;
    case BS_AUTO3STATE:
      // Cycles 0, 1, 2, 0: unchecked, checked, indeterminate.
      SendMessageW(Hwnd(), BM_SETCHECK, (check_ + 1) % 3, 0);
      break;
    case BS_AUTORADIOBUTTON:
      CheckAutoRadio();
      break;
    default:
      break;
  }
  // BM_SETCHECK may have reached a subclass that destroyed the window; then no notification is
  // sent.
  if (IsWindow(Hwnd())) Notify(BN_CLICKED);
}

ButtonLook Button::Look() const {
  return ButtonLook{Kind(), Style(), check_, pushed_, focused_, Enabled(), image_, imageType_};
}

void Button::SendDrawItem(HDC dc, UINT action) {
  // As for every kind of button, the DC carries the button's font.
  SelectedFont font(dc, Font());
  UINT state = 0;
  if (pushed_) state |= ODS_SELECTED;
  if (focused_) state |= ODS_FOCUS;
  if (!Enabled()) state |= ODS_DISABLED;
  // Item ID and item data are 0 for a button; the rectangle is the whole client area.
  DRAWITEMSTRUCT item{ODT_BUTTON, static_cast<UINT>(GetDlgCtrlID(Hwnd())),
                      0,          action,
                      state,      Hwnd(),
                      dc,         ClientRect(),
                      0};
  // The control ID goes in wParam as well as in the structure.
  SendMessageW(GetParent(Hwnd()), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

void Button::DrawOwnerPart(UINT action) {
  // A hidden button is not drawn.
  if (!IsWindowVisible(Hwnd())) return;
  HDC dc = GetDC(Hwnd());
  if (dc == nullptr) return;
  SendDrawItem(dc, action);
  ReleaseDC(Hwnd(), dc);
}

void Button::Paint(HDC dc) {
  if (Kind() == BS_OWNERDRAW) {
    SendDrawItem(dc, ODA_DRAWENTIRE);
    return;
  }
  const bool pushLike =
      Kind() == BS_PUSHBUTTON || Kind() == BS_DEFPUSHBUTTON || Kind() == BS_PUSHBOX;
  // Push buttons ask for WM_CTLCOLORBTN; boxes, radio buttons and group boxes lie on
  // their parent's background and ask for WM_CTLCOLORSTATIC.
  SelectedFont font(dc, Font());
  const HBRUSH brush = ParentBrush(pushLike ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC, dc);
  PaintButton(dc, ClientRect(), Look(), Text(), brush);
}

LRESULT Button::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // Font messages are answered first, before any handling that depends on the kind.
  if (HandleFont(msg, wParam, lParam, &result)) return result;
  switch (msg) {
    case WM_GETDLGCODE:
      return DialogCode();
    case WM_NCHITTEST:
      // Clicks on a group box fall through to the windows beneath it.
      if (Kind() == BS_GROUPBOX) return HTTRANSPARENT;
      return Default(msg, wParam, lParam);
    case BM_GETCHECK:
      return Checkable() ? check_ : 0;
    case BM_SETCHECK:
      return SetCheck(wParam);
    case BM_GETSTATE:
      // The low bits are the check (0 to 2), combined with the pushed and focus bits.
      return check_ | (pushed_ ? BST_PUSHED : 0) | (focused_ ? BST_FOCUS : 0);
    case BM_SETSTATE:
      SetPushed(wParam != 0);
      return 0;
    case BM_SETSTYLE:
      return SetStyle(wParam, lParam);
    case BM_CLICK:
      // A click as the mouse would make it, so that subclasses see its messages.
      if (Enabled() && IsWindowVisible(Hwnd())) {
        // The point 0,0 lies inside the client area, so ButtonUp sees the release inside while the
        // button is still pushed, and clicks.
        SendMessageW(Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessageW(Hwnd(), WM_LBUTTONUP, 0, 0);
      }
      return 0;
    case BM_GETIMAGE:
      // Returns an image only when asked for by the type it was set with.
      return wParam == imageType_ ? reinterpret_cast<LRESULT>(image_) : 0;
    case BM_SETIMAGE:
      return SetImage(wParam, lParam);
    case WM_LBUTTONDBLCLK:
      // These kinds report the second click as such; the others take it as a press.
      if ((Style() & BS_NOTIFY) || Kind() == BS_RADIOBUTTON || Kind() == BS_USERBUTTON ||
          Kind() == BS_OWNERDRAW) {
        Notify(BN_DOUBLECLICKED);
        return 0;
      }
      ButtonDown();
      return 0;
    case WM_LBUTTONDOWN:
      ButtonDown();
      return 0;
    case WM_LBUTTONUP:
      ButtonUp(lParam);
      return 0;
    case WM_MOUSEMOVE:
      MouseMove(lParam);
      return 0;
    case WM_CAPTURECHANGED:
      // lParam names the window taking the capture; losing it to another window cancels the press
      // without a click.
      if (mouseDown_ && reinterpret_cast<HWND>(lParam) != Hwnd()) {
        mouseDown_ = false;
        SetPushed(false);
      }
      return 0;
    case WM_KEYDOWN:
      // Key repeat sends more WM_KEYDOWN messages; spaceDown_ keeps them from restarting the
      // press.
      if (wParam == VK_SPACE && !spaceDown_) {
        spaceDown_ = true;
        SetPushed(true);
      }
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE && spaceDown_) {
        spaceDown_ = false;
        const bool wasPushed = pushed_;
        SetPushed(false);
        // A press undone in the meantime, by losing focus or by BM_SETSTATE, gives no click.
        if (wasPushed) Click();
      }
      return 0;
    case WM_SETFOCUS:
      SetFocused(true);
      return 0;
    case WM_KILLFOCUS:
      SetFocused(false);
      return 0;
    case WM_ENABLE:
    case WM_STYLECHANGED:
      InvalidateRect(Hwnd(), nullptr, TRUE);
      return 0;
    case WM_SETTEXT: {
      // The default handler stores the text first, then the button repaints with it.
      const LRESULT r = Default(msg, wParam, lParam);
      InvalidateRect(Hwnd(), nullptr, TRUE);
      return r;
    }
    case WM_PAINT:
    case WM_PRINTCLIENT:
      // WM_PRINTCLIENT brings its DC in wParam; WM_PAINT passes 0.
      PaintMessage(msg == WM_PRINTCLIENT ? wParam : 0);
      return 0;
    case WM_ERASEBKGND:
      // Owner-drawn buttons leave the background to their owner.
      return Kind() == BS_OWNERDRAW ? Default(msg, wParam, lParam) : TRUE;
    default:
      return Default(msg, wParam, lParam);
  }
}

}  // namespace user
