// msctls_updown32: two arrow buttons that step a position within a range. A press on the
// upper (or, with UDS_HORZ, right) half steps towards the maximum, on the other half
// towards the minimum; the parent may refuse or change the step (UDN_DELTAPOS), then gets
// WM_VSCROLL / WM_HSCROLL with SB_THUMBPOSITION, and SB_ENDSCROLL on release. With
// UDS_SETBUDDYINT the buddy window shows the position as text and is read back before
// each step. Holding the button repeats the step on a timer.
#include <algorithm>
#include <string>
#include <user/control_registry.h>

#include "classes.h"
#include "notify.h"

namespace comctl {
namespace {

// Timer id for auto-repeat; WM_TIMER acts only on this id and only while a button is held.
constexpr UINT_PTR kRepeatTimer = 1;
// Milliseconds from a press to the first repeated step. Each tick then re-arms the timer with
// kRepeatDelay, so a held button steps at 0, 500, 600, 700 ms and so on.
constexpr UINT kFirstRepeatDelay = 500;
constexpr UINT kRepeatDelay = 100;
constexpr int kAlignedWidth = 16;  // width taken from the buddy by UDS_ALIGNLEFT / UDS_ALIGNRIGHT

// Parses the buddy's text as an integer in `base` (10 allows a sign and thousands
// separators ","); false for anything else, an empty text or a value out of int range.
bool ParseInteger(const std::u16string& text, int base, int& value) {
  // Leading and trailing spaces are skipped, so " 42 " parses as 42.
  size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  // A sign is accepted only in base 10; in base 16 a leading '-' ends the loop with no digits, so
  // the text fails.
  if (base == 10 && i < text.size() && (text[i] == u'-' || text[i] == u'+'))
    negative = text[i++] == u'-';
  long long result = 0;
  bool digits = false;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    int digit = -1;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    if (base == 16 && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    if (base == 16 && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    // In base 10 a comma is skipped only after at least one digit, so "1,234" gives 1234 and ",5"
    // fails; its position is not checked, so "12,34" gives 1234 as well.
    if (digit < 0 && base == 10 && c == u',' && digits) continue;
    if (digit < 0) break;
    result = result * base + digit;
    // The magnitude is checked after every digit, so it leaves the loop before long long could
    // overflow.
    if (result > 0x7FFFFFFFLL) return false;
    digits = true;
  }
  while (i < text.size() && text[i] == u' ') ++i;
  // Anything other than trailing spaces left after the digits fails the whole text, so "12a" in
  // base 10 is rejected rather than read as 12.
  if (!digits || i != text.size()) return false;
  value = static_cast<int>(negative ? -result : result);
  return true;
}

// Digits are built from the least significant end; base 10 may insert "," every three digits, base
// 16 uses upper-case letters and a "0x" prefix.
std::u16string FormatInteger(int value, int base, bool thousands) {
  std::u16string digits;
  const bool negative = value < 0 && base == 10;
  // In base 16 a negative value is shown through its unsigned 32-bit pattern, so -1 becomes
  // "0xFFFFFFFF"; in base 10 the negation is done in long long so the most negative int fits.
  unsigned long long magnitude =
      negative ? -static_cast<long long>(value) : static_cast<unsigned int>(value);
  int count = 0;
  do {
    // The comma goes in before the 4th, 7th, ... digit from the right: 1234567 yields 7, 6, 5,
    // then ",", then 4, 3, 2, ",", 1, giving "1,234,567".
    if (thousands && base == 10 && count > 0 && count % 3 == 0) digits.insert(digits.begin(), u',');
    const int digit = static_cast<int>(magnitude % static_cast<unsigned>(base));
    digits.insert(digits.begin(),
                  static_cast<char16_t>(digit < 10 ? u'0' + digit : u'A' + digit - 10));
    magnitude /= static_cast<unsigned>(base);
    ++count;
  } while (magnitude > 0);
  if (base == 16) digits.insert(0, u"0x");
  if (negative) digits.insert(digits.begin(), u'-');
  return digits;
}

// With UDS_ARROWKEYS the buddy's up and down keys step the control: the buddy's procedure
// is wrapped, the control and the wrapped procedure kept in the buddy's properties.
constexpr const char16_t* kBuddyOwner = u"comctl.updown";
constexpr const char16_t* kBuddyProc = u"comctl.updown.proc";

// Procedure installed on a buddy; it finds the owning updown control and the procedure it replaced
// through the two properties.
LRESULT CALLBACK BuddyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* original = reinterpret_cast<WNDPROC>(GetPropW(hwnd, kBuddyProc));
  HWND owner = reinterpret_cast<HWND>(GetPropW(hwnd, kBuddyOwner));
  if (original == nullptr) return DefWindowProcW(hwnd, msg, wParam, lParam);
  // Up and down keys are sent to the control and not passed on, so the buddy never sees them; once
  // UnhookBuddy has dropped the owner property, IsWindow fails and the keys pass through.
  if (msg == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN) && IsWindow(owner)) {
    SendMessageW(owner, WM_KEYDOWN, wParam, lParam);
    return 0;
  }
  // On the buddy's last message the wrapper takes itself out, but only while it is still the
  // installed procedure, so a procedure installed over it later is not replaced.
  if (msg == WM_NCDESTROY) {
    if (GetWindowLongPtrW(hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&BuddyProc)) {
      SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    }
    RemovePropW(hwnd, kBuddyProc);
    RemovePropW(hwnd, kBuddyOwner);
  }
  return CallWindowProcW(original, hwnd, msg, wParam, lParam);
}

// Wraps `buddy`'s procedure so that its arrow keys reach `owner`.
void HookBuddy(HWND buddy, HWND owner) {
  // A buddy that already carries the stored-procedure property is left as it is, so its procedure
  // is not wrapped a second time.
  if (GetPropW(buddy, kBuddyProc) != nullptr) return;
  const LONG_PTR original =
      SetWindowLongPtrW(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BuddyProc));
  // SetWindowLongPtrW returns the previous procedure; keeping it in a property lets BuddyProc call
  // through to it.
  SetPropW(buddy, kBuddyProc, reinterpret_cast<HANDLE>(original));
  SetPropW(buddy, kBuddyOwner, reinterpret_cast<HANDLE>(owner));
}

// Puts the buddy's own procedure back when nobody wrapped it after us; otherwise the
// wrapper stays and passes everything on.
void UnhookBuddy(HWND buddy, HWND owner) {
  // Only the control recorded as owner may undo the wrap, so a control dropping a buddy that
  // another control hooked changes nothing.
  if (!IsWindow(buddy) || reinterpret_cast<HWND>(GetPropW(buddy, kBuddyOwner)) != owner) return;
  // If another procedure now sits on top, restoring ours would cut it out. So only the owner is
  // removed, which stops BuddyProc forwarding keys while it still calls through.
  if (GetWindowLongPtrW(buddy, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&BuddyProc)) {
    RemovePropW(buddy, kBuddyOwner);
    return;
  }
  SetWindowLongPtrW(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GetPropW(buddy, kBuddyProc)));
  RemovePropW(buddy, kBuddyProc);
  RemovePropW(buddy, kBuddyOwner);
}

// min_ and max_ are kept as set, even when min_ exceeds max_, and every path that changes pos_
// keeps it inside them.
class UpDown {
 public:
  explicit UpDown(HWND hwnd) : hwnd_(hwnd) {}

  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
      case WM_CREATE:
        // UDS_AUTOBUDDY takes the window just above the control in the Z order (GW_HWNDPREV) as
        // buddy.
        if (Style() & UDS_AUTOBUDDY) SetBuddy(GetWindow(hwnd_, GW_HWNDPREV));
        return 0;
      case UDM_SETRANGE:
        // The 16-bit form packs the maximum in the low word and the minimum in the high word; the
        // short casts sign-extend, so a low word of 0xFFFF sets a maximum of -1.
        SetRange(static_cast<short>(HIWORD(lParam)), static_cast<short>(LOWORD(lParam)));
        return 0;
      case UDM_GETRANGE:
        // Same packing as UDM_SETRANGE, each bound cut to 16 bits.
        return MAKELONG(static_cast<short>(max_), static_cast<short>(min_));
      case UDM_SETRANGE32:
        SetRange(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
      case UDM_GETRANGE32:
        // Either pointer may be null to skip that bound.
        if (auto* low = reinterpret_cast<int*>(wParam)) *low = min_;
        if (auto* high = reinterpret_cast<int*>(lParam)) *high = max_;
        return 0;
      case UDM_SETPOS:
        // Returns the old position; the new one is clamped into the range, so SetPos(150) with the
        // default range 100..0 stores 100.
        return SetPos(static_cast<short>(LOWORD(lParam)));
      case UDM_SETPOS32:
        return SetPos(static_cast<int>(lParam));
      case UDM_GETPOS: {
        bool error = false;
        const int pos = ReadPos(error);
        // Low word is the position, high word 1 when the buddy's text was not a number within the
        // range.
        return MAKELONG(static_cast<short>(pos), error ? 1 : 0);
      }
      case UDM_GETPOS32: {
        bool error = false;
        const int pos = ReadPos(error);
        if (auto* flag = reinterpret_cast<BOOL*>(lParam)) *flag = error ? TRUE : FALSE;
        return pos;
      }
      case UDM_SETBUDDY: {
        HWND old = buddy_;
        SetBuddy(reinterpret_cast<HWND>(wParam));
        return reinterpret_cast<LRESULT>(old);
      }
      case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(buddy_);
      case UDM_SETBASE: {
        // Only bases 10 and 16 are accepted; any other value returns 0 and keeps the base. On
        // success the buddy text is rewritten in the new base.
        if (wParam != 10 && wParam != 16) return 0;
        const int old = base_;
        base_ = static_cast<int>(wParam);
        UpdateBuddy();
        return old;
      }
      case UDM_GETBASE:
        return base_;
      case UDM_SETACCEL: {
        const auto* accel = reinterpret_cast<const UDACCEL*>(lParam);
        if (accel == nullptr || wParam == 0) return FALSE;
        // Only the first entry's nInc is used, raised to at least 1; nSec and further entries are
        // ignored, so holding a button never speeds the steps up.
        step_ = static_cast<int>(std::max<UINT>(1, accel[0].nInc));
        return TRUE;
      }
      case UDM_GETACCEL: {
        auto* accel = reinterpret_cast<UDACCEL*>(lParam);
        // Reports a single entry with nSec 0 and returns 1 as the entry count, whatever was set.
        if (accel != nullptr && wParam > 0) accel[0] = UDACCEL{0, static_cast<UINT>(step_)};
        return 1;
      }
      case WM_LBUTTONDOWN:
      // A double click counts as a press, so quick successive clicks each step.
      case WM_LBUTTONDBLCLK:
        Press(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
      case WM_LBUTTONUP:
        Release();
        return 0;
      case WM_CAPTURECHANGED:
        // Losing the capture ends the press as a button-up would: the timer stops and SB_ENDSCROLL
        // is sent.
        if (pressed_ != 0) Release();
        return 0;
      case WM_TIMER:
        if (wParam == kRepeatTimer && pressed_ != 0) {
          // Re-arming on each tick replaces the initial 500 ms delay with the shorter repeat
          // delay.
          SetTimer(hwnd_, kRepeatTimer, kRepeatDelay, nullptr);
          Step(pressed_);
        }
        return 0;
      case WM_KEYDOWN:
        if (Style() & UDS_ARROWKEYS) {
          // Up and right step towards the maximum, down and left towards the minimum, with or
          // without UDS_HORZ.
          if (wParam == VK_UP || wParam == VK_RIGHT) Step(1);
          if (wParam == VK_DOWN || wParam == VK_LEFT) Step(-1);
        }
        return 0;
      case WM_DESTROY:
        // The buddy's procedure is restored while this window still exists, so the buddy stops
        // sending its keys here.
        if (buddy_ != nullptr) UnhookBuddy(buddy_, hwnd_);
        return 0;
      case WM_ERASEBKGND:
        // Paint covers the whole client area with the two buttons, so no separate erase is needed.
        return TRUE;
      case WM_PAINT:
        Paint();
        return 0;
      default:
        return DefWindowProcW(hwnd_, msg, wParam, lParam);
    }
  }

 private:
  DWORD Style() const { return static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE)); }
  bool Horizontal() const { return (Style() & UDS_HORZ) != 0; }
  // The range may be inverted (the default runs 100 to 0), so clamping uses these ordered bounds
  // instead of min_ and max_.
  int Low() const { return std::min(min_, max_); }
  int High() const { return std::max(min_, max_); }

  void SetRange(int minimum, int maximum) {
    min_ = minimum;
    max_ = maximum;
    // A new range only clamps the position; the buddy text is not updated and nobody is notified.
    pos_ = std::clamp(pos_, Low(), High());
  }

  LRESULT SetPos(int pos) {
    const int old = pos_;
    pos_ = std::clamp(pos, Low(), High());
    UpdateBuddy();
    return old;
  }

  // The position, taken from the buddy's text when the buddy shows it; `error` when that
  // text is not a number of the range (the stored position is returned then).
  int ReadPos(bool& error) {
    error = false;
    if (buddy_ == nullptr || !(Style() & UDS_SETBUDDYINT)) return pos_;
    WCHAR text[64] = {};
    // At most 63 characters are read; longer text arrives cut off.
    GetWindowTextW(buddy_, text, 64);
    int value = 0;
    // A value that parses but lies outside the range is also an error and leaves pos_ unchanged; a
    // good value replaces pos_.
    if (!ParseInteger(text, base_, value) || value < Low() || value > High()) {
      error = true;
      return pos_;
    }
    pos_ = value;
    return pos_;
  }

  void SetBuddy(HWND buddy) {
    // The old buddy is unhooked first, so the control never has two buddies' keys wrapped.
    if (buddy_ != nullptr) UnhookBuddy(buddy_, hwnd_);
    // A handle that is not a window clears the buddy, so UDM_SETBUDDY with null detaches it.
    buddy_ = IsWindow(buddy) ? buddy : nullptr;
    if (buddy_ == nullptr) return;
    const DWORD style = Style();
    // The hook is set only when a buddy is attached, so changing UDS_ARROWKEYS later neither adds
    // nor removes it.
    if (style & UDS_ARROWKEYS) HookBuddy(buddy_, hwnd_);
    if (style & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT)) {
      RECT r;
      GetWindowRect(buddy_, &r);
      // The buddy's screen rectangle is mapped into the client coordinates of the control's
      // parent, which SetWindowPos uses for both windows.
      MapWindowPoints(nullptr, GetParent(hwnd_), reinterpret_cast<POINT*>(&r), 2);
      // The control takes kAlignedWidth from the buddy's side, or all of a narrower buddy. A buddy
      // from 10 to 110 with UDS_ALIGNRIGHT becomes 10 to 94 with the control at 94 to 110; with
      // UDS_ALIGNLEFT the control is 10 to 26 and the buddy 26 to 110.
      const int width = std::min<int>(kAlignedWidth, r.right - r.left);
      const bool right = (style & UDS_ALIGNRIGHT) != 0;
      SetWindowPos(buddy_, nullptr, right ? r.left : r.left + width, r.top,
                   r.right - r.left - width, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
      SetWindowPos(hwnd_, nullptr, right ? r.right - width : r.left, r.top, width, r.bottom - r.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }

  void UpdateBuddy() {
    if (buddy_ == nullptr || !(Style() & UDS_SETBUDDYINT)) return;
    const std::u16string text = FormatInteger(pos_, base_, !(Style() & UDS_NOTHOUSANDS));
    SetWindowTextW(buddy_, text.c_str());
  }

  // One step: +1 towards the maximum, -1 towards the minimum.
  void Step(int direction) {
    bool error = false;
    // The buddy's text is read first, so a number typed there is the starting point; a bad text
    // keeps the stored position.
    ReadPos(error);
    // With an inverted range, "towards the maximum" still means towards max_, which is numerically
    // lower: in the default range 100..0 a step up from 50 gives 49.
    int delta = direction * step_ * (max_ >= min_ ? 1 : -1);
    int target = pos_ + delta;
    if (target < Low() || target > High()) {
      if (!(Style() & UDS_WRAP)) {
        // Without UDS_WRAP the target stops at the end, so a step at the limit has delta 0 but is
        // still sent to the parent.
        target = std::clamp(target, Low(), High());
      } else {
        // With UDS_WRAP an overshoot jumps to the other end: range 0..10, position 10 and step +1
        // give target 11, so 0 with delta -10.
        target = target < Low() ? High() : Low();
      }
      delta = target - pos_;
    }
    NMUPDOWN record{};
    record.iPos = pos_;
    record.iDelta = delta;
    // A nonzero reply from the parent cancels the step; otherwise the parent may have changed iPos
    // and iDelta in the record.
    if (SendNotify(hwnd_, UDN_DELTAPOS, &record.hdr) != 0) return;
    target = record.iPos + record.iDelta;
    // The parent's result is clamped again unless UDS_WRAP is set; with wrapping, a result outside
    // the range drops the step.
    if (!(Style() & UDS_WRAP)) target = std::clamp(target, Low(), High());
    if (target < Low() || target > High()) return;
    pos_ = target;
    UpdateBuddy();
    Scroll(SB_THUMBPOSITION);
  }

  void Scroll(WORD code) {
    HWND parent = GetParent(hwnd_);
    if (parent == nullptr) return;
    // The position travels in the high word of wParam, so only its low 16 bits reach the parent.
    SendMessageW(parent, Horizontal() ? WM_HSCROLL : WM_VSCROLL,
                 MAKEWPARAM(code, static_cast<WORD>(pos_)), reinterpret_cast<LPARAM>(hwnd_));
  }

  void Press(POINT p) {
    RECT client;
    GetClientRect(hwnd_, &client);
    // Vertically the upper half steps towards the maximum, horizontally the right half. The
    // midpoint goes to the lower or right half: with client height 20, y 0..9 steps up and y
    // 10..19 down.
    const bool towardsMaximum = Horizontal() ? p.x >= (client.right + client.left) / 2
                                             : p.y < (client.bottom + client.top) / 2;
    pressed_ = towardsMaximum ? 1 : -1;
    // Capture makes the button-up reach this window even when the mouse has left it.
    SetCapture(hwnd_);
    // Focus moves to the buddy, so its arrow keys and typed text go on working there.
    if (buddy_ != nullptr && GetFocus() != buddy_) SetFocus(buddy_);
    InvalidateRect(hwnd_, nullptr, FALSE);
    SetTimer(hwnd_, kRepeatTimer, kFirstRepeatDelay, nullptr);
    // The first step happens at once; the timer only supplies the repeats.
    Step(pressed_);
  }

  void Release() {
    if (pressed_ == 0) return;
    // pressed_ is cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back here; with
    // pressed_ already 0 that handler skips Release, so SB_ENDSCROLL goes out once.
    pressed_ = 0;
    KillTimer(hwnd_, kRepeatTimer);
    if (GetCapture() == hwnd_) ReleaseCapture();
    InvalidateRect(hwnd_, nullptr, FALSE);
    Scroll(SB_ENDSCROLL);
  }

  void Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    RECT client;
    GetClientRect(hwnd_, &client);
    RECT first = client;
    RECT second = client;
    if (Horizontal()) {
      first.right = second.left = (client.left + client.right) / 2;
    } else {
      first.bottom = second.top = (client.top + client.bottom) / 2;
    }
    // The halves match Press: vertically the upper button is direction 1, horizontally the left
    // button is -1. A button draws pressed when pressed_ equals its direction.
    PaintButton(dc, first, Horizontal() ? -1 : 1, pressed_ == (Horizontal() ? -1 : 1));
    PaintButton(dc, second, Horizontal() ? 1 : -1, pressed_ == (Horizontal() ? 1 : -1));
    EndPaint(hwnd_, &ps);
  }

  // A button with an arrow: `direction` 1 points up (or right when horizontal), -1 down
  // (or left).
  void PaintButton(HDC dc, const RECT& r, int direction, bool pressed) {
    // A pressed button is filled with the shadow colour instead of the face colour.
    FillRect(dc, &r, GetSysColorBrush(pressed ? COLOR_BTNSHADOW : COLOR_BTNFACE));
    FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    // A disabled control draws its arrows in the grey text colour.
    HBRUSH arrow = GetSysColorBrush(IsWindowEnabled(hwnd_) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    // The arrow is three lines of 1, 3 and 5 pixels around the centre; for an up arrow row 0 is
    // the 1-pixel tip at cy-1 and row 2 the 5-pixel base at cy+1.
    for (int row = 0; row < 3; ++row) {
      RECT line{};
      if (Horizontal()) {
        const int x = direction > 0 ? cx - 1 + row : cx + 1 - row;
        line = RECT{x, cy - 2 + row, x + 1, cy + 3 - row};
      } else {
        const int y = direction > 0 ? cy - 1 + row : cy + 1 - row;
        line = RECT{cx - row, y, cx + row + 1, y + 1};
      }
      FillRect(dc, &line, arrow);
    }
  }

  HWND hwnd_;
  HWND buddy_ = nullptr;
  int min_ = 100;  // Windows' default range runs from 100 down to 0
  int max_ = 0;
  // Last known position, always within the range; ReadPos may replace it from the buddy's text.
  int pos_ = 0;
  // 10 or 16, as UDM_SETBASE allows.
  int base_ = 10;
  // Amount of one step, at least 1.
  int step_ = 1;
  // 0 when no button is held, otherwise the held button's direction: 1 towards the maximum, -1
  // towards the minimum.
  int pressed_ = 0;
};

}  // namespace

LRESULT CALLBACK UpDownProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return user::ControlProc<UpDown>(hwnd, msg, wParam, lParam);
}

}  // namespace comctl
