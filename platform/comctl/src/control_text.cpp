#include "control_text.h"

#include <machine/copy_text.h>
#include <commctrl.h>

namespace comctl {

int CopyText(const std::u16string& text, LPWSTR buffer, int capacity) {
  if (buffer == LPSTR_TEXTCALLBACKW) return 0;
  return machine::CopyText(text, buffer, capacity);
}

std::u16string TextFrom(LPCWSTR text) {
  if (text == nullptr || text == LPSTR_TEXTCALLBACKW) return {};
  return std::u16string(text);
}

HFONT ControlFont(HFONT font) {
  return font != nullptr ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

SIZE MeasureText(HFONT font, const std::u16string& text) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, ControlFont(font));
  SIZE size{0, 0};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  if (text.empty()) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    size.cy = metrics.tmHeight;
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  return size;
}

int LineHeight(HFONT font) {
  return MeasureText(font, u"").cy;
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void DrawLabel(HDC dc, const std::u16string& text, RECT rect, UINT format, COLORREF color) {
  const COLORREF oldColor = SetTextColor(dc, color);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldColor);
}

}  // namespace comctl
