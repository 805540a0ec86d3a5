// The screen surface and the calls of gdi/surface.h.
#include "screen.h"

#include <gdi/surface.h>
#include <wingdi.h>

#include "color.h"
#include "device_context.h"
#include "lock.h"
#include "png_file.h"

namespace gdi {
namespace {

// Size of the surface before any SetScreenSize.
constexpr int kDefaultWidth = 1920;
constexpr int kDefaultHeight = 1080;
// Largest width or height that SetScreenSize accepts.
constexpr int kMaxScreenSide = 16384;

// A null clip means the whole surface. An unknown handle clears *ok, and callers then give up.
Region ClipOrWholeScreen(HRGN clip, bool* ok) {
  *ok = true;
  if (clip == nullptr) return Region(Screen::Instance().Surface().Bounds());
  auto* region = ObjectTable::Instance().Get<RegionObject>(clip);
  if (region == nullptr) {
    *ok = false;
    return Region();
  }
  return region->region;
}

}  // namespace

Screen::Screen()
    : surface_(BitmapObject::Make({kDefaultWidth, kDefaultHeight, 32, false}, {}, false)) {}

bool Screen::Resize(int width, int height) {
  if (!surface_->Resize(width, height)) return false;
  // The generation changes only when the resize succeeded.
  ++generation_;
  return true;
}

Screen& Screen::Instance() {
  static Screen& screen = *new Screen;  // never destroyed, as the object table
  return screen;
}

SIZE GetScreenSize() {
  GdiLock lock;
  const BitmapObject& s = Screen::Instance().Surface();
  return {s.Width(), s.Height()};
}

bool SetScreenSize(int width, int height) {
  GdiLock lock;
  if (width < 1 || height < 1 || width > kMaxScreenSide || height > kMaxScreenSide) return false;
  return Screen::Instance().Resize(width, height);
}

HDC CreateScreenDC(POINT origin, HRGN clip) {
  GdiLock lock;
  bool ok = false;
  Region visible = ClipOrWholeScreen(clip, &ok);
  if (!ok) return nullptr;
  return static_cast<HDC>(
      ObjectTable::Instance().Add(std::make_unique<DcObject>(true, origin, std::move(visible))));
}

bool SetScreenDCVisibleRegion(HDC hdc, POINT origin, HRGN clip) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  bool ok = false;
  Region visible = ClipOrWholeScreen(clip, &ok);
  // All three conditions are checked together, after the clip lookup.
  if (dc == nullptr || !dc->IsScreen() || !ok) return false;
  dc->SetVisible(origin, std::move(visible));
  return true;
}

// Copies in two passes: every source pixel is read before any destination pixel is written, so
// overlapping rectangles, as in scrolling, read the original pixels.
void CopySurfaceRect(const RECT& source, POINT destination, HRGN clip) {
  GdiLock lock;
  bool ok = false;
  Region area = ClipOrWholeScreen(clip, &ok);
  if (!ok) return;
  BitmapObject& s = Screen::Instance().Surface();
  RECT src = NormalizedRect(source);
  RECT dest{destination.x, destination.y, destination.x + (src.right - src.left),
            destination.y + (src.bottom - src.top)};
  // Only the destination pixels on the screen matter; read their sources first.
  RECT visible = RectIntersection(dest, s.Bounds());
  int w = visible.right - visible.left;
  // Destination pixels whose source lies off the surface keep kBlack.
  std::vector<uint32_t> copy(static_cast<size_t>(w) * (visible.bottom - visible.top), kBlack);
  for (int y = visible.top; y < visible.bottom; ++y) {
    for (int x = visible.left; x < visible.right; ++x) {
      // Example: source {0,0,100,100} to destination (0,10) reads (x, y − 10) for each destination
      // pixel.
      int sx = x - dest.left + src.left, sy = y - dest.top + src.top;
      if (sx >= 0 && sy >= 0 && sx < s.Width() && sy < s.Height())
        copy[static_cast<size_t>(y - visible.top) * w + (x - visible.left)] = s.Get(sx, sy);
    }
  }
  // Only pixels inside both the clip and the on-screen part of the destination are written.
  Region target = area.Intersected(visible);
  for (const RECT& r : target.Rects()) {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        s.Set(x, y, copy[static_cast<size_t>(y - visible.top) * w + (x - visible.left)]);
  }
}

COLORREF GetSurfacePixel(POINT point) {
  GdiLock lock;
  const BitmapObject& s = Screen::Instance().Surface();
  // Points off the surface give CLR_INVALID.
  if (point.x < 0 || point.y < 0 || point.x >= s.Width() || point.y >= s.Height())
    return CLR_INVALID;
  return ToColorref(s.Get(point.x, point.y));
}

// Pixels are copied under the lock, and the PNG file is written after the lock is released. Each
// xrgb value gives bytes from bits 16..23, 8..15 and 0..7.
bool WriteSurfacePng(const RECT& rect, const std::filesystem::path& path) {
  std::vector<uint8_t> rgb;
  RECT r;
  {
    GdiLock lock;
    const BitmapObject& s = Screen::Instance().Surface();
    r = RectIntersection(NormalizedRect(rect), s.Bounds());
    if (RectEmpty(r)) return false;
    rgb.reserve(static_cast<size_t>(r.right - r.left) * (r.bottom - r.top) * 3);
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        uint32_t v = s.Get(x, y);
        rgb.insert(rgb.end(), {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                               static_cast<uint8_t>(v)});
      }
    }
  }
  return WriteRgbPng(path, r.right - r.left, r.bottom - r.top, rgb);
}

}  // namespace gdi
