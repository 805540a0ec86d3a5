// DrawTextW and DrawStateW: formatted text in a rectangle.
#include <wingdi.h>

#include <algorithm>
#include <string_view>

#include "color.h"
#include "lock.h"
#include "paint.h"
#include "sys_colors.h"
#include "text_layout.h"
#include "text_render.h"

using namespace gdi;

namespace {

// Tab stops fall every 8 average character widths of the selected font.
constexpr int kTabStopChars = 8;
constexpr int kColor3dShadow = 16;     // COLOR_BTNSHADOW
constexpr int kColor3dHighlight = 20;  // COLOR_BTNHIGHLIGHT

// The glyph positions are offsets from at.x, summed from each character's advance, so the line is
// drawn with its top-left corner at the target point `at`.
void DrawLine(const Canvas& canvas, FontInstance& font, const LOGFONTW& log, const TextLine& line,
              POINT at, UINT format, uint32_t color) {
  std::vector<PlacedGlyph> glyphs;
  int x = 0;
  // DT_PREFIXONLY draws the mnemonic underlines without the glyphs.
  bool text = (format & DT_PREFIXONLY) == 0;
  // Mnemonic underlines are drawn unless DT_HIDEPREFIX or DT_NOPREFIX is set.
  bool marks = (format & (DT_HIDEPREFIX | DT_NOPREFIX)) == 0;
  int baseline = at.y + font.Metrics().ascent;
  for (const LaidChar& c : line.chars) {
    if (text) glyphs.push_back({c.c, x});
    if (marks && c.mnemonic)
      DrawBar(canvas, at.x + x, at.x + x + c.advance, baseline + 1, 1, color);
    x += c.advance;
  }
  if (text) DrawGlyphs(canvas, font, log, glyphs, at.x, at.y, line.width, color);
}

}  // namespace

// Lays the text out into lines, then either measures it (DT_CALCRECT) or draws each line aligned
// in the rectangle. The return value is the height of the text.
int DrawTextW(HDC hdc, LPCWSTR text, int count, LPRECT rect, UINT format) {
  GdiLock lock;
  std::optional<Canvas> canvas = MakeCanvas(hdc);
  if (!canvas || rect == nullptr || text == nullptr) return 0;
  // A negative count means the text ends at its null character; a count of zero draws nothing and
  // returns 0.
  size_t length = count < 0 ? std::u16string_view(text).size() : static_cast<size_t>(count);
  if (length == 0) return 0;
  FontInstance* font = SelectedFont(*canvas->dc);
  if (font == nullptr) return 0;
  const FontMetrics& m = font->Metrics();
  const DcState& state = canvas->dc->state;

  // Lines wrap at the rectangle's width; the character extra comes from the DC.
  LayoutParams params{format, rect->right - rect->left, kTabStopChars * m.averageWidth,
                      state.charExtra};
  std::vector<TextLine> lines = LayOutText(DecodeUtf16(text, length), params,
                                           [font](char32_t c) { return font->Advance(c); });
  int lineHeight = m.Height() + ((format & DT_EXTERNALLEADING) ? m.externalLeading : 0);
  int total = static_cast<int>(lines.size()) * lineHeight;

  // DT_CALCRECT keeps the left and top edges, resizes the rectangle to the widest line and the
  // total height, and draws nothing. For example, 3 lines of height 16 set bottom to top + 48 and
  // return 48.
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    rect->right = rect->left + widest;
    rect->bottom = rect->top + total;
    return total;
  }

  int top = rect->top;
  // DT_VCENTER and DT_BOTTOM count only with DT_SINGLELINE. DT_BOTTOM is checked second, so it
  // wins when both are set. For example, with top 0, bottom 100 and line height 16, centering puts
  // the line at 42.
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) top = (rect->top + rect->bottom - lineHeight) / 2;
    if (format & DT_BOTTOM) top = rect->bottom - lineHeight;
  }
  // Stays in scope for the whole loop, since Narrowed is given it when it builds the clipped
  // canvas.
  Region narrowedClip;
  // Unless DT_NOCLIP is set, drawing is clipped to the normalized rectangle in target coordinates.
  const Canvas clipped =
      (format & DT_NOCLIP) == 0
          ? canvas->Narrowed(canvas->ToTarget(NormalizedRect(*rect)), narrowedClip)
          : *canvas;
  uint32_t color = ToXrgb(state.textColor);
  for (size_t i = 0; i < lines.size(); ++i) {
    const TextLine& line = lines[i];
    int left = rect->left;
    if (format & DT_CENTER)
      left = (rect->left + rect->right - line.width) / 2;
    else if (format & DT_RIGHT)
      left = rect->right - line.width;
    POINT at = canvas->ToTarget(left, top + static_cast<int>(i) * lineHeight);
    // In OPAQUE mode, each line's cell is filled with the background colour (pattern copy) before
    // its glyphs are drawn.
    if (state.bkMode == OPAQUE)
      FillTargetRect(clipped, {at.x, at.y, at.x + line.width, at.y + lineHeight},
                     BrushPaint::Solid(ToXrgb(state.bkColor)), 0xF0);
    DrawLine(clipped, *font, SelectedLogFont(*canvas->dc), line, at, format, color);
  }
  // A single line placed by centering or at the bottom reports the distance from the rectangle's
  // top to the line's bottom. In the example above, that is 42 + 16 = 58.
  if ((format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)))
    return top + lineHeight - rect->top;
  return total;
}

BOOL DrawStateW(HDC hdc, HBRUSH brush, DRAWSTATEPROC output, LPARAM data, WPARAM length, int x,
                int y, int cx, int cy, UINT flags) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  // The low 4 bits of flags give the type.
  UINT type = flags & 0x000F;
  if (type == DST_COMPLEX) {
    if (output == nullptr) return FALSE;
    // The callback draws with (0, 0) at (x, y), clipped to the cx x cy box.
    int saved = SaveDC(hdc);
    OffsetViewportOrgEx(hdc, x, y, nullptr);
    IntersectClipRect(hdc, 0, 0, cx, cy);
    BOOL ok = output(hdc, data, length, cx, cy);
    RestoreDC(hdc, saved);
    return ok;
  }
  if (type == DST_BITMAP) {
    auto bitmap = reinterpret_cast<HBITMAP>(data);
    BITMAP bm{};
    if (GetObjectW(bitmap, sizeof bm, &bm) == 0) return FALSE;
    HDC memory = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    // A zero cx or cy takes the bitmap's own width or height.
    BOOL ok = BitBlt(hdc, x, y, cx ? cx : bm.bmWidth, cy ? cy : bm.bmHeight, memory, 0, 0, SRCCOPY);
    // The old object is selected back before DeleteDC, so the bitmap is not left in the deleted
    // DC.
    SelectObject(memory, old);
    DeleteDC(memory);
    return ok;
  }
  if (type != DST_TEXT && type != DST_PREFIXTEXT) return FALSE;  // icons belong to the desktop

  auto text = reinterpret_cast<LPCWSTR>(data);
  if (text == nullptr) return FALSE;
  // A length of zero means the text ends at its null character.
  int count = length == 0 ? -1 : static_cast<int>(length);
  // DST_TEXT shows & as written, while DST_PREFIXTEXT underlines mnemonics.
  UINT format = DT_SINGLELINE | DT_LEFT | DT_TOP | (type == DST_TEXT ? DT_NOPREFIX : 0);
  if (flags & DSS_HIDEPREFIX) format |= DT_HIDEPREFIX;
  if (flags & DSS_PREFIXONLY) format |= DT_PREFIXONLY;
  RECT box{x, y, x + cx, y + cy};
  // Measures against an empty rectangle at the origin, so measured.right and measured.bottom are
  // the text's width and height.
  if (cx == 0 || cy == 0) {
    RECT measured{0, 0, 0, 0};
    DrawTextW(hdc, text, count, &measured, format | DT_CALCRECT);
    box.right = x + (cx ? cx : measured.right);
    box.bottom = y + (cy ? cy : measured.bottom);
  }

  // The DC's text colour and background mode are changed directly and restored after drawing.
  // Transparent mode means only the glyphs are drawn.
  DcState& state = dc->state;
  COLORREF oldColor = state.textColor;
  int oldMode = state.bkMode;
  state.bkMode = TRANSPARENT;
  if (flags & DSS_DISABLED) {
    // The embossed look: a highlight copy one pixel down and right, the shadow on top.
    RECT shifted{box.left + 1, box.top + 1, box.right + 1, box.bottom + 1};
    // The highlight copy is drawn first, so the shadow copy covers it wherever they overlap.
    state.textColor = SysColor(kColor3dHighlight);
    DrawTextW(hdc, text, count, &shifted, format);
    state.textColor = SysColor(kColor3dShadow);
    DrawTextW(hdc, text, count, &box, format);
  } else {
    // DSS_MONO uses the brush's colour only when the brush is solid; otherwise the current text
    // colour stays.
    if (flags & DSS_MONO) {
      if (std::optional<BrushPaint> paint = BrushPaint::Of(*dc, brush); paint && paint->IsSolid())
        state.textColor = ToColorref(paint->SolidColor());
    }
    DrawTextW(hdc, text, count, &box, format);
  }
  state.textColor = oldColor;
  state.bkMode = oldMode;
  return TRUE;
}
