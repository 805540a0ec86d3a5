/*
 * Dispatches window messages for the edit control: EM_* requests and clipboard messages go through
 * HandleEditMessage, font messages through HandleFont, and window, focus, mouse and keyboard
 * messages through Handle's switch, with everything else going to the paint path or
 * DefWindowProcW. Most handlers change the EditBuffer, then call Relayout, UpdateCaret and
 * InvalidateRect in that order, so the lines, the caret and the pixels follow the text. Positions
 * exchanged with the caller are character indices into the buffer, while line numbers index
 * lines_.
 */
#include "edit.h"

#include <algorithm>
#include <cstring>

namespace user {
namespace {

constexpr size_t kDefaultLimit = 32767;

// EM_GETSEL packs positions into 16 bits each; larger ones read as -1 there.
WORD Packed(size_t pos) {
  // For example, 70000 yields 0xFFFF, which a caller reading the word as signed 16 bits sees as
  // -1.
  return pos > 0xFFFF ? 0xFFFF : static_cast<WORD>(pos);
}

}  // namespace

LRESULT Edit::DialogCode(const MSG* msg) {
  // A dialog asking with a message is the dialog manager: keys then come from a dialog.
  if (msg != nullptr) dialogMode_ = true;
  // Every edit asks for characters, arrows and EM_SETSEL; only a multi-line one also asks for all
  // keys.
  LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  if (Multiline()) code |= DLGC_WANTALLKEYS;
  return code;
}

LRESULT Edit::GetSelection(WPARAM start, LPARAM end) const {
  // wParam and lParam, when non-zero, point to DWORDs that receive the full positions, which are
  // not capped at 16 bits like the return value.
  if (start != 0) *reinterpret_cast<DWORD*>(start) = static_cast<DWORD>(buffer_.SelectionStart());
  if (end != 0) *reinterpret_cast<DWORD*>(end) = static_cast<DWORD>(buffer_.SelectionEnd());
  return MAKELRESULT(Packed(buffer_.SelectionStart()), Packed(buffer_.SelectionEnd()));
}

void Edit::SetSelection(int start, int end) {
  const size_t length = buffer_.Length();
  if (start < 0) {
    // A start of -1 takes the selection away and leaves the caret.
    buffer_.Select(buffer_.Caret(), buffer_.Caret());
  } else {
    // A negative end selects to the end of the text; Select cuts both ends to the length, so start
    // 5 and end 2 give a backward selection with the anchor at 5 and the caret at 2.
    buffer_.Select(static_cast<size_t>(start), end < 0 ? length : static_cast<size_t>(end));
  }
  // Resetting desiredX_ makes the next Up or Down take its column from the new caret.
  desiredX_ = -1;
  UpdateCaret();
  InvalidateRect(Hwnd(), nullptr, TRUE);
}

LRESULT Edit::SetText(LPCWSTR text) {
  buffer_.SetText(text != nullptr ? std::u16string_view(text) : std::u16string_view());
  // Text set by the program starts unmodified and scrolled to the top-left.
  modified_ = false;
  firstLine_ = 0;
  scrollX_ = 0;
  // A multi-line edit does not report text the program sets.
  TextChanged(!Multiline());
  return TRUE;
}

LRESULT Edit::GetLine(WPARAM line, LPARAM buffer) const {
  // A null buffer or a line past the last copies nothing.
  if (buffer == 0 || line >= lines_.size()) return 0;
  auto* out = reinterpret_cast<WCHAR*>(buffer);
  WORD room = 0;
  // EM_GETLINE's caller stores the buffer's capacity in characters in its first WORD, which the
  // copy then overwrites.
  std::memcpy(&room, out, sizeof(room));
  const EditLine& l = lines_[line];
  // At most that many characters are copied and no terminator is written; a 10-character line into
  // room 4 returns 4.
  const size_t count = std::min<size_t>(room, l.end - l.start);
  std::copy_n(buffer_.Text().data() + l.start, count, out);
  return static_cast<LRESULT>(count);
}

LRESULT Edit::LineLength(WPARAM pos) const {
  const auto asked = static_cast<int>(pos);
  // A negative position measures the caret's line; a position past the text answers 0.
  const size_t at = asked < 0 ? buffer_.Caret() : static_cast<size_t>(asked);
  if (at > buffer_.Length()) return 0;
  const EditLine& l = lines_[LineOfPosition(lines_, at)];
  return static_cast<LRESULT>(l.end - l.start);
}

LRESULT Edit::Margins(WPARAM which, LPARAM margins) {
  // EC_USEFONTINFO becomes a one-pixel margin.
  if (which & EC_LEFTMARGIN) leftMargin_ = LOWORD(margins) == EC_USEFONTINFO ? 1 : LOWORD(margins);
  if (which & EC_RIGHTMARGIN)
    rightMargin_ = HIWORD(margins) == EC_USEFONTINFO ? 1 : HIWORD(margins);
  // New margins change the format rectangle, so lines are rebuilt before repainting.
  Relayout();
  InvalidateRect(Hwnd(), nullptr, TRUE);
  return 0;
}

void Edit::SetLimit(WPARAM limit) {
  if (limit != 0) {
    buffer_.SetLimit(limit);
  } else {
    // A zero limit sets the buffer to the largest length for the control's style.
    buffer_.SetLimit(Multiline() ? 0xFFFFFFFFu : 0x7FFFFFFEu);
  }
}

void Edit::SetReadOnly(bool readOnly) {
  const DWORD style = Style();
  const DWORD wanted =
      readOnly ? (style | ES_READONLY) : (style & ~static_cast<DWORD>(ES_READONLY));
  // The style is written only when the bit changes, but the control always repaints.
  if (wanted != style) SetWindowLongW(Hwnd(), GWL_STYLE, static_cast<LONG>(wanted));
  InvalidateRect(Hwnd(), nullptr, TRUE);
}

LRESULT Edit::HandleEditMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool* handled) {
  *handled = true;
  switch (msg) {
    case EM_GETSEL:
      return GetSelection(wParam, lParam);
    case EM_SETSEL:
      SetSelection(static_cast<int>(wParam), static_cast<int>(lParam));
      return 0;
    case EM_REPLACESEL: {
      const auto* text = reinterpret_cast<LPCWSTR>(lParam);
      const EditBuffer::Change change =
          buffer_.ReplaceSelection(text != nullptr ? text : u"", wParam != 0);
      // EN_MAXTEXT is sent even when part of the text went in.
      if (change.truncated) Notify(EN_MAXTEXT);
      if (change.changed) {
        modified_ = true;
        TextChanged(true);
      }
      return 0;
    }
    case EM_LIMITTEXT:
      SetLimit(wParam);
      return 0;
    case EM_GETLIMITTEXT:
      return static_cast<LRESULT>(buffer_.Limit());
    case EM_GETMODIFY:
      return modified_ ? TRUE : FALSE;
    case EM_SETMODIFY:
      modified_ = wParam != 0;
      return 0;
    case EM_SETREADONLY:
      SetReadOnly(wParam != 0);
      return TRUE;
    case EM_SCROLLCARET:
      ScrollToCaret();
      UpdateCaret();
      InvalidateRect(Hwnd(), nullptr, TRUE);
      return TRUE;
    case EM_GETLINECOUNT:
      return static_cast<LRESULT>(lines_.size());
    case EM_LINEINDEX: {
      const auto line = static_cast<int>(wParam);
      // A negative line means the caret's line; a line past the end answers -1.
      const size_t index =
          line < 0 ? LineOfPosition(lines_, buffer_.Caret()) : static_cast<size_t>(line);
      return index < lines_.size() ? static_cast<LRESULT>(lines_[index].start) : -1;
    }
    case EM_LINELENGTH:
      return LineLength(wParam);
    case EM_LINEFROMCHAR: {
      const auto pos = static_cast<int>(wParam);
      return static_cast<LRESULT>(
          LineOfPosition(lines_, pos < 0 ? buffer_.SelectionStart() : static_cast<size_t>(pos)));
    }
    case EM_GETLINE:
      return GetLine(wParam, lParam);
    case EM_GETFIRSTVISIBLELINE:
      // A single-line edit answers with the first visible character instead, found at the format
      // rectangle's top-left corner.
      return Multiline() ? firstLine_
                         : static_cast<LRESULT>(
                               PositionFromPoint(POINT{FormatRect().left, FormatRect().top}));
    case EM_LINESCROLL:
      // Only the line count in lParam is used.
      ScrollLines(static_cast<int>(lParam));
      return TRUE;
    case EM_SCROLL:
      VerticalScroll(wParam);
      return TRUE;
    case EM_POSFROMCHAR: {
      if (wParam > buffer_.Length()) return -1;
      const POINT p = PositionPoint(wParam);
      return MAKELRESULT(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
    }
    case EM_CHARFROMPOS: {
      const size_t pos = PositionFromPoint(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      // The low word holds the character and the high word its line, each capped at 0xFFFF by
      // Packed.
      return MAKELRESULT(Packed(pos), Packed(LineOfPosition(lines_, pos)));
    }
    case EM_GETRECT:
      if (lParam != 0) *reinterpret_cast<RECT*>(lParam) = FormatRect();
      return 0;
    case EM_SETRECT:
    case EM_SETRECTNP:
      // A null rectangle returns to the default format rectangle; EM_SETRECTNP rebuilds the lines
      // without repainting.
      hasCustomRect_ = lParam != 0;
      if (lParam != 0) customRect_ = *reinterpret_cast<const RECT*>(lParam);
      Relayout();
      if (msg == EM_SETRECT) InvalidateRect(Hwnd(), nullptr, TRUE);
      return 0;
    case EM_SETMARGINS:
      return Margins(wParam, lParam);
    case EM_GETMARGINS:
      return MAKELRESULT(leftMargin_, rightMargin_);
    case EM_SETPASSWORDCHAR:
      // Zero turns masking off; Relayout runs because the shown text changes width.
      passwordChar_ = static_cast<char16_t>(wParam);
      Relayout();
      InvalidateRect(Hwnd(), nullptr, TRUE);
      return 0;
    case EM_GETPASSWORDCHAR:
      return passwordChar_;
    case EM_CANUNDO:
      return buffer_.CanUndo() ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO:
      Undo();
      return TRUE;
    case EM_EMPTYUNDOBUFFER:
      buffer_.ForgetUndo();
      return 0;
    case WM_CUT:
      Cut();
      return 0;
    case WM_COPY:
      Copy();
      return 0;
    case WM_PASTE:
      Paste();
      return 0;
    case WM_CLEAR:
      // Without a selection nothing happens; with one, UserReplace applies the read-only beep and
      // the other checks.
      if (buffer_.HasSelection()) UserReplace(u"");
      return 0;
    default:
      *handled = false;
      return 0;
  }
}

LRESULT Edit::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  bool handled = false;
  // Edit messages are tried first, then font messages, then window messages, then painting or the
  // default.
  const LRESULT answer = HandleEditMessage(msg, wParam, lParam, &handled);
  if (handled) return answer;
  LRESULT result = 0;
  if (HandleFont(msg, wParam, lParam, &result)) {
    // A new font changes line height and widths, so lines are rebuilt, and a focused control gets
    // a caret of the new height.
    Relayout();
    if (msg == WM_SETFONT && Focused()) {
      CreateCaret(Hwnd(), nullptr, 1, lineHeight_);
      UpdateCaret();
      ShowCaret(Hwnd());
    }
    return result;
  }
  switch (msg) {
    case WM_NCCREATE: {
      // Default creation runs first so the window text given at creation exists before the buffer
      // copies it.
      const LRESULT created = Default(msg, wParam, lParam);
      if (Style() & ES_PASSWORD) passwordChar_ = u'*';
      buffer_.SetLimit(kDefaultLimit);
      buffer_.SetText(Text());
      Relayout();
      return created;
    }
    case WM_GETDLGCODE:
      // lParam points to the MSG being checked, or is null.
      return DialogCode(reinterpret_cast<const MSG*>(lParam));
    case WM_SETTEXT:
      return SetText(reinterpret_cast<LPCWSTR>(lParam));
    case WM_CHAR:
      Char(static_cast<char16_t>(wParam));
      return 0;
    case WM_KEYDOWN:
      KeyDown(wParam);
      return 0;
    case WM_LBUTTONDOWN:
      ButtonDown(lParam, wParam);
      return 0;
    case WM_LBUTTONDBLCLK:
      // A double click first places the caret as a plain click would, then widens the selection to
      // the word.
      ButtonDown(lParam, 0);
      SelectWordAt(lParam);
      return 0;
    case WM_MOUSEMOVE:
      MouseMove(lParam);
      return 0;
    case WM_LBUTTONUP:
      // The capture is released only if this control still holds it; losing it some other way ends
      // selecting through WM_CAPTURECHANGED.
      if (selecting_ && GetCapture() == Hwnd()) ReleaseCapture();
      selecting_ = false;
      return 0;
    case WM_CAPTURECHANGED:
      selecting_ = false;
      return 0;
    case WM_SETFOCUS:
      // The caret exists only while the control has focus; it is one pixel wide and one line high.
      CreateCaret(Hwnd(), nullptr, 1, lineHeight_);
      UpdateCaret();
      ShowCaret(Hwnd());
      InvalidateRect(Hwnd(), nullptr, TRUE);
      Notify(EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      DestroyCaret();
      InvalidateRect(Hwnd(), nullptr, TRUE);
      Notify(EN_KILLFOCUS);
      return 0;
    case WM_SIZE:
    case WM_STYLECHANGED:
      // Size and style changes can change wrapping and the format rectangle, so lines are rebuilt
      // first and then the caret is scrolled into view.
      Relayout();
      ScrollToCaret();
      InvalidateRect(Hwnd(), nullptr, TRUE);
      return 0;
    case WM_ENABLE:
      InvalidateRect(Hwnd(), nullptr, TRUE);
      return 0;
    case WM_VSCROLL:
      VerticalScroll(wParam);
      return 0;
    default:
      return HandlePaintOrDefault(msg, wParam, lParam);
  }
}

}  // namespace user
