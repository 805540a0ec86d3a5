// What the user does to an edit control: keys, characters, the mouse and the clipboard.
#include <winbase.h>

#include <algorithm>

#include "edit.h"

namespace user {
namespace {

bool KeyHeld(int key) {
  // GetKeyState sets the high bit while the key is down.
  return (GetKeyState(key) & 0x8000) != 0;
}

POINT PointOf(LPARAM lParam) {
  return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// Text as a single line takes it: up to its first line break.
std::u16string_view FirstLine(std::u16string_view text) {
  // A single-line edit keeps only the first line of typed or pasted text.
  const size_t end = text.find_first_of(u"\r\n");
  return end == std::u16string_view::npos ? text : text.substr(0, end);
}

// Lone "\r" and "\n" become "\r\n", the line break of a multi-line edit.
std::u16string NormalBreaks(std::u16string_view text) {
  std::u16string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      out += u"\r\n";
      // A "\r\n" pair counts as one break, so "a\rb\r\nc\n" becomes "a\r\nb\r\nc\r\n".
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

void Edit::MoveCaret(size_t pos, bool extend) {
  // Without extend the anchor moves with the caret, which collapses the selection.
  buffer_.Select(extend ? buffer_.Anchor() : pos, pos);
  ScrollToCaret();
  UpdateCaret();
  InvalidateRect(Hwnd(), nullptr, TRUE);
}

void Edit::UserReplace(std::u16string_view insert) {
  if (ReadOnly()) {
    MessageBeep(0);
    return;
  }
  const std::u16string text =
      Multiline() ? NormalBreaks(insert) : std::u16string(FirstLine(insert));
  // The change is tried on a copy, so a refused edit leaves the text, the selection and the undo
  // step as they were.
  EditBuffer trial = buffer_;
  const EditBuffer::Change change = trial.ReplaceSelection(text);
  // A change that would not fit the control beeps and reports EN_MAXTEXT without editing.
  if (change.changed && !Fits(trial.Text())) {
    MessageBeep(0);
    Notify(EN_MAXTEXT);
    return;
  }
  // A change cut short by the limit still goes in, but the parent hears EN_MAXTEXT.
  if (change.truncated) Notify(EN_MAXTEXT);
  if (!change.changed) return;
  buffer_ = trial;
  modified_ = true;
  desiredX_ = -1;
  TextChanged(true);
}

void Edit::DeleteAtCaret(bool forward) {
  if (!buffer_.HasSelection()) {
    const std::u16string& text = buffer_.Text();
    size_t pos = buffer_.Caret();
    if (forward) {
      if (pos >= text.size()) return;
      // Delete and Backspace remove a "\r\n" pair as one unit, so no half break is left behind.
      const bool pair = text.compare(pos, 2, u"\r\n") == 0;
      buffer_.Select(pos, pos + (pair ? 2 : 1));
    } else {
      if (pos == 0) return;
      const bool pair = pos >= 2 && text.compare(pos - 2, 2, u"\r\n") == 0;
      // Selecting backwards and replacing with nothing routes the deletion through UserReplace, so
      // read-only and fit checks apply.
      buffer_.Select(pos, pos - (pair ? 2 : 1));
    }
  }
  UserReplace(u"");
}

void Edit::Copy() const {
  // A password never leaves its field.
  if (!buffer_.HasSelection() || passwordChar_ != 0) return;
  const std::u16string_view selected = buffer_.Selected();
  // Room for the selection plus a terminating zero.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (selected.size() + 1) * sizeof(char16_t));
  if (memory == nullptr) return;
  auto* data = static_cast<char16_t*>(GlobalLock(memory));
  std::copy(selected.begin(), selected.end(), data);
  data[selected.size()] = 0;
  GlobalUnlock(memory);
  if (OpenClipboard(Hwnd())) {
    EmptyClipboard();
    // After SetClipboardData succeeds, the clipboard owns the memory, so it is not freed here.
    if (SetClipboardData(CF_UNICODETEXT, memory) != nullptr) memory = nullptr;
    CloseClipboard();
  }
  if (memory != nullptr) GlobalFree(memory);
}

void Edit::Paste() {
  if (!OpenClipboard(Hwnd())) return;
  std::u16string text;
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (const auto* p = data != nullptr ? static_cast<const char16_t*>(GlobalLock(data)) : nullptr) {
    // Copies up to the first zero; the handle is unlocked but stays the clipboard's.
    text = p;
    GlobalUnlock(data);
  }
  CloseClipboard();
  // An empty clipboard changes nothing; other text passes the same checks as typing.
  if (!text.empty()) UserReplace(text);
}

void Edit::Cut() {
  if (ReadOnly() || !buffer_.HasSelection()) return;
  // Copy does nothing in a password field, but the selection is still removed.
  Copy();
  UserReplace(u"");
}

void Edit::Undo() {
  // An undone change still marks the text as modified.
  if (ReadOnly() || !buffer_.Undo()) return;
  modified_ = true;
  TextChanged(true);
}

void Edit::ArrowKey(WPARAM key, bool shift, bool control) {
  const std::u16string& text = buffer_.Text();
  const size_t caret = buffer_.Caret();
  const size_t line = LineOfPosition(lines_, caret);
  size_t pos = caret;
  const bool vertical =
      Multiline() && (key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT);
  if (vertical) {
    // desiredX_ keeps the horizontal position across repeated Up and Down, so passing a short line
    // does not lose the column.
    if (desiredX_ < 0) desiredX_ = PositionPoint(caret).x;
    int step = (key == VK_UP || key == VK_PRIOR) ? -1 : 1;
    // Page Up and Page Down move by the visible line count; the target line is clamped to the
    // first and last.
    if (key == VK_PRIOR || key == VK_NEXT) step *= VisibleLines();
    const int target =
        std::clamp(static_cast<int>(line) + step, 0, static_cast<int>(lines_.size()) - 1);
    const POINT at = PositionPoint(lines_[static_cast<size_t>(target)].start);
    // The caret lands on the character nearest desiredX_ in the target line's row.
    pos = PositionFromPoint(POINT{desiredX_, at.y});
    MoveCaret(pos, shift);
    return;
  }
  desiredX_ = -1;
  const bool back = key == VK_LEFT || key == VK_UP;
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      // Without Shift or Control, an arrow collapses an existing selection to its start or end
      // instead of moving.
      if (!shift && buffer_.HasSelection() && !control) {
        pos = back ? buffer_.SelectionStart() : buffer_.SelectionEnd();
      } else if (control) {
        pos = back ? buffer_.WordLeft(caret) : buffer_.WordRight(caret);
      } else if (back && pos > 0) {
        // A "\r\n" pair counts as one step in either direction.
        pos -= (pos >= 2 && text.compare(pos - 2, 2, u"\r\n") == 0) ? 2 : 1;
      } else if (!back && pos < text.size()) {
        pos += text.compare(pos, 2, u"\r\n") == 0 ? 2 : 1;
      }
      break;
    case VK_HOME:
      // Home and End go to the caret line's ends, or with Control to the text's ends.
      pos = control ? 0 : lines_[line].start;
      break;
    case VK_END:
      pos = control ? text.size() : lines_[line].end;
      break;
    default:
      return;
  }
  MoveCaret(pos, shift);
}

void Edit::KeyDown(WPARAM key) {
  const bool shift = KeyHeld(VK_SHIFT);
  const bool control = KeyHeld(VK_CONTROL);
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
      ArrowKey(key, shift, control);
      break;
    case VK_DELETE:
      if (shift) {
        Cut();
      } else {
        DeleteAtCaret(true);
      }
      break;
    case VK_INSERT:
      if (control) Copy();
      if (shift) Paste();
      break;
    case VK_TAB:
      // A multi-line edit takes every key; in a dialog it still passes Tab on.
      if (Multiline() && InDialogKeys())
        SendMessageW(GetParent(Hwnd()), WM_NEXTDLGCTL, shift ? 1 : 0, 0);
      break;
    case VK_RETURN:
      if (Multiline() && InDialogKeys() && !(Style() & ES_WANTRETURN)) {
        const HWND dialog = GetParent(Hwnd());
        const LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
        // The dialog's default button, or IDOK when there is none, gets a BN_CLICKED as if it were
        // pressed.
        const int id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
      }
      break;
    default:
      break;
  }
}

void Edit::Char(char16_t c) {
  switch (c) {
    case 0x01:
      buffer_.Select(0, buffer_.Length());
      MoveCaret(buffer_.Length(), true);
      return;  // Ctrl+A
    case 0x03:
      Copy();
      return;  // Ctrl+C
    case 0x16:
      Paste();
      return;  // Ctrl+V
    case 0x18:
      Cut();
      return;  // Ctrl+X
    case 0x1A:
      Undo();
      return;  // Ctrl+Z
    case u'\b':
      DeleteAtCaret(false);
      return;
    case u'\r':
      // In a dialog, Enter inserts a break only with ES_WANTRETURN; otherwise KeyDown has already
      // pressed the default button.
      if (Multiline() && (!InDialogKeys() || (Style() & ES_WANTRETURN))) UserReplace(u"\r\n");
      return;
    case u'\t':
      // Tab is inserted only outside a dialog.
      if (Multiline() && !InDialogKeys()) UserReplace(u"\t");
      return;
    default:
      break;
  }
  // Other control characters are dropped.
  if (c < u' ') return;
  // ES_NUMBER accepts only ASCII digits and beeps at anything else.
  if ((Style() & ES_NUMBER) && (c < u'0' || c > u'9')) {
    MessageBeep(0);
    return;
  }
  if ((Style() & ES_UPPERCASE) && c >= u'a' && c <= u'z')
    c = static_cast<char16_t>(c - u'a' + u'A');
  if ((Style() & ES_LOWERCASE) && c >= u'A' && c <= u'Z')
    c = static_cast<char16_t>(c - u'A' + u'a');
  UserReplace(std::u16string_view(&c, 1));
}

void Edit::ButtonDown(LPARAM point, WPARAM keys) {
  if (!Focused()) SetFocus(Hwnd());
  // SetFocus runs focus handlers that may destroy the window; capture is taken only if the window
  // still exists.
  if (!IsWindow(Hwnd())) return;
  SetCapture(Hwnd());
  selecting_ = true;
  desiredX_ = -1;
  // A Shift-click extends the selection from the existing anchor.
  MoveCaret(PositionFromPoint(PointOf(point)), (keys & MK_SHIFT) != 0);
}

void Edit::MouseMove(LPARAM point) {
  // Only a drag that began with a button press in this control moves the selection.
  if (!selecting_ || GetCapture() != Hwnd()) return;
  MoveCaret(PositionFromPoint(PointOf(point)), true);
}

void Edit::SelectWordAt(LPARAM point) {
  const size_t pos = PositionFromPoint(PointOf(point));
  // Starting one past the click lets WordLeft find the start of the word under the click even at
  // its first character; in "ab cd", a click at 3 gives start 3.
  const size_t start = buffer_.WordLeft(std::min(pos + 1, buffer_.Length()));
  size_t end = pos;
  const std::u16string& text = buffer_.Text();
  // The end scans forward over non-space characters, so the trailing space stays unselected: end
  // is 5 in that example.
  while (end < text.size() && text[end] != u' ' && text[end] != u'\t' && text[end] != u'\r' &&
         text[end] != u'\n') {
    ++end;
  }
  buffer_.Select(start, end);
  MoveCaret(end, true);
}

}  // namespace user
