// What every standard control shares: its window, its font, its text and style, the
// colours its parent chooses and the notifications it sends to that parent.
#pragma once

#include <wingdi.h>
#include <winuser.h>

#include <string>

namespace user {

class Control {
 public:
  explicit Control(HWND hwnd) : hwnd_(hwnd) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Answers one message; what the control leaves alone goes to DefWindowProcW.
  virtual LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) = 0;

 protected:
  HWND Hwnd() const { return hwnd_; }
  DWORD Style() const { return static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE)); }
  std::u16string Text() const;
  RECT ClientRect() const;
  bool Enabled() const { return IsWindowEnabled(hwnd_) != FALSE; }
  bool Focused() const { return GetFocus() == hwnd_; }
  HFONT Font() const { return font_; }
  LRESULT Default(UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd_, msg, wParam, lParam);
  }
  // What a control that paints its whole client answers alike: WM_PAINT and WM_PRINTCLIENT
  // through Paint, WM_ERASEBKGND as done; anything else goes to DefWindowProcW.
  LRESULT HandlePaintOrDefault(UINT msg, WPARAM wParam, LPARAM lParam);

  // WM_SETFONT and WM_GETFONT; true when `msg` was one of them.
  bool HandleFont(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // WM_COMMAND with `code` to the parent.
  void Notify(WORD code) const;
  // Sends WM_CTLCOLOR* to the parent, which sets the DC's colours; the brush it answers,
  // or the default colours' brush when it answers none.
  HBRUSH ParentBrush(UINT ctlColorMessage, HDC dc) const;
  // Paints through BeginPaint (WM_PAINT) or into the DC of WM_PRINTCLIENT.
  void PaintMessage(WPARAM wParam);
  virtual void Paint(HDC dc) = 0;

 private:
  HWND hwnd_;
  HFONT font_ = nullptr;
};

// The DC keeps a font selected for the lifetime of the object (null: the DC's own font).
class SelectedFont {
 public:
  SelectedFont(HDC dc, HFONT font)
      : dc_(dc), old_(font != nullptr ? SelectObject(dc, font) : nullptr) {}
  ~SelectedFont() {
    if (old_ != nullptr) SelectObject(dc_, old_);
  }
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// A DC for measuring text in `font` while no window DC is at hand.
class MeasuringDC {
 public:
  explicit MeasuringDC(HFONT font) : dc_(CreateCompatibleDC(nullptr)), font_(dc_, font) {}
  ~MeasuringDC() { DeleteDC(dc_); }
  MeasuringDC(const MeasuringDC&) = delete;
  MeasuringDC& operator=(const MeasuringDC&) = delete;
  HDC Hdc() const { return dc_; }

 private:
  HDC dc_;
  SelectedFont font_;
};

// Width in pixels of `text` in the DC's font.
int TextWidth(HDC dc, std::u16string_view text);
// Height of a line of the DC's font.
int LineHeight(HDC dc);
// A dotted rectangle that shows the keyboard focus.
void PaintFocusRect(HDC dc, const RECT& r);
// Two-tone edges: `topLeft` along the top and left, `bottomRight` along the others.
void PaintEdge(HDC dc, const RECT& r, int topLeft, int bottomRight);

}  // namespace user
