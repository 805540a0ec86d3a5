// The dialog manager: keyboard navigation of dialogs (Tab, arrows in groups, Enter,
// Esc, mnemonics) through IsDialogMessageW, and the tab and group orders it uses.
#include <winbase.h>

#include <vector>

#include "dispatch.h"
#include "input_state.h"
#include "window.h"

namespace user {
namespace {

// The controls of a dialog in tab order: children in z-order, the children of a
// WS_EX_CONTROLPARENT child in its place.
void CollectControls(HWND parent, std::vector<HWND>& out) {
  Window* p = FindWindowRecord(parent);
  if (p == nullptr) return;
  for (HWND child : p->children) {
    Window* c = FindWindowRecord(child);
    if (c == nullptr) continue;
    // Only control parents that are visible and enabled are flattened; a hidden or disabled one
    // stays a single entry, so its children drop out of the tab and group orders.
    if ((c->exStyle & WS_EX_CONTROLPARENT) && (c->style & WS_VISIBLE) &&
        !(c->style & WS_DISABLED)) {
      CollectControls(child, out);
    } else {
      out.push_back(child);
    }
  }
}

// A control's own styles decide; the dialog itself may still be hidden.
bool Usable(HWND hwnd) {
  const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
  return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

bool HasStyle(HWND hwnd, DWORD style) {
  return (GetWindowLongW(hwnd, GWL_STYLE) & style) != 0;
}

int IndexOf(const std::vector<HWND>& list, HWND hwnd) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == hwnd) return static_cast<int>(i);
  }
  return -1;
}

// Asks the control which keys it handles; wParam carries the key of the message and lParam the
// message itself, both zero when no message is given.
UINT DialogCode(HWND control, MSG* msg) {
  return static_cast<UINT>(SendMessageW(control, WM_GETDLGCODE, msg != nullptr ? msg->wParam : 0,
                                        reinterpret_cast<LPARAM>(msg)));
}

void FocusControl(HWND dialog, HWND control) {
  // lParam TRUE makes WM_NEXTDLGCTL read wParam as the control to focus rather than as a direction
  // flag.
  SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

// The mnemonic of a control text: the character after a single '&', folded to upper case.
char16_t Mnemonic(const std::u16string& text) {
  // Example: for "Save &&Exit &as" the "&&" pair is skipped as a literal ampersand and the result
  // is 'A'; a '&' as the last character has nothing after it, so it and text without any '&' yield
  // 0.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    char16_t c = text[i + 1];
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
  }
  return 0;
}

std::u16string TextOf(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return w != nullptr ? w->text : std::u16string();
}

// Sends the command of a push button (or of the id that Enter or Esc stand for).
void PressButton(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  // A missing control still gets a WM_COMMAND with a null handle; only a control that exists but
  // is disabled beeps and sends nothing.
  if (button != nullptr && !IsWindowEnabled(button)) {
    MessageBeep(0);
    return;
  }
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// Acts on a mnemonic: a static passes the focus to the next control, a button is
// clicked, anything else takes the focus. False when no control has the mnemonic.
bool HandleMnemonic(HWND dialog, char16_t c) {
  // Folds the same way Mnemonic does, which covers only the ASCII letters a to z.
  if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  std::vector<HWND> controls;
  CollectControls(dialog, controls);
  const int start = IndexOf(controls, GetFocus());
  for (size_t step = 1; step <= controls.size(); ++step) {
    // The search starts just after the focused control and wraps once; with four controls and
    // focus at index 2 it visits 3, 0, 1, 2, and when the focus is not in the list start is -1, so
    // it begins at index 0.
    const HWND control = controls[(static_cast<size_t>(start + 1) + step - 1) % controls.size()];
    if (!Usable(control) || Mnemonic(TextOf(control)) != c) continue;
    const UINT code = DialogCode(control, nullptr);
    // The first match is handled and ends the search; DLGC_STATIC is tested first so a label
    // forwards the focus to the next tab stop after it, then DLGC_BUTTON, then the push-button
    // codes.
    if (code & DLGC_STATIC) {
      const HWND next = GetNextDlgTabItem(dialog, control, FALSE);
      if (next != nullptr) FocusControl(dialog, next);
    } else if (code & DLGC_BUTTON) {
      FocusControl(dialog, control);
      SendMessageW(control, BM_CLICK, 0, 0);
    } else if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
      PressButton(dialog, GetDlgCtrlID(control));
    } else {
      FocusControl(dialog, control);
    }
    return true;
  }
  return false;
}

bool HandleKeyDown(HWND dialog, MSG* msg, UINT code) {
  const bool shift = IsKeyDown(Input().keys, VK_SHIFT);
  switch (msg->wParam) {
    case VK_TAB:
      // A control that wants Tab keeps it; otherwise WM_NEXTDLGCTL with lParam FALSE reads wParam
      // as a direction, 1 meaning backward when Shift is held.
      if (code & DLGC_WANTTAB) return false;
      SendMessageW(dialog, WM_NEXTDLGCTL, shift ? 1 : 0, FALSE);
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      if (code & DLGC_WANTARROWS) return false;
      const bool previous = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
      const HWND next = GetNextDlgGroupItem(dialog, GetFocus(), previous);
      // Having no group item to move to still counts as handled, so the arrow is not dispatched to
      // the control.
      if (next == nullptr) return true;
      FocusControl(dialog, next);
      const UINT nextCode = DialogCode(next, nullptr);
      // Only automatic radio buttons become checked on arrival; other radio styles just gain the
      // focus.
      if ((nextCode & DLGC_RADIOBUTTON) &&
          (GetWindowLongW(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
        SendMessageW(next, BM_CLICK, 0, 0);
      }
      return true;
    }
    case VK_RETURN: {
      int id = IDOK;
      // Enter uses the DM_GETDEFID id when its high word reports DC_HASDEFID, else IDOK; when the
      // dialog code of the message's window reports a push button, the id of the focused control
      // replaces it.
      const LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
      if (HIWORD(def) == DC_HASDEFID) id = LOWORD(def);
      const HWND focus = GetFocus();
      if (focus != nullptr && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        id = GetDlgCtrlID(focus);
      PressButton(dialog, id);
      return true;
    }
    case VK_ESCAPE:
      PressButton(dialog, IDCANCEL);
      return true;
    default:
      return false;
  }
}

}  // namespace
}  // namespace user

using namespace user;

BOOL WINAPI IsDialogMessageW(HWND dialog, LPMSG msg) {
  // FALSE only for a null message, an unknown dialog or a message aimed outside the dialog; every
  // other message is consumed, either as navigation or by being translated and dispatched below.
  if (msg == nullptr || FindWindowRecord(dialog) == nullptr) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  switch (msg->message) {
    case WM_KEYDOWN: {
      const UINT code = DialogCode(msg->hwnd, msg);
      // A control asking for all keys or for this message keeps it; a key that HandleKeyDown
      // declines falls through to normal dispatch.
      if (!(code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) && HandleKeyDown(dialog, msg, code))
        return TRUE;
      break;
    }
    case WM_CHAR: {
      const UINT code = DialogCode(msg->hwnd, msg);
      // Requiring wParam above space leaves out control characters and the space bar, so only
      // printable characters act as plain-key mnemonics.
      if (!(code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) && msg->wParam > u' ' &&
          HandleMnemonic(dialog, static_cast<char16_t>(msg->wParam))) {
        return TRUE;
      }
      break;
    }
    case WM_SYSCHAR:
      // Alt mnemonics skip the dialog code check, so they work even from controls that take
      // characters.
      if (HandleMnemonic(dialog, static_cast<char16_t>(msg->wParam))) return TRUE;
      break;
    default:
      break;
  }
  TranslateMessage(msg);
  DispatchMessageW(msg);
  return TRUE;
}

HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  if (ValidWindow(dialog) == nullptr) return nullptr;
  std::vector<HWND> controls;
  CollectControls(dialog, controls);
  if (controls.empty()) return nullptr;
  const int n = static_cast<int>(controls.size());
  int start = control != nullptr ? IndexOf(controls, control) : -1;
  // Without a usable start, start sits one step outside the search direction: forward from n-1 the
  // first step lands on index 0, backward from 0 it lands on n-1, so the whole list is searched
  // from its proper end.
  if (start < 0) start = previous ? 0 : n - 1;
  for (int step = 1; step <= n; ++step) {
    // Adding n*2 keeps the value non-negative before the modulo.
    const int i = previous ? (start - step + n * 2) % n : (start + step) % n;
    const HWND candidate = controls[static_cast<size_t>(i)];
    if (Usable(candidate) && HasStyle(candidate, WS_TABSTOP)) return candidate;
  }
  // With no usable tab stop the given control comes back, which may be null or outside the list.
  return control;
}

HWND WINAPI GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  if (ValidWindow(dialog) == nullptr) return nullptr;
  std::vector<HWND> controls;
  CollectControls(dialog, controls);
  const int at = IndexOf(controls, control);
  // A control outside the collected list falls back to the first or last tab stop of the dialog.
  if (at < 0) return GetNextDlgTabItem(dialog, nullptr, previous);
  // The group runs from the last WS_GROUP control at or before this one up to the next.
  int first = at;
  while (first > 0 && !HasStyle(controls[static_cast<size_t>(first)], WS_GROUP)) --first;
  // Example: A(WS_GROUP) B C D(WS_GROUP) with the focus on B gives first 0, last 3, size 3;
  // forward visits C then A, backward visits A then C.
  int last = at + 1;
  while (last < static_cast<int>(controls.size()) &&
         !HasStyle(controls[static_cast<size_t>(last)], WS_GROUP))
    ++last;
  const int size = last - first;
  // step stays below size, so the control itself is never a candidate and a one-control group
  // returns it unchanged.
  for (int step = 1; step < size; ++step) {
    const int offset =
        previous ? (at - first - step + size * 2) % size : (at - first + step) % size;
    const HWND candidate = controls[static_cast<size_t>(first + offset)];
    if (Usable(candidate)) return candidate;
  }
  return control;
}
