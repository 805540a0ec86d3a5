// The predefined Edit class: single- and multi-line text fields with a selection, a caret,
// typing, the clipboard, one step of undo, scrolling and the EN_* notifications.
#pragma once

#include <vector>

#include "control.h"
#include "edit_buffer.h"
#include "edit_layout.h"

namespace user {

class Edit : public Control {
 public:
  explicit Edit(HWND hwnd) : Control(hwnd) {}
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

 private:
  // ---- messages (edit.cpp) ----
  LRESULT HandleEditMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool* handled);
  LRESULT DialogCode(const MSG* msg);
  LRESULT GetSelection(WPARAM start, LPARAM end) const;
  void SetSelection(int start, int end);
  LRESULT SetText(LPCWSTR text);
  LRESULT GetLine(WPARAM line, LPARAM buffer) const;
  LRESULT LineLength(WPARAM pos) const;
  LRESULT Margins(WPARAM which, LPARAM margins);
  void SetLimit(WPARAM limit);
  void SetReadOnly(bool readOnly);

  // ---- input (edit_input.cpp) ----
  void KeyDown(WPARAM key);
  void Char(char16_t c);
  void ArrowKey(WPARAM key, bool shift, bool control);
  void ButtonDown(LPARAM point, WPARAM keys);
  void MouseMove(LPARAM point);
  void SelectWordAt(LPARAM point);
  // Typing, pasting, cutting: the change the user makes, refused (with a beep) when the
  // control is read-only or the text would not fit.
  void UserReplace(std::u16string_view insert);
  void DeleteAtCaret(bool forward);
  void Copy() const;
  void Paste();
  void Cut();
  void Undo();
  void MoveCaret(size_t pos, bool extend);
  bool InDialogKeys() const { return dialogMode_; }

  // ---- view (edit_view.cpp) ----
  bool Multiline() const { return (Style() & ES_MULTILINE) != 0; }
  bool Wraps() const { return Multiline() && !(Style() & ES_AUTOHSCROLL); }
  bool ReadOnly() const { return (Style() & ES_READONLY) != 0; }
  std::u16string DisplayText() const;
  MeasureText Measurer() const;
  RECT FormatRect() const;
  int VisibleLines() const;
  // After any change of text, size, font or style: new lines, scroll and caret.
  void Relayout();
  // Whether `text` would stay within the control as the user types into it.
  bool Fits(const std::u16string& text) const;
  int LineOrigin(size_t line) const;
  POINT PositionPoint(size_t pos) const;
  size_t PositionFromPoint(POINT point) const;
  void ScrollToCaret();
  void ScrollLines(int delta);
  void UpdateCaret();
  void UpdateScrollBar();
  void VerticalScroll(WPARAM request);
  // Makes the window's text the buffer's, repaints, and tells the parent (EN_UPDATE and
  // EN_CHANGE) when `notify`.
  void TextChanged(bool notify);
  void Paint(HDC dc) override;
  void PaintLine(HDC dc, size_t line, int y, const std::u16string& shown, bool showSelection);

  EditBuffer buffer_;
  std::vector<EditLine> lines_{EditLine{}};
  int firstLine_ = 0;
  int scrollX_ = 0;
  int lineHeight_ = 16;
  int leftMargin_ = 1;
  int rightMargin_ = 1;
  RECT customRect_{};
  bool hasCustomRect_ = false;
  char16_t passwordChar_ = 0;
  bool modified_ = false;
  bool selecting_ = false;
  bool dialogMode_ = false;
  int desiredX_ = -1;  // where Up and Down keep the caret
};

}  // namespace user
