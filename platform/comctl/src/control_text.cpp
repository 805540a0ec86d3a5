/*
 * Filters out null and LPSTR_TEXTCALLBACKW pointers before any text is read or copied, and uses
 * the stock GUI font when a control has none. It measures text in a memory DC that keeps the
 * chosen font selected for the measurer's lifetime, and paints fills and labels while restoring
 * any DC state it changed.
 */
#include "control_text.h"

#include <machine/copy_text.h>
#include <commctrl.h>

namespace comctl {

int CopyText(std::u16string_view text, LPWSTR buffer, int capacity) {
  if (buffer == LPSTR_TEXTCALLBACKW) return 0;
  return machine::CopyText(text, buffer, capacity);
}

std::u16string TextFrom(LPCWSTR text) {
  return std::u16string(TextViewOf(text));
}

std::u16string_view TextViewOf(LPCWSTR text) {
  if (text == nullptr || text == LPSTR_TEXTCALLBACKW) return {};
  return std::u16string_view(text);
}

HFONT ControlFont(HFONT font) {
  return font != nullptr ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// The font is selected once, here; the destructor selects the old font back before deleting the
// DC.
TextMeasure::TextMeasure(HFONT font)
    : dc_(CreateCompatibleDC(nullptr)), oldFont_(SelectObject(dc_, ControlFont(font))) {}

TextMeasure::~TextMeasure() {
  SelectObject(dc_, oldFont_);
  DeleteDC(dc_);
}

SIZE TextMeasure::Of(std::u16string_view text) const {
  SIZE size{0, 0};
  GetTextExtentPoint32W(dc_, text.data(), static_cast<int>(text.size()), &size);
  // An empty text measures 0 wide, so its height comes from tmHeight instead; LineHeight relies on
  // this by measuring an empty string.
  if (text.empty()) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    size.cy = metrics.tmHeight;
  }
  return size;
}

SIZE MeasureText(HFONT font, const std::u16string& text) {
  return TextMeasure(font).Of(text);
}

int LineHeight(HFONT font) {
  return MeasureText(font, u"").cy;
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void DrawLabel(HDC dc, std::u16string_view text, RECT rect, UINT format, COLORREF color) {
  const COLORREF oldColor = SetTextColor(dc, color);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect, format);
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldColor);
}

}  // namespace comctl
