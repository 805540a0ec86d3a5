// The predefined Edit class, as far as dialogs need it: typed text with a selection,
// change notifications and the dialog code of an edit.
#include <winbase.h>
#include <wingdi.h>

#include <algorithm>
#include <string>

#include "control_state.h"
#include "predefined_classes.h"

namespace user {
namespace {

// The selection ends are offsets in UTF-16 units and may be in either order. limit caps the text
// length, at 30000 by default. modified is set by typing and cleared by WM_SETTEXT.
struct EditState {
  DWORD selStart = 0;
  DWORD selEnd = 0;
  HFONT font = nullptr;
  DWORD limit = 30000;
  bool modified = false;
};

ControlStates<EditState>& States() {
  static ControlStates<EditState> states;
  return states;
}

DWORD Style(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }

// Sizes the buffer for the text plus its terminator, then trims the terminator off.
std::u16string Text(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  std::u16string text(static_cast<size_t>(length) + 1, u'\0');
  GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return text;
}

// Text set by other means can leave the ends past the end; readers clamp them before use.
void ClampSelection(EditState& s, size_t length) {
  s.selStart = std::min<DWORD>(s.selStart, static_cast<DWORD>(length));
  s.selEnd = std::min<DWORD>(s.selEnd, static_cast<DWORD>(length));
}

// Replaces the selection with `insert`; the caret ends after it.
void ReplaceSelection(HWND hwnd, std::u16string_view insert) {
  EditState& s = States().Of(hwnd);
  std::u16string text = Text(hwnd);
  ClampSelection(s, text.size());
  const DWORD from = std::min(s.selStart, s.selEnd), to = std::max(s.selStart, s.selEnd);
  // room is how many units may be inserted: the limit minus what remains once the selection is
  // removed, never below zero. With limit 10, 8 units of text and a 2-unit selection, room is 10 -
  // 6 = 4.
  const size_t room = s.limit - std::min<size_t>(s.limit, text.size() - (to - from));
  insert = insert.substr(0, room);
  text.replace(from, to - from, insert);
  // Stored through DefWindowProcW rather than this control's WM_SETTEXT case, so the selection
  // reset and the clearing of modified are not done.
  DefWindowProcW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  EditState& after = States().Of(hwnd);
  after.selStart = after.selEnd = from + static_cast<DWORD>(insert.size());
  after.modified = true;
  InvalidateRect(hwnd, nullptr, TRUE);
  // Both notifications go out after the text is stored, EN_UPDATE first.
  NotifyParent(hwnd, EN_UPDATE);
  NotifyParent(hwnd, EN_CHANGE);
}

bool Accepts(HWND hwnd, char16_t c) {
  if (Style(hwnd) & ES_READONLY) return false;
  // ES_NUMBER admits only the ASCII digits 0 to 9.
  if ((Style(hwnd) & ES_NUMBER) && (c < u'0' || c > u'9')) return false;
  return true;
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  HBRUSH brush = reinterpret_cast<HBRUSH>(
      SendMessageW(GetParent(hwnd), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
  FillRect(dc, &client, brush != nullptr ? brush : GetSysColorBrush(COLOR_WINDOW));
  const std::u16string text = Text(hwnd);
  const HFONT font = States().Of(hwnd).font;
  HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
  RECT inner = client;
  inner.left += 1;
  // Multi-line text wraps at words, single-line text stays on one line, and & is drawn as is in
  // both.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &inner,
            (Style(hwnd) & ES_MULTILINE) ? DT_WORDBREAK | DT_NOPREFIX : DT_SINGLELINE | DT_NOPREFIX);
  if (old != nullptr) SelectObject(dc, old);
  EndPaint(hwnd, &ps);
}

LRESULT KeyDown(HWND hwnd, WPARAM key) {
  EditState& s = States().Of(hwnd);
  const DWORD length = static_cast<DWORD>(Text(hwnd).size());
  ClampSelection(s, length);
  switch (key) {
    // The arrow keys collapse the selection to a caret moved from its end; there is no extending
    // of the selection.
    case VK_LEFT: s.selStart = s.selEnd = s.selEnd > 0 ? s.selEnd - 1 : 0; break;
    case VK_RIGHT: s.selStart = s.selEnd = std::min(length, s.selEnd + 1); break;
    case VK_HOME: s.selStart = s.selEnd = 0; break;
    case VK_END: s.selStart = s.selEnd = length; break;
    case VK_DELETE:
      if (Style(hwnd) & ES_READONLY) break;
      // With no selection, Delete removes the one unit after the caret; at the end of the text it
      // removes nothing.
      if (s.selStart == s.selEnd && s.selEnd < length) ++s.selEnd;
      ReplaceSelection(hwnd, u"");
      break;
    default: break;
  }
  return 0;
}

LRESULT Char(HWND hwnd, char16_t c) {
  if (c == u'\b') {
    if (Style(hwnd) & ES_READONLY) return 0;
    EditState& s = States().Of(hwnd);
    ClampSelection(s, Text(hwnd).size());
    // Backspace removes the unit before the caret, or the whole selection when there is one.
    if (s.selStart == s.selEnd && s.selStart > 0) --s.selStart;
    ReplaceSelection(hwnd, u"");
    return 0;
  }
  // Enter inserts CR LF only in multi-line edits; in single-line ones it falls to the
  // control-character check below and is ignored.
  if (c == u'\r' && (Style(hwnd) & ES_MULTILINE)) {
    if (!(Style(hwnd) & ES_READONLY)) ReplaceSelection(hwnd, u"\r\n");
    return 0;
  }
  // Other control characters are dropped without a beep.
  if (c < u' ') return 0;
  if (!Accepts(hwnd, c)) {
    MessageBeep(0);
    return 0;
  }
  ReplaceSelection(hwnd, std::u16string_view(&c, 1));
  return 0;
}

}  // namespace

LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      // Multi-line edits with ES_WANTRETURN also ask for all keys, so Enter reaches them.
      if ((Style(hwnd) & ES_MULTILINE) && (Style(hwnd) & ES_WANTRETURN)) code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_CHAR:
      return Char(hwnd, static_cast<char16_t>(wParam));
    case WM_KEYDOWN:
      return KeyDown(hwnd, wParam);
    case WM_SETTEXT: {
      const LRESULT r = DefWindowProcW(hwnd, msg, wParam, lParam);
      EditState& s = States().Of(hwnd);
      // Any WM_SETTEXT puts the caret at the start and clears modified, then notifies the same way
      // typing does.
      s.selStart = s.selEnd = 0;
      s.modified = false;
      InvalidateRect(hwnd, nullptr, TRUE);
      NotifyParent(hwnd, EN_UPDATE);
      NotifyParent(hwnd, EN_CHANGE);
      return r;
    }
    case EM_GETSEL: {
      EditState& s = States().Of(hwnd);
      ClampSelection(s, Text(hwnd).size());
      if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = s.selStart;
      if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = s.selEnd;
      // The packed return clips each end at 0xFFFF; the pointers receive the full values.
      return MAKELRESULT(std::min<DWORD>(s.selStart, 0xFFFF), std::min<DWORD>(s.selEnd, 0xFFFF));
    }
    case EM_SETSEL: {
      EditState& s = States().Of(hwnd);
      const DWORD length = static_cast<DWORD>(Text(hwnd).size());
      // Negative values mean the end of the text, and others are clamped to its length. On 5
      // units, EM_SETSEL(0, -1) selects 0..5.
      const auto position = [&](LONG_PTR v) { return v < 0 ? length : std::min<DWORD>(static_cast<DWORD>(v), length); };
      // (0, -1) selects everything; a negative start removes the selection.
      if (static_cast<int>(wParam) < 0) {
        s.selStart = s.selEnd;
      } else {
        s.selStart = position(static_cast<LONG_PTR>(static_cast<int>(wParam)));
        s.selEnd = position(static_cast<int>(lParam));
      }
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
    case EM_REPLACESEL:
      // A null lParam replaces the selection with nothing.
      ReplaceSelection(hwnd, lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : u"");
      return 0;
    case EM_LIMITTEXT:
      // Zero sets the largest limit, 0x7FFFFFFE.
      States().Of(hwnd).limit = wParam == 0 ? 0x7FFFFFFE : static_cast<DWORD>(wParam);
      return 0;
    case EM_GETLIMITTEXT:
      return States().Of(hwnd).limit;
    case EM_GETMODIFY:
      return States().Of(hwnd).modified ? TRUE : FALSE;
    case EM_SETMODIFY:
      States().Of(hwnd).modified = wParam != 0;
      return 0;
    case EM_SETREADONLY: {
      const DWORD style = Style(hwnd);
      SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>(wParam ? style | ES_READONLY : style & ~static_cast<DWORD>(ES_READONLY)));
      return TRUE;
    }
    case EM_SCROLLCARET:
      return TRUE;
    case WM_PASTE:
      // Asks for Unicode text, which GetClipboardData may synthesise from 8-bit text. The
      // clipboard is closed before the text is inserted, so the change notifications go out with
      // it closed.
      if (!(Style(hwnd) & ES_READONLY) && OpenClipboard(hwnd)) {
        HANDLE data = GetClipboardData(CF_UNICODETEXT);
        std::u16string text;
        if (const auto* p = data != nullptr ? static_cast<const WCHAR*>(GlobalLock(data)) : nullptr) {
          text.assign(p, std::char_traits<char16_t>::length(p));
          GlobalUnlock(data);
        }
        CloseClipboard();
        if (!text.empty()) ReplaceSelection(hwnd, text);
      }
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      return 0;
    case WM_SETFOCUS:
      // The caret exists only while the edit has focus. It is created hidden at 1 by 16, and its
      // position is never set here.
      CreateCaret(hwnd, nullptr, 1, 16);
      NotifyParent(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      DestroyCaret();
      NotifyParent(hwnd, EN_KILLFOCUS);
      return 0;
    case WM_SETFONT:
      States().Of(hwnd).font = reinterpret_cast<HFONT>(wParam);
      if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(States().Of(hwnd).font);
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_NCDESTROY:
      States().Forget(hwnd);
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace user
