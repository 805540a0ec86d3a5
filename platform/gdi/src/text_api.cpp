// Fonts, measuring and TextOutW / ExtTextOutW.
#include <unicode/utf.h>
#include <wingdi.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "color.h"
#include "lock.h"
#include "paint.h"
#include "text_render.h"

using namespace gdi;

namespace {

// Pen positions of the code points of `text`; `dx` (one entry per UTF-16 unit) replaces
// the font's advances when given. `unitExtents`, when given, receives the width up to the
// end of each UTF-16 unit (both halves of a surrogate pair end at the pair's end). Returns
// the run's width.
int Place(FontInstance& font, LPCWSTR text, size_t count, const INT* dx, int extra,
          std::vector<PlacedGlyph>* out, int* unitExtents = nullptr) {
  // Example: "AB" with advances 7 and 8 and extra 2 places A at 0 and B at 9, and returns 19. Code
  // points below 0x20 get no extra.
  int x = 0;
  const std::u16string_view codeUnits(text, count);
  for (size_t i = 0; i < count;) {
    size_t next = i;
    // Moves `next` past one unit, or past two for a surrogate pair.
    const char32_t c = unicode::NextCodePoint(codeUnits, next);
    const size_t units = next - i;
    if (out) out->push_back({c, x});
    if (dx) {
      // A pair adds both of its dx entries.
      for (size_t u = 0; u < units; ++u) x += dx[i + u];
    } else {
      x += font.Advance(c) + (c < 0x20 ? 0 : extra);
    }
    if (unitExtents) {
      for (size_t u = 0; u < units; ++u) unitExtents[i + u] = x;
    }
    i = next;
  }
  return x;
}

// Draws a run for TextOutW and ExtTextOutW: aligned by the DC's text alignment, with the
// background box filled when the DC is OPAQUE or ETO_OPAQUE comes with a `rect`.
BOOL DrawRun(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, size_t count,
             const INT* dx) {
  std::optional<Canvas> canvas = MakeCanvas(hdc);
  // A null text pointer is accepted only with a zero count.
  if (!canvas || (text == nullptr && count > 0)) return FALSE;
  DcState& state = canvas->dc->state;
  FontInstance* font = SelectedFont(*canvas->dc);
  if (font == nullptr) return FALSE;
  std::vector<PlacedGlyph> glyphs;
  int width = Place(*font, text, count, dx, state.charExtra, &glyphs);
  const FontMetrics& m = font->Metrics();
  // With TA_UPDATECP, the current position replaces x and y and is moved after the run; only its x
  // changes.
  if (state.textAlign & TA_UPDATECP) {
    x = state.position.x;
    y = state.position.y;
  }
  UINT horizontal = state.textAlign & (TA_CENTER | TA_RIGHT);
  // Example: width 40 at x = 100 gives left 80 for TA_CENTER and left 60 for TA_RIGHT.
  int left = horizontal == TA_CENTER ? x - width / 2 : horizontal == TA_RIGHT ? x - width : x;
  UINT vertical = state.textAlign & TA_BASELINE;
  // Masking with TA_BASELINE gives TA_TOP, TA_BOTTOM or TA_BASELINE; TA_TOP puts the cell top at
  // y.
  int top = vertical == TA_BASELINE ? y - m.ascent : vertical == TA_BOTTOM ? y - m.Height() : y;
  if (state.textAlign & TA_UPDATECP)
    state.position.x = horizontal == TA_RIGHT ? left : left + width;

  // Storage handed to Narrowed, declared here so it lasts as long as `clipped`.
  Region narrowedClip;
  const Canvas clipped =
      (rect && (options & ETO_CLIPPED))
          ? canvas->Narrowed(canvas->ToTarget(NormalizedRect(*rect)), narrowedClip)
          : *canvas;
  BrushPaint paper = BrushPaint::Solid(ToXrgb(state.bkColor));
  // 0xF0 copies the pattern, so the box becomes the background colour. The rectangle is filled
  // first, then the background box, then the glyphs on top.
  if (rect && (options & ETO_OPAQUE))
    FillTargetRect(clipped, canvas->ToTarget(NormalizedRect(*rect)), paper, 0xF0);
  POINT origin = canvas->ToTarget(left, top);
  if (state.bkMode == OPAQUE)
    FillTargetRect(clipped, {origin.x, origin.y, origin.x + width, origin.y + m.Height()}, paper,
                   0xF0);
  DrawGlyphs(clipped, *font, SelectedLogFont(*canvas->dc), glyphs, origin.x, origin.y, width,
             ToXrgb(state.textColor));
  return TRUE;
}

}  // namespace

// Nonzero flags become 1, and the face name is cut to LF_FACESIZE − 1 units.
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charset, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCWSTR face) {
  LOGFONTW font{};
  font.lfHeight = height;
  font.lfWidth = width;
  font.lfEscapement = escapement;
  font.lfOrientation = orientation;
  font.lfWeight = weight;
  font.lfItalic = static_cast<BYTE>(italic != 0);
  font.lfUnderline = static_cast<BYTE>(underline != 0);
  font.lfStrikeOut = static_cast<BYTE>(strikeOut != 0);
  font.lfCharSet = static_cast<BYTE>(charset);
  font.lfOutPrecision = static_cast<BYTE>(outPrecision);
  font.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  font.lfQuality = static_cast<BYTE>(quality);
  font.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  if (face)
    std::u16string_view(face).substr(0, LF_FACESIZE - 1).copy(font.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

HFONT CreateFontIndirectW(const LOGFONTW* font) {
  GdiLock lock;
  if (font == nullptr) return nullptr;
  auto object = std::make_unique<FontObject>(*font);
  // The caller's face may lack a terminator; the last unit is forced to zero.
  object->font.lfFaceName[LF_FACESIZE - 1] = 0;
  return static_cast<HFONT>(ObjectTable::Instance().Add(std::move(object)));
}

int GetTextFaceW(HDC hdc, int count, LPWSTR face) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr) return 0;
  std::u16string_view name(SelectedLogFont(*dc).lfFaceName);
  // With a null buffer, the name length plus the terminator is returned; otherwise the copied
  // length without it.
  if (face == nullptr) return static_cast<int>(name.size()) + 1;
  if (count <= 0) return 0;
  size_t n = std::min(name.size(), static_cast<size_t>(count - 1));
  name.copy(face, n);
  face[n] = 0;
  return static_cast<int>(n);
}

BOOL GetTextMetricsW(HDC hdc, LPTEXTMETRICW tm) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr || tm == nullptr) return FALSE;
  FontInstance* font = SelectedFont(*dc);
  if (font == nullptr) return FALSE;
  const LOGFONTW& log = SelectedLogFont(*dc);
  const FontMetrics& m = font->Metrics();
  *tm = TEXTMETRICW{};
  tm->tmHeight = m.Height();
  tm->tmAscent = m.ascent;
  tm->tmDescent = m.descent;
  tm->tmInternalLeading = m.internalLeading;
  tm->tmExternalLeading = m.externalLeading;
  tm->tmAveCharWidth = m.averageWidth;
  tm->tmMaxCharWidth = m.maxWidth;
  // A weight of 0 is reported as FW_NORMAL.
  tm->tmWeight = log.lfWeight == 0 ? FW_NORMAL : log.lfWeight;
  tm->tmDigitizedAspectX = 96;
  tm->tmDigitizedAspectY = 96;
  tm->tmFirstChar = 0x20;
  tm->tmLastChar = 0xFFFC;
  tm->tmDefaultChar = 0x25A1;
  tm->tmBreakChar = 0x20;
  tm->tmItalic = log.lfItalic;
  tm->tmUnderlined = log.lfUnderline;
  tm->tmStruckOut = log.lfStrikeOut;
  // TMPF_FIXED_PITCH set means a variable-pitch font, as Windows defines it.
  tm->tmPitchAndFamily = TMPF_FIXED_PITCH | TMPF_VECTOR | TMPF_TRUETYPE | FF_SWISS;
  // DEFAULT_CHARSET is reported as GB2312_CHARSET; any other charset is reported as given.
  tm->tmCharSet = log.lfCharSet == DEFAULT_CHARSET ? GB2312_CHARSET : log.lfCharSet;
  return TRUE;
}

BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, LPSIZE size) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr || size == nullptr || count < 0 || (text == nullptr && count > 0)) return FALSE;
  FontInstance* font = SelectedFont(*dc);
  if (font == nullptr) return FALSE;
  size->cx = Place(*font, text, static_cast<size_t>(count), nullptr, dc->state.charExtra, nullptr);
  size->cy = font->Metrics().Height();
  return TRUE;
}

BOOL GetTextExtentExPointW(HDC hdc, LPCWSTR text, int count, int maxExtent, LPINT fit,
                           LPINT extents, LPSIZE size) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr || size == nullptr || count < 0 || (text == nullptr && count > 0)) return FALSE;
  FontInstance* font = SelectedFont(*dc);
  if (font == nullptr) return FALSE;
  std::vector<int> ends(static_cast<size_t>(count));
  size->cx = Place(*font, text, ends.size(), nullptr, dc->state.charExtra, nullptr, ends.data());
  int fitted = 0;
  while (fitted < count && ends[fitted] <= maxExtent) ++fitted;
  if (fit) *fit = fitted;
  if (extents) std::copy(ends.begin(), ends.end(), extents);
  size->cy = font->Metrics().Height();
  return TRUE;
}

BOOL GetCharWidth32W(HDC hdc, UINT first, UINT last, LPINT widths) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr || widths == nullptr || last < first) return FALSE;
  FontInstance* font = SelectedFont(*dc);
  if (font == nullptr) return FALSE;
  // Advances exclude charExtra; `widths` needs last − first + 1 entries.
  for (UINT c = first; c <= last; ++c) widths[c - first] = font->Advance(c);
  return TRUE;
}

BOOL TextOutW(HDC hdc, int x, int y, LPCWSTR text, int count) {
  GdiLock lock;
  if (count < 0) return FALSE;
  // No rectangle is passed, so only the DC's background mode decides whether a background box is
  // filled.
  return DrawRun(hdc, x, y, 0, nullptr, text, static_cast<size_t>(count), nullptr);
}

BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                 const INT* dx) {
  GdiLock lock;
  // Null text counts as zero characters, so a call with only ETO_OPAQUE still fills its rectangle.
  return DrawRun(hdc, x, y, options, rect, text, text ? count : 0, dx);
}
