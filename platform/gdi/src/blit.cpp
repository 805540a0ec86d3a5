// BitBlt, StretchBlt, PatBlt, TransparentBlt and AlphaBlend.
#include "blit.h"

#include <wingdi.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "color.h"
#include "lock.h"

using namespace gdi;

namespace gdi {

// Only a monochrome device-dependent bitmap paired with a non-monochrome one needs conversion;
// other pairs keep the default kind that StretchBlt's fast path tests with IsNone. Mono to colour
// takes the destination DC's text and background colours; colour to mono keeps the source DC's
// background colour.
ColorConversion ColorConversion::Between(const BitmapObject& source, const DcObject& sourceDc,
                                         const BitmapObject& dest, const DcObject& destDc) {
  ColorConversion c;
  if (source.IsMonochromeDdb() && !dest.IsMonochromeDdb()) {
    c.kind_ = Kind::MonoToColor;
    c.ink_ = ToXrgb(destDc.state.textColor);
    c.paper_ = ToXrgb(destDc.state.bkColor);
  } else if (!source.IsMonochromeDdb() && dest.IsMonochromeDdb()) {
    c.kind_ = Kind::ColorToMono;
    c.sourceBk_ = ToXrgb(sourceDc.state.bkColor);
  }
  return c;
}

// A DC whose brush gives no paint gets a solid 0 pattern.
BrushPaint PatternOf(const DcObject& dc) {
  std::optional<BrushPaint> paint = BrushPaint::Of(dc, static_cast<HBRUSH>(dc.state.brush));
  return paint ? *paint : BrushPaint::Solid(0);
}

}  // namespace gdi

namespace {

// One side of a stretch, after mirroring is taken out: destination pixel i of `destSize`
// reads source pixels [first, last) of a `srcSize` span starting at `srcStart`.
struct Axis {
  int srcStart = 0;
  int srcSize = 0;
  int destSize = 0;
  bool flip = false;

  void Range(int i, int* first, int* last) const {
    // Example: srcSize 4, destSize 2, i = 1 reads [2, 4), averaging two pixels; srcSize 2,
    // destSize 4, i = 0 gives [0, 0), widened to [0, 1), so every destination pixel reads at least
    // one source pixel.
    int k = flip ? destSize - 1 - i : i;
    *first = srcStart + static_cast<int>(static_cast<int64_t>(k) * srcSize / destSize);
    *last = srcStart + static_cast<int>(static_cast<int64_t>(k + 1) * srcSize / destSize);
    if (*last <= *first) *last = *first + 1;
  }
};

// Takes the sign out of a position and a size: a negative size runs from `pos` leftwards,
// as StretchBlt mirrors. Returns whether the side was mirrored.
bool Normalize(int* pos, int* size) {
  // Example: pos 10, size -4 becomes pos 7, size 4, covering 7 to 10, the same pixels counted
  // leftwards from 10.
  if (*size >= 0) return false;
  *pos = *pos + *size + 1;
  *size = -*size;
  return true;
}

// The readable pixels of a source: straight from its bitmap, or from a copy when source and
// destination are the same pixels (so overlapping copies read what was there before).
class SourcePixels {
 public:
  SourcePixels(const BitmapObject& bitmap, bool copyNeeded, const RECT& wanted) : bitmap_(bitmap) {
    // The area is clipped to the bitmap, so At never reads outside it; the copy is stored row by
    // row, width_ pixels wide, starting at the area's corner.
    area_ = RectIntersection(bitmap.Bounds(), wanted);
    if (!copyNeeded || RectEmpty(area_)) return;
    copied_ = true;
    width_ = area_.right - area_.left;
    copy_.reserve(static_cast<size_t>(width_) * (area_.bottom - area_.top));
    for (int y = area_.top; y < area_.bottom; ++y)
      for (int x = area_.left; x < area_.right; ++x) copy_.push_back(bitmap.Get(x, y));
  }

  bool Inside(int x, int y) const {
    return x >= area_.left && x < area_.right && y >= area_.top && y < area_.bottom;
  }
  uint32_t At(int x, int y) const {
    // Callers check Inside first; the index is relative to the area's top-left corner.
    if (copied_) return copy_[static_cast<size_t>(y - area_.top) * width_ + (x - area_.left)];
    return bitmap_.Get(x, y);
  }

 private:
  const BitmapObject& bitmap_;
  RECT area_{};
  bool copied_ = false;
  int width_ = 0;
  std::vector<uint32_t> copy_;
};

uint32_t Average(uint64_t r, uint64_t g, uint64_t b, uint64_t n) {
  // n is at least 1 here, because SampleRange only averages after its first pixel was found
  // inside.
  return static_cast<uint32_t>(((r / n) << 16) | ((g / n) << 8) | (b / n));
}

// Combines the converted source pixels of one destination pixel by the stretch mode.
std::optional<uint32_t> SampleRange(const SourcePixels& src, const ColorConversion& conv, int mode,
                                    int x0, int x1, int y0, int y1) {
  // If the range's first pixel is unreadable, the whole destination pixel gets no value.
  if (!src.Inside(x0, y0)) return std::nullopt;
  uint32_t first = conv.Apply(src.At(x0, y0));
  // A single-pixel range or COLORONCOLOR takes the first pixel; any other mode walks the range.
  if ((x1 - x0 == 1 && y1 - y0 == 1) || mode == COLORONCOLOR) return first;
  uint32_t acc = first;
  uint64_t r = 0, g = 0, b = 0, n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (!src.Inside(x, y)) continue;
      uint32_t v = conv.Apply(src.At(x, y));
      // BLACKONWHITE ANDs and WHITEONBLACK ORs every readable pixel into the first; HALFTONE
      // averages each channel; other modes return the first pixel.
      if (mode == BLACKONWHITE) acc &= v;
      if (mode == WHITEONBLACK) acc |= v;
      r += (v >> 16) & 0xFF;
      g += (v >> 8) & 0xFF;
      b += v & 0xFF;
      ++n;
    }
  }
  return mode == HALFTONE ? Average(r, g, b, n) : acc;
}

bool FastCopy(const Canvas& dest, const RECT& rect, const BitmapObject& src, POINT srcOrigin) {
  // Only 32-bit to 32-bit copies between different bitmaps qualify; false sends the caller to the
  // general path, which takes a copy of the source when both are the same bitmap.
  if (dest.target->BitsPerPixel() != 32 || src.BitsPerPixel() != 32 || dest.target == &src)
    return false;
  RECT readable = src.Bounds();
  for (const RECT& clip : dest.clip->Rects()) {
    RECT r = RectIntersection(clip, rect);
    if (RectEmpty(r)) continue;
    // Example: rect.left 10, clip left 15 and source origin 0 give from.left 5, so the source
    // shifts with the clipped destination.
    RECT from{r.left - rect.left + srcOrigin.x, r.top - rect.top + srcOrigin.y, 0, 0};
    from.right = from.left + (r.right - r.left);
    from.bottom = from.top + (r.bottom - r.top);
    RECT ok = RectIntersection(from, readable);
    if (RectEmpty(ok)) continue;
    for (int y = ok.top; y < ok.bottom; ++y) {
      int dy = y - from.top + r.top;
      int dx = ok.left - from.left + r.left;
      std::memcpy(dest.target->Row(dy) + dx * 4, src.Row(y) + ok.left * 4,
                  static_cast<size_t>(ok.right - ok.left) * 4);
    }
  }
  return true;
}

}  // namespace

BOOL StretchBlt(HDC hdest, int x, int y, int w, int h, HDC hsrc, int sx, int sy, int sw, int sh,
                DWORD rop) {
  GdiLock lock;
  // The ternary raster op code is the third byte of `rop`.
  uint8_t code = static_cast<uint8_t>((rop >> 16) & 0xFF);
  // Raster ops that read no source go to PatBlt.
  if (!RopUsesSource(code)) return PatBlt(hdest, x, y, w, h, rop);
  std::optional<Canvas> dest = MakeCanvas(hdest);
  std::optional<Canvas> src = MakeCanvas(hsrc);
  if (!dest || !src || w == 0 || h == 0 || sw == 0 || sh == 0) return FALSE;
  // Mirroring is the exclusive-or of the two sides: a negative width on both cancels out.
  bool flipX = Normalize(&x, &w) != Normalize(&sx, &sw);
  bool flipY = Normalize(&y, &h) != Normalize(&sy, &sh);
  POINT d0 = dest->ToTarget(x, y);
  POINT s0 = src->ToTarget(sx, sy);
  RECT rect{d0.x, d0.y, d0.x + w, d0.y + h};
  const BitmapObject& source = *src->target;
  ColorConversion conv = ColorConversion::Between(source, *src->dc, *dest->target, *dest->dc);
  // 0xCC is a plain source copy; only unscaled, unmirrored, unconverted copies try the row-copying
  // path.
  if (code == 0xCC && w == sw && h == sh && !flipX && !flipY && conv.IsNone() &&
      FastCopy(*dest, rect, source, s0))
    return TRUE;
  // When source and destination are the same bitmap, the source area is copied first so
  // overlapping writes don't change what later pixels read.
  SourcePixels pixels(source, &source == dest->target, {s0.x, s0.y, s0.x + sw, s0.y + sh});
  Axis ax{s0.x, sw, w, flipX};
  Axis ay{s0.y, sh, h, flipY};
  int mode = dest->dc->state.stretchMode;
  Compose(*dest, rect, PatternOf(*dest->dc), code, [&](int i, int j) {
    int x0, x1, y0, y1;
    ax.Range(i, &x0, &x1);
    ay.Range(j, &y0, &y1);
    return SampleRange(pixels, conv, mode, x0, x1, y0, y1);
  });
  return TRUE;
}

BOOL BitBlt(HDC hdest, int x, int y, int w, int h, HDC hsrc, int sx, int sy, DWORD rop) {
  GdiLock lock;
  // Negative sizes fail and zero sizes succeed without drawing; anything else is an unscaled
  // StretchBlt.
  if (w <= 0 || h <= 0) return w == 0 || h == 0 ? TRUE : FALSE;
  return StretchBlt(hdest, x, y, w, h, hsrc, sx, sy, w, h, rop);
}

BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
  GdiLock lock;
  std::optional<Canvas> canvas = MakeCanvas(hdc);
  uint8_t code = static_cast<uint8_t>((rop >> 16) & 0xFF);
  // Raster ops that need a source are refused here.
  if (!canvas || RopUsesSource(code)) return FALSE;
  // Example: x 10, w -4 becomes x 6, w 4, covering 6 to 9, unlike StretchBlt's Normalize, which
  // covers 7 to 10.
  if (w < 0) {
    x += w;
    w = -w;
  }
  if (h < 0) {
    y += h;
    h = -h;
  }
  std::optional<BrushPaint> paint =
      BrushPaint::Of(*canvas->dc, static_cast<HBRUSH>(canvas->dc->state.brush));
  // A raster op that needs a pattern succeeds without drawing when the brush gives no paint.
  if (!paint && RopUsesPattern(code)) return TRUE;
  POINT p = canvas->ToTarget(x, y);
  FillTargetRect(*canvas, {p.x, p.y, p.x + w, p.y + h}, paint ? *paint : BrushPaint::Solid(0),
                 code);
  return TRUE;
}

BOOL TransparentBlt(HDC hdest, int x, int y, int w, int h, HDC hsrc, int sx, int sy, int sw, int sh,
                    UINT key) {
  GdiLock lock;
  std::optional<Canvas> dest = MakeCanvas(hdest);
  std::optional<Canvas> src = MakeCanvas(hsrc);
  // No mirroring here: every size must be positive.
  if (!dest || !src || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return FALSE;
  POINT d0 = dest->ToTarget(x, y);
  POINT s0 = src->ToTarget(sx, sy);
  const BitmapObject& source = *src->target;
  SourcePixels pixels(source, &source == dest->target, {s0.x, s0.y, s0.x + sw, s0.y + sh});
  ColorConversion conv = ColorConversion::Between(source, *src->dc, *dest->target, *dest->dc);
  // The key is compared with the first source pixel of each range before colour conversion;
  // matching pixels are left undrawn.
  uint32_t transparent = ToXrgb(key);
  Axis ax{s0.x, sw, w, false};
  Axis ay{s0.y, sh, h, false};
  Compose(*dest, {d0.x, d0.y, d0.x + w, d0.y + h}, BrushPaint::Solid(0), 0xCC,
          [&](int i, int j) -> std::optional<uint32_t> {
            int x0, x1, y0, y1;
            ax.Range(i, &x0, &x1);
            ay.Range(j, &y0, &y1);
            if (!pixels.Inside(x0, y0)) return std::nullopt;
            uint32_t v = pixels.At(x0, y0);
            if (v == transparent) return std::nullopt;
            return conv.Apply(v);
          });
  return TRUE;
}

BOOL AlphaBlend(HDC hdest, int x, int y, int w, int h, HDC hsrc, int sx, int sy, int sw, int sh,
                BLENDFUNCTION blend) {
  GdiLock lock;
  std::optional<Canvas> dest = MakeCanvas(hdest);
  std::optional<Canvas> src = MakeCanvas(hsrc);
  if (!dest || !src || w <= 0 || h <= 0 || sw <= 0 || sh <= 0 || blend.BlendOp != AC_SRC_OVER)
    return FALSE;
  POINT d0 = dest->ToTarget(x, y);
  POINT s0 = src->ToTarget(sx, sy);
  const BitmapObject& source = *src->target;
  RECT wanted{s0.x, s0.y, s0.x + sw, s0.y + sh};
  RECT inside = RectIntersection(wanted, source.Bounds());
  // The source rectangle must lie wholly inside the source bitmap.
  if (inside.left != wanted.left || inside.top != wanted.top || inside.right != wanted.right ||
      inside.bottom != wanted.bottom)
    return FALSE;
  bool perPixel = (blend.AlphaFormat & AC_SRC_ALPHA) != 0;
  // Per-pixel alpha needs the alpha byte that only 32-bit pixels have.
  if (perPixel && source.BitsPerPixel() != 32) return FALSE;
  uint32_t constant = blend.SourceConstantAlpha;
  BitmapObject& target = *dest->target;
  Axis ax{s0.x, sw, w, false};
  Axis ay{s0.y, sh, h, false};
  RECT rect{d0.x, d0.y, d0.x + w, d0.y + h};
  for (const RECT& clip : dest->clip->Rects()) {
    RECT r = RectIntersection(clip, rect);
    for (int ty = r.top; ty < r.bottom; ++ty) {
      int y0, y1;
      ay.Range(ty - rect.top, &y0, &y1);
      for (int tx = r.left; tx < r.right; ++tx) {
        int x0, x1;
        ax.Range(tx - rect.left, &x0, &x1);
        uint32_t s = perPixel ? source.GetArgb(x0, y0) : source.Get(x0, y0);
        // Example: alpha byte 128 with constant 128 gives (128 * 128 + 127) / 255 = 64.
        uint32_t alpha = perPixel ? ((s >> 24) * constant + 127) / 255 : constant;
        // Only a fully transparent pixel is skipped: alpha 0 and, with per-pixel alpha, black
        // colour too.
        if (alpha == 0 && (!perPixel || (s & 0xFFFFFF) == 0)) continue;
        uint32_t d = target.Get(tx, ty);
        uint32_t out = 0;
        // Blue, green and red at shifts 0, 8 and 16; example: source 200 at constant 255 over
        // destination 100 at alpha 128 gives 200 + (100 * 127 + 127) / 255 = 250, clamped to 255.
        for (int shift = 0; shift <= 16; shift += 8) {
          uint32_t sc = (s >> shift) & 0xFF;
          uint32_t dc = (d >> shift) & 0xFF;
          uint32_t v = (sc * constant + 127) / 255 + (dc * (255 - alpha) + 127) / 255;
          out |= std::min<uint32_t>(v, 255) << shift;
        }
        // Set stores an xrgb value, so a 32-bit target's alpha byte becomes 0.
        target.Set(tx, ty, out);
      }
    }
  }
  return TRUE;
}
