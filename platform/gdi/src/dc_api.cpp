// Making, saving and configuring device contexts.
#include <wingdi.h>

#include <string_view>
#include <utility>

#include "device_context.h"
#include "lock.h"
#include "screen.h"
#include "stock.h"

using namespace gdi;

namespace {

// The object table takes the new DC and gives back its handle; the cast only retypes that handle
// as an HDC.
HDC AddDc(std::unique_ptr<DcObject> dc) {
  return static_cast<HDC>(ObjectTable::Instance().Add(std::move(dc)));
}

// Runs `change` on the state of a valid DC and returns what it gives, or `fail`.
template <class T, class F>
T WithState(HDC hdc, T fail, F change) {
  // The lock stays held while `change` runs, so each lambda reads and writes the state with no
  // other GDI call in between; an unknown handle skips `change` and returns `fail`.
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  return dc ? change(dc->state) : fail;
}

// `field` picks which POINT of the state changes, and its previous value goes to `old` first.
// `relative` adds (x, y) instead of replacing it, so a relative call with (0, 0) only reads the
// origin; this is how every Get origin function here uses it.
BOOL SetOrigin(HDC hdc, POINT DcState::*field, int x, int y, LPPOINT old, bool relative) {
  return WithState<BOOL>(hdc, FALSE, [&](DcState& s) {
    if (old) *old = s.*field;
    if (relative) {
      (s.*field).x += x;
      (s.*field).y += y;
    } else {
      s.*field = {x, y};
    }
    return TRUE;
  });
}

}  // namespace

// Only the "DISPLAY" driver gives a DC: a screen DC at origin (0, 0) whose visible region is the
// whole screen surface as sized at this call.
HDC CreateDCW(LPCWSTR driver, LPCWSTR, LPCWSTR, const void*) {
  GdiLock lock;
  if (driver == nullptr || std::u16string_view(driver) != u"DISPLAY") return nullptr;
  return AddDc(
      std::make_unique<DcObject>(true, POINT{0, 0}, Region(Screen::Instance().Surface().Bounds())));
}

HDC CreateCompatibleDC(HDC hdc) {
  GdiLock lock;
  // A null handle is accepted; only a non-null handle that names no DC fails. The memory DC gets
  // an empty visible region, which DeviceArea never reads for memory DCs.
  if (hdc != nullptr && FindDc(hdc) == nullptr) return nullptr;
  return AddDc(std::make_unique<DcObject>(false, POINT{0, 0}, Region()));
}

BOOL DeleteDC(HDC hdc) {
  GdiLock lock;
  if (FindDc(hdc) == nullptr) return FALSE;
  ObjectTable::Instance().Erase(hdc);
  return TRUE;
}

int SaveDC(HDC hdc) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr) return 0;
  // The copy pushed onto `saved` names the same objects, so each object gets one more hold. The
  // return is the new depth, so the first save returns 1.
  RetainState(dc->state);
  dc->saved.push_back(dc->state);
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int level) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  int count = static_cast<int>(dc->saved.size());
  // A negative level counts back from the newest save: with 3 saved states, -1 picks 3 and -3
  // picks 1. A level naming no saved state, 0 included, fails with nothing changed.
  int target = level < 0 ? count + 1 + level : level;
  if (target < 1 || target > count) return FALSE;
  // States saved after the target are dropped together with the holds they took.
  while (static_cast<int>(dc->saved.size()) > target) {
    ReleaseState(dc->saved.back());
    dc->saved.pop_back();
  }
  // The saved state's holds carry over to the current state; the current one's go.
  DcState restored = std::move(dc->saved.back());
  dc->saved.pop_back();
  // The current bitmap is noted before the swap, so its selectedIn link can be moved if the
  // restored state names another bitmap.
  HGDIOBJ oldBitmap = dc->state.bitmap;
  ReleaseState(dc->state);
  dc->state = std::move(restored);
  dc->StateRestored();
  ObjectTable& table = ObjectTable::Instance();
  if (oldBitmap != dc->state.bitmap) {
    // The old bitmap is unlinked only while it still points at this DC; the restored one is then
    // linked here.
    if (auto* b = table.Get<BitmapObject>(oldBitmap); b && b->selectedIn == dc)
      b->selectedIn = nullptr;
    if (auto* b = table.Get<BitmapObject>(dc->state.bitmap)) b->selectedIn = dc;
  }
  return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ handle) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  Object* object = ObjectTable::Instance().Find(handle);
  if (dc == nullptr || object == nullptr) return nullptr;
  switch (object->Type()) {
    // Selecting a region sets the clip from it and returns SelectClipRgn's region kind carried in
    // the handle's bits, not an object.
    case OBJ_REGION: {
      int kind = SelectClipRgn(hdc, static_cast<HRGN>(handle));
      return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(kind));
    }
    case OBJ_BITMAP: {
      auto* bitmap = static_cast<BitmapObject*>(object);
      // Screen DCs take no bitmap. A bitmap linked to another DC is refused, but stock bitmaps are
      // exempt, so any number of memory DCs can hold the stock bitmap at once.
      if (dc->IsScreen()) return nullptr;
      if (bitmap->selectedIn != nullptr && bitmap->selectedIn != dc && !bitmap->stock)
        return nullptr;
      return dc->Replace(OBJ_BITMAP, handle);
    }
    case OBJ_PEN:
    case OBJ_BRUSH:
    case OBJ_FONT:
      return dc->Replace(object->Type(), handle);
    default:
      return nullptr;
  }
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  return dc ? dc->Selected(type) : nullptr;
}

int GetDeviceCaps(HDC hdc, int index) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr) return 0;
  // Sizes come from the screen surface for every DC, memory DCs included; only BITSPIXEL looks at
  // a memory DC's own bitmap.
  const BitmapObject& screen = Screen::Instance().Surface();
  switch (index) {
    case TECHNOLOGY:
      return DT_RASDISPLAY;
    case HORZRES:
    case DESKTOPHORZRES:
      return screen.Width();
    case VERTRES:
    case DESKTOPVERTRES:
      return screen.Height();
    case HORZSIZE:
      // Millimetres at a fixed 96 pixels per inch (25.4 / 96 = 254 / 960 mm per pixel): a
      // 1920-pixel-wide screen reports 1920 * 254 / 960 = 508.
      return screen.Width() * 254 / 960;
    case VERTSIZE:
      return screen.Height() * 254 / 960;
    case BITSPIXEL:
      return dc->IsScreen() ? 32 : dc->Target()->BitsPerPixel();
    case PLANES:
      return 1;
    case NUMCOLORS:
      return -1;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return 96;
    case RASTERCAPS:
      return RC_BITBLT | RC_STRETCHBLT | RC_DI_BITMAP;
    default:
      return 0;
  }
}

BOOL GetDCOrgEx(HDC hdc, LPPOINT origin) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr || origin == nullptr) return FALSE;
  *origin = dc->IsScreen() ? dc->Origin() : POINT{0, 0};
  return TRUE;
}

int SetBkMode(HDC hdc, int mode) {
  // An unknown mode fails before the DC is looked up, so the state keeps its old mode and 0 comes
  // back, just as for a bad handle.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  // std::exchange stores the new mode and hands back the old one, which is what the Set function
  // reports.
  return WithState(hdc, 0, [&](DcState& s) { return std::exchange(s.bkMode, mode); });
}
int GetBkMode(HDC hdc) {
  return WithState(hdc, 0, [](DcState& s) { return s.bkMode; });
}

COLORREF SetBkColor(HDC hdc, COLORREF c) {
  return WithState<COLORREF>(hdc, CLR_INVALID,
                             [&](DcState& s) { return std::exchange(s.bkColor, c & 0xFFFFFF); });
}
COLORREF GetBkColor(HDC hdc) {
  return WithState<COLORREF>(hdc, CLR_INVALID, [](DcState& s) { return s.bkColor; });
}

COLORREF SetTextColor(HDC hdc, COLORREF c) {
  return WithState<COLORREF>(hdc, CLR_INVALID,
                             [&](DcState& s) { return std::exchange(s.textColor, c & 0xFFFFFF); });
}
COLORREF GetTextColor(HDC hdc) {
  return WithState<COLORREF>(hdc, CLR_INVALID, [](DcState& s) { return s.textColor; });
}

int SetStretchBltMode(HDC hdc, int mode) {
  if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return WithState(hdc, 0, [&](DcState& s) { return std::exchange(s.stretchMode, mode); });
}
int GetStretchBltMode(HDC hdc) {
  return WithState(hdc, 0, [](DcState& s) { return s.stretchMode; });
}

int SetROP2(HDC hdc, int mode) {
  // R2_BLACK..R2_WHITE spans the binary raster operations; values outside that range fail with 0
  // and leave the mode unchanged.
  if (mode < R2_BLACK || mode > R2_WHITE) return 0;
  return WithState(hdc, 0, [&](DcState& s) { return std::exchange(s.rop2, mode); });
}
int GetROP2(HDC hdc) {
  return WithState(hdc, 0, [](DcState& s) { return s.rop2; });
}

UINT SetTextAlign(HDC hdc, UINT align) {
  return WithState<UINT>(hdc, GDI_ERROR,
                         [&](DcState& s) { return std::exchange(s.textAlign, align); });
}
UINT GetTextAlign(HDC hdc) {
  return WithState<UINT>(hdc, GDI_ERROR, [](DcState& s) { return s.textAlign; });
}

int SetTextCharacterExtra(HDC hdc, int extra) {
  // A bad handle returns 0x80000000 read as an int, the most negative int, rather than 0, which is
  // a valid amount.
  return WithState<int>(hdc, static_cast<int>(0x80000000),
                        [&](DcState& s) { return std::exchange(s.charExtra, extra); });
}
int GetTextCharacterExtra(HDC hdc) {
  return WithState<int>(hdc, static_cast<int>(0x80000000), [](DcState& s) { return s.charExtra; });
}

COLORREF SetDCBrushColor(HDC hdc, COLORREF c) {
  return WithState<COLORREF>(hdc, CLR_INVALID,
                             [&](DcState& s) { return std::exchange(s.dcBrushColor, c); });
}
COLORREF GetDCBrushColor(HDC hdc) {
  return WithState<COLORREF>(hdc, CLR_INVALID, [](DcState& s) { return s.dcBrushColor; });
}
COLORREF SetDCPenColor(HDC hdc, COLORREF c) {
  return WithState<COLORREF>(hdc, CLR_INVALID,
                             [&](DcState& s) { return std::exchange(s.dcPenColor, c); });
}
COLORREF GetDCPenColor(HDC hdc) {
  return WithState<COLORREF>(hdc, CLR_INVALID, [](DcState& s) { return s.dcPenColor; });
}

BOOL SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT old) {
  return SetOrigin(hdc, &DcState::brushOrg, x, y, old, false);
}
BOOL GetBrushOrgEx(HDC hdc, LPPOINT origin) {
  // Adding (0, 0) relatively leaves the origin as it was, so this only copies it out; a null
  // `origin` still succeeds.
  return SetOrigin(hdc, &DcState::brushOrg, 0, 0, origin, true);
}

int SetMapMode(HDC hdc, int mode) {
  // Only MM_TEXT exists; asking for another mode fails and leaves MM_TEXT.
  if (mode != MM_TEXT) return 0;
  // The lambda ignores the state: the mode was MM_TEXT and stays so, so MM_TEXT is also the
  // previous mode returned.
  return WithState(hdc, 0, [](DcState&) { return MM_TEXT; });
}
int GetMapMode(HDC hdc) {
  return WithState(hdc, 0, [](DcState&) { return MM_TEXT; });
}

BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT old) {
  return SetOrigin(hdc, &DcState::viewportOrg, x, y, old, false);
}
BOOL GetViewportOrgEx(HDC hdc, LPPOINT origin) {
  return SetOrigin(hdc, &DcState::viewportOrg, 0, 0, origin, true);
}
BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT old) {
  return SetOrigin(hdc, &DcState::viewportOrg, dx, dy, old, true);
}
BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT old) {
  return SetOrigin(hdc, &DcState::windowOrg, x, y, old, false);
}
BOOL GetWindowOrgEx(HDC hdc, LPPOINT origin) {
  return SetOrigin(hdc, &DcState::windowOrg, 0, 0, origin, true);
}
BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, LPPOINT old) {
  return SetOrigin(hdc, &DcState::windowOrg, dx, dy, old, true);
}

BOOL LPtoDP(HDC hdc, LPPOINT points, int count) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  // A null array is an error only when points are asked for; a count of 0 or below converts
  // nothing and succeeds.
  if (dc == nullptr || (points == nullptr && count > 0)) return FALSE;
  // Each point is converted in place, without the screen origin, so results are in the DC's own
  // pixels.
  for (int i = 0; i < count; ++i) points[i] = dc->LogicalToDevice(points[i]);
  return TRUE;
}

BOOL DPtoLP(HDC hdc, LPPOINT points, int count) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr || (points == nullptr && count > 0)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = dc->DeviceToLogical(points[i]);
  return TRUE;
}
