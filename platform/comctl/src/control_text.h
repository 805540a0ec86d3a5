// Text helpers the controls share: copying into callers' buffers, measuring with a font,
// and the font a control uses when none was set.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace comctl {

// machine::CopyText for a caller's item buffer, which may also be LPSTR_TEXTCALLBACKW: then
// nothing is copied.
int CopyText(std::u16string_view text, LPWSTR buffer, int capacity);

// The text of a caller's pointer: empty for null and for LPSTR_TEXTCALLBACKW (never read).
std::u16string TextFrom(LPCWSTR text);
// The same, read in place.
std::u16string_view TextViewOf(LPCWSTR text);

// The font a control draws with: `font`, or the GUI font when it is null.
HFONT ControlFont(HFONT font);

// A memory DC with a font selected, for measuring many texts in the same font.
class TextMeasure {
 public:
  explicit TextMeasure(HFONT font);
  ~TextMeasure();
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  // Width and height of `text` (one line); an empty text has the font's height.
  SIZE Of(std::u16string_view text) const;

 private:
  HDC dc_;
  HGDIOBJ oldFont_;
};

// Width and height of `text` in `font` (one line).
SIZE MeasureText(HFONT font, const std::u16string& text);

// The height of a line of text in `font`.
int LineHeight(HFONT font);

// Fills `rect` with `color`.
void FillSolid(HDC dc, const RECT& rect, COLORREF color);

// Draws `text` in `rect` with `format` and the colour `color` on a transparent
// background, putting the DC's text colour and mode back afterwards.
void DrawLabel(HDC dc, std::u16string_view text, RECT rect, UINT format, COLORREF color);

}  // namespace comctl
