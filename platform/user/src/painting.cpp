/*
 * Tracks each window's invalid state and turns it into WM_NCPAINT, WM_ERASEBKGND and WM_PAINT;
 * that state is its update region in client coordinates and its erase, internal-paint and frame
 * flags. The public invalidate and validate calls funnel into RedrawWindow, which builds one
 * region and has Redraw mark the window and, as the flags say, its children. RDW_ERASENOW and
 * RDW_UPDATENOW then act at once through EraseNow and UpdateNow. Otherwise TakePaintMessage picks
 * the next window of the thread that needs paint, and BeginPaint consumes its state in order:
 * frame, children under it, erase, then a DC cut to the update. Every DC comes from MakeDC,
 * clipped by VisibleRegion, and is recorded in one map that ReleaseDC, WindowFromDC and
 * ForgetWindowDCs read.
 */
#include "painting.h"

#include <winbase.h>

#include <gdi/surface.h>

#include <map>

#include "caret.h"
#include "dispatch.h"
#include "gdi_bridge.h"
#include "geometry.h"
#include "thread_queue.h"
#include "window.h"

namespace user {
namespace {

// Each DC handed out, with the window it belongs to. Screen DCs from GetDCEx(nullptr) map to a
// null window.
std::map<HDC, HWND>& HandedOutDCs() {
  static auto& dcs = *new std::map<HDC, HWND>;  // never destroyed, as the windows
  return dcs;
}

// The client area in its own coordinates, with its top-left at 0,0.
HRGN ClientRegion(const Window& w) {
  return NewRegion(MakeRect(0, 0, Width(w.client), Height(w.client)));
}

bool NeedsPaint(const Window& w) {
  // Any one of the three reasons is enough for a WM_PAINT.
  return w.internalPaint || w.frameUpdate || !RegionIsEmpty(w.update);
}

bool HasFrame(const Window& w) {
  return !EqualRect(&w.rect, &w.client);
}

// The whole window in its own client coordinates.
RECT WindowInClient(const Window& w) {
  return Offset(w.rect, -w.client.left, -w.client.top);
}

// `region` (client coordinates of `w`) reaches into the frame of `w`.
bool TouchesFrame(const Window& w, HRGN region) {
  if (!HasFrame(w)) return false;
  HRGN frame = NewRegion(WindowInClient(w));
  HRGN client = ClientRegion(w);
  // The window's area minus its client area leaves just the frame, which is then cut to the
  // region.
  CombineInto(frame, client, RGN_DIFF);
  CombineInto(frame, region, RGN_AND);
  const bool touches = !RegionIsEmpty(frame);
  DeleteRegion(client);
  DeleteRegion(frame);
  return touches;
}

// Searches depth first, in child-list order, testing each window before its descendants. An
// invisible window is skipped with its whole subtree.
HWND FindWindowToPaint(HWND parent, DWORD thread, HWND filter) {
  Window* p = FindWindowRecord(parent);
  if (p == nullptr) return nullptr;
  for (HWND child : p->children) {
    Window* c = FindWindowRecord(child);
    if (c == nullptr || !(c->style & WS_VISIBLE)) continue;
    const bool inFilter = filter == nullptr || IsSelfOrDescendant(filter, child);
    // A window with redraw off is not returned, but its descendants are still searched below.
    if (c->thread == thread && inFilter && NeedsPaint(*c) && c->redraw) return child;
    if (HWND inner = FindWindowToPaint(child, thread, filter)) return inner;
  }
  return nullptr;
}

// Subtracts from `region` the windows above `hwnd` among its siblings.
void SubtractSiblingsAbove(HRGN region, HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  Window* p = w ? FindWindowRecord(w->parent) : nullptr;
  if (p == nullptr) return;
  for (HWND sibling : p->children) {
    // Only siblings ahead of hwnd in the child list count as above it, so the walk stops on
    // reaching it.
    if (sibling == hwnd) break;
    Window* s = FindWindowRecord(sibling);
    if (s == nullptr || !(s->style & WS_VISIBLE)) continue;
    HRGN cover = NewRegion(ScreenWindowRect(sibling));
    CombineInto(region, cover, RGN_DIFF);
    DeleteRegion(cover);
  }
}

// The DC's origin is the window's or the client area's top-left on screen, and its clip is the
// visible region cut by any extra clip. Each DC made is recorded against hwnd for ReleaseDC and
// WindowFromDC.
HDC MakeDC(HWND hwnd, bool wholeWindow, bool clipChildren, HRGN extraClip) {
  HRGN visible = VisibleRegion(hwnd, wholeWindow, clipChildren);
  if (extraClip != nullptr) CombineInto(visible, extraClip, RGN_AND);
  const RECT area = wholeWindow ? ScreenWindowRect(hwnd) : ScreenClientRect(hwnd);
  HDC dc = gdi::CreateScreenDC(POINT{area.left, area.top}, visible);
  DeleteRegion(visible);
  if (dc != nullptr) HandedOutDCs()[dc] = hwnd;
  return dc;
}

void AddToUpdate(Window& w, HRGN region, bool erase) {
  // The update region is created on first use, and only the part inside the client area is ever
  // added.
  if (w.update == nullptr) w.update = NewEmptyRegion();
  HRGN client = ClientRegion(w);
  HRGN part = CopyRegion(region);
  CombineInto(part, client, RGN_AND);
  CombineInto(w.update, part, RGN_OR);
  DeleteRegion(part);
  DeleteRegion(client);
  if (erase) w.erase = true;
}

void SubtractFromUpdate(Window& w, HRGN region) {
  if (w.update == nullptr) return;
  CombineInto(w.update, region, RGN_DIFF);
  // Once nothing is left to paint, a pending erase is dropped too.
  if (RegionIsEmpty(w.update)) w.erase = false;
}

// Applies RedrawWindow's invalidation and validation to `hwnd` and, as the flags say, its
// children. `region` is in the client coordinates of `hwnd`.
void Redraw(HWND hwnd, HRGN region, UINT flags) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return;
  // Invalidation is applied before validation, so flags asking for both leave the region
  // validated, and RDW_NOERASE overrides RDW_ERASE.
  if (flags & RDW_INVALIDATE) AddToUpdate(*w, region, flags & RDW_ERASE);
  if ((flags & RDW_INVALIDATE) && (flags & RDW_FRAME) && TouchesFrame(*w, region))
    w->frameUpdate = true;
  if ((flags & RDW_VALIDATE) && (flags & RDW_NOFRAME)) w->frameUpdate = false;
  if (flags & RDW_INTERNALPAINT) w->internalPaint = true;
  if (flags & RDW_VALIDATE) SubtractFromUpdate(*w, region);
  if (flags & RDW_NOERASE) w->erase = false;
  if (flags & RDW_NOINTERNALPAINT) w->internalPaint = false;

  // Children are reached by default only when the window does not clip them. RDW_ALLCHILDREN
  // forces it, and RDW_NOCHILDREN wins over both.
  bool children = !(w->style & WS_CLIPCHILDREN);
  if (flags & RDW_ALLCHILDREN) children = true;
  if (flags & RDW_NOCHILDREN) children = false;
  if (!children) return;
  // The walk uses a copy of the child list, so a change to that list during the walk cannot
  // disturb it.
  const std::vector<HWND> list = w->children;
  for (HWND child : list) {
    Window* c = FindWindowRecord(child);
    if (c == nullptr || !(c->style & WS_VISIBLE)) continue;
    HRGN part = CopyRegion(region);
    // Moves the region by the child's client origin into the child's client coordinates.
    OffsetRgn(part, -c->client.left, -c->client.top);
    // A child's frame lies in the parent's client area: what repaints there repaints it.
    const UINT frame = (flags & RDW_INVALIDATE) ? RDW_FRAME : 0;
    Redraw(child, part,
           (flags | frame) & ~static_cast<UINT>(RDW_INTERNALPAINT | RDW_NOINTERNALPAINT));
    DeleteRegion(part);
  }
}

// A window that does not clip its children paints over them where its update region
// covers them: they repaint there, frames included.
void InvalidateChildrenUnder(const Window& w) {
  // Nothing to do when children are clipped out or nothing is invalid.
  if ((w.style & WS_CLIPCHILDREN) || RegionIsEmpty(w.update)) return;
  for (HWND child : std::vector<HWND>(w.children)) {
    Window* c = FindWindowRecord(child);
    if (c == nullptr || !(c->style & WS_VISIBLE)) continue;
    HRGN part = CopyRegion(w.update);
    OffsetRgn(part, -c->client.left, -c->client.top);
    Redraw(child, part, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    DeleteRegion(part);
  }
}

void EraseNow(HWND hwnd, bool children) {
  PaintPendingFrame(hwnd);
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return;
  // The erase flag is cleared before WM_ERASEBKGND is sent, so an erase that re-enters here does
  // not send it twice.
  if (w->erase && !RegionIsEmpty(w->update) && IsReallyVisible(hwnd)) {
    w->erase = false;
    InvalidateChildrenUnder(*w);
    HRGN clip = CopyRegion(w->update);
    const POINT origin = ClientOrigin(hwnd);
    // DCs take their clip in screen coordinates, so the client-relative update is moved by the
    // client's screen origin.
    OffsetRgn(clip, origin.x, origin.y);
    HDC dc = MakeDC(hwnd, false, (w->style & WS_CLIPCHILDREN) != 0, clip);
    DeleteRegion(clip);
    if (dc != nullptr) {
      Deliver(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
      ReleaseDC(hwnd, dc);
    }
  }
  // The record is looked up again because the messages sent above may have destroyed the window.
  if (!children || (w = FindWindowRecord(hwnd)) == nullptr) return;
  const std::vector<HWND> list = w->children;
  for (HWND child : list) EraseNow(child, true);
}

void UpdateNow(HWND hwnd, bool children) {
  // A parent is painted before its children, each through UpdateWindow.
  UpdateWindow(hwnd);
  Window* w = FindWindowRecord(hwnd);
  if (!children || w == nullptr) return;
  const std::vector<HWND> list = w->children;
  for (HWND child : list) UpdateNow(child, true);
}

void InvalidateUnder(HWND parent, const RECT& screen, HWND uncovered) {
  Window* p = FindWindowRecord(parent);
  if (p == nullptr) return;
  const std::vector<HWND> list = p->children;
  for (HWND child : list) {
    Window* c = FindWindowRecord(child);
    // The uncovered window and its whole subtree are skipped; every other visible window is
    // invalidated where it overlaps, frame included.
    if (child == uncovered || c == nullptr || !(c->style & WS_VISIBLE)) continue;
    RECT overlap{};
    const RECT area = ScreenWindowRect(child);
    if (!IntersectRect(&overlap, &area, &screen)) continue;
    const POINT origin = ClientOrigin(child);
    RECT local = Offset(overlap, -origin.x, -origin.y);
    // RDW_NOCHILDREN keeps Redraw from spreading; the recursion below gives each child its own
    // exact overlap instead.
    RedrawWindow(child, &local, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_NOCHILDREN);
    InvalidateUnder(child, screen, uncovered);
  }
}

}  // namespace

HRGN VisibleRegion(HWND hwnd, bool wholeWindow, bool clipChildren) {
  // The desktop, or no window, may draw anywhere on the screen; a window that is not really
  // visible may draw nowhere.
  if (hwnd == nullptr || hwnd == DesktopHandle()) return NewRegion(ScreenRect());
  if (!IsReallyVisible(hwnd)) return NewEmptyRegion();
  HRGN region = NewRegion(wholeWindow ? ScreenWindowRect(hwnd) : ScreenClientRect(hwnd));
  HRGN screen = NewRegion(ScreenRect());
  CombineInto(region, screen, RGN_AND);
  DeleteRegion(screen);
  // Ancestors cut it to their client areas; windows above it (and above its ancestors)
  // that clip their siblings, and every top-level window above, cover it.
  HWND current = hwnd;
  while (current != DesktopHandle()) {
    Window* c = FindWindowRecord(current);
    if (c == nullptr) break;
    // Top-level windows are always covered by the top-level windows above them, while a child is
    // cut by siblings above it only with WS_CLIPSIBLINGS. Each ancestor's parent then cuts the
    // region to its own client area.
    if (IsTopLevel(*c) || (c->style & WS_CLIPSIBLINGS)) SubtractSiblingsAbove(region, current);
    if (!IsTopLevel(*c)) {
      HRGN parentClient = NewRegion(ScreenClientRect(c->parent));
      CombineInto(region, parentClient, RGN_AND);
      DeleteRegion(parentClient);
    }
    current = c->parent;
  }
  if (clipChildren) {
    Window* w = FindWindowRecord(hwnd);
    for (HWND child : w->children) {
      Window* c = FindWindowRecord(child);
      if (c == nullptr || !(c->style & WS_VISIBLE)) continue;
      HRGN cover = NewRegion(ScreenWindowRect(child));
      CombineInto(region, cover, RGN_DIFF);
      DeleteRegion(cover);
    }
  }
  return region;
}

bool TakePaintMessage(HWND filter, UINT min, UINT max, MSG* out) {
  // A range of 0 to 0 means no filter; otherwise WM_PAINT must fall within min to max.
  if (!(min == 0 && max == 0) && (WM_PAINT < min || WM_PAINT > max)) return false;
  const HWND hwnd = FindWindowToPaint(DesktopHandle(), GetCurrentThreadId(), filter);
  if (hwnd == nullptr) return false;
  *out = MSG{hwnd, WM_PAINT, 0, 0, GetTickCount(), {}};
  return true;
}

void ValidateAfterPaint(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return;
  // The whole invalid state is cleared, whatever the window left invalid during its paint.
  DeleteRegion(w->update);
  w->update = nullptr;
  w->erase = false;
  w->internalPaint = false;
  w->frameUpdate = false;
}

void PaintPendingFrame(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr || !w->frameUpdate || !IsReallyVisible(hwnd)) return;
  // The flag is cleared before sending, so a WM_NCPAINT that re-invalidates the frame sets it
  // again instead of being lost. A wParam of 1 asks for the whole frame.
  w->frameUpdate = false;
  Deliver(hwnd, WM_NCPAINT, 1, 0);
}

void InvalidateFrame(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (w != nullptr && HasFrame(*w)) w->frameUpdate = true;
}

void ForgetWindowDCs(HWND hwnd) {
  auto& dcs = HandedOutDCs();
  for (auto it = dcs.begin(); it != dcs.end();) {
    if (it->second == hwnd) {
      DeleteDC(it->first);
      // erase returns the next entry, so the walk goes on past the one removed.
      it = dcs.erase(it);
    } else {
      ++it;
    }
  }
}

void ReleaseAllDCs() {
  // Every handed-out DC is deleted, screen DCs included, and the map is left empty.
  for (auto& entry : HandedOutDCs()) DeleteDC(entry.first);
  HandedOutDCs().clear();
}

void InvalidateScreenArea(const RECT& screen, HWND uncovered) {
  InvalidateUnder(DesktopHandle(), screen, uncovered);
  // The desktop's own background is the system's to paint, not a program thread's: the part
  // of the area that no window covers shows it at once.
  HRGN bare = NewRegion(screen);
  // Only what no visible top-level window covers stays bare.
  for (HWND top : FindWindowRecord(DesktopHandle())->children) {
    const Window* t = FindWindowRecord(top);
    if (t == nullptr || !(t->style & WS_VISIBLE)) continue;
    HRGN covered = NewRegion(ScreenWindowRect(top));
    CombineInto(bare, covered, RGN_DIFF);
    DeleteRegion(covered);
  }
  if (!RegionIsEmpty(bare)) {
    // The DC is clipped to the bare region, so filling the whole screen paints the desktop colour
    // only there.
    HDC dc = gdi::CreateScreenDC(POINT{0, 0}, bare);
    const RECT all = ScreenRect();
    FillRect(dc, &all, GetSysColorBrush(COLOR_DESKTOP));
    DeleteDC(dc);
  }
  DeleteRegion(bare);
}

}  // namespace user

using namespace user;

HDC WINAPI GetDC(HWND hwnd) {
  return GetDCEx(hwnd, nullptr, 0);
}

HDC WINAPI GetWindowDC(HWND hwnd) {
  return GetDCEx(hwnd, nullptr, DCX_WINDOW);
}

HDC WINAPI GetDCEx(HWND hwnd, HRGN clip, DWORD flags) {
  if (hwnd == nullptr) {
    // With no window, the DC covers the whole screen and is recorded with a null window.
    HDC dc = gdi::CreateScreenDC(POINT{0, 0}, nullptr);
    if (dc != nullptr) HandedOutDCs()[dc] = nullptr;
    return dc;
  }
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return nullptr;
  const bool clipChildren = (flags & DCX_CLIPCHILDREN) || (w->style & WS_CLIPCHILDREN);
  HRGN extra = nullptr;
  if (clip != nullptr && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN))) {
    // With DCX_INTERSECTRGN the extra clip is the visible region cut to clip; with DCX_EXCLUDERGN
    // it is the visible region minus clip. A clip given without either flag is ignored. MakeDC
    // then also applies its own visible region, which does clip children.
    extra = VisibleRegion(hwnd, flags & DCX_WINDOW, false);
    CombineInto(extra, clip, (flags & DCX_INTERSECTRGN) ? RGN_AND : RGN_DIFF);
  }
  HDC dc = MakeDC(hwnd, flags & DCX_WINDOW, clipChildren, extra);
  DeleteRegion(extra);
  return dc;
}

int WINAPI ReleaseDC(HWND, HDC dc) {
  auto& dcs = HandedOutDCs();
  auto it = dcs.find(dc);
  // An unknown DC returns 0 and deletes nothing; the window argument is not consulted.
  if (it == dcs.end()) return 0;
  dcs.erase(it);
  DeleteDC(dc);
  return 1;
}

HWND WINAPI WindowFromDC(HDC dc) {
  auto& dcs = HandedOutDCs();
  auto it = dcs.find(dc);
  return it == dcs.end() ? nullptr : it->second;
}

HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
  if (ValidWindow(hwnd) == nullptr || paint == nullptr) return nullptr;
  HideCaret(hwnd);
  // The frame is painted first, as the erase and the client's paint will be.
  PaintPendingFrame(hwnd);
  // The window is looked up again because WM_NCPAINT may have destroyed it.
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return nullptr;
  InvalidateChildrenUnder(*w);
  // The update region is taken over by the paint, so invalidation during the paint starts a new
  // region.
  HRGN update = w->update != nullptr ? w->update : NewEmptyRegion();
  w->update = nullptr;
  const bool erase = w->erase;
  w->erase = false;
  w->internalPaint = false;
  *paint = PAINTSTRUCT{};
  // rcPaint is the bounding box of the update in client coordinates; it is all zeros when nothing
  // was invalid.
  paint->rcPaint = RegionBox(update);
  const POINT origin = ClientOrigin(hwnd);
  HRGN clip = CopyRegion(update);
  OffsetRgn(clip, origin.x, origin.y);
  DeleteRegion(update);
  HDC dc = MakeDC(hwnd, false, (w->style & WS_CLIPCHILDREN) != 0, clip);
  DeleteRegion(clip);
  paint->hdc = dc;
  paint->fErase = FALSE;
  if (erase && dc != nullptr) {
    // The window draws its own background when WM_ERASEBKGND says it did not.
    paint->fErase = Deliver(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0;
  }
  return dc;
}

BOOL WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
  if (paint == nullptr) return FALSE;
  ReleaseDC(hwnd, paint->hdc);
  // Shows the caret that BeginPaint hid.
  ShowCaret(hwnd);
  return TRUE;
}

BOOL WINAPI RedrawWindow(HWND hwnd, const RECT* update, HRGN region, UINT flags) {
  if (hwnd == nullptr) hwnd = DesktopHandle();
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return FALSE;
  HRGN area = nullptr;
  // The area is chosen in this order: the region, then the rectangle, then the whole window under
  // RDW_FRAME, and otherwise the client area. For a window with a 4-pixel frame and a 20-pixel
  // caption, the whole-window case starts at -4,-24 in client coordinates.
  if (region != nullptr) {
    area = CopyRegion(region);
  } else if (update != nullptr) {
    area = NewRegion(*update);
  } else if (flags & RDW_FRAME) {
    area = NewRegion(WindowInClient(*w));
  } else {
    area = NewRegion(MakeRect(0, 0, Width(w->client), Height(w->client)));
  }
  if (hwnd == DesktopHandle()) {
    // The desktop paints nothing itself: its windows take the invalidation, frames included.
    for (HWND top : std::vector<HWND>(w->children)) {
      Window* t = FindWindowRecord(top);
      if (t == nullptr) continue;
      HRGN part = CopyRegion(area);
      OffsetRgn(part, -t->client.left, -t->client.top);
      // Each top-level window gets the area in its own client coordinates, reaches all its
      // children, and has its frame marked when invalidating.
      Redraw(top, part, flags | RDW_ALLCHILDREN | ((flags & RDW_INVALIDATE) ? RDW_FRAME : 0));
      DeleteRegion(part);
    }
  } else {
    Redraw(hwnd, area, flags);
  }
  DeleteRegion(area);
  // The immediate erase and paint reach descendants only with RDW_ALLCHILDREN or when the target
  // is the desktop.
  const bool children = (flags & RDW_ALLCHILDREN) || hwnd == DesktopHandle();
  if (flags & (RDW_ERASENOW | RDW_UPDATENOW)) EraseNow(hwnd, children);
  if (flags & RDW_UPDATENOW) UpdateNow(hwnd, children);
  return TRUE;
}

BOOL WINAPI InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  return RedrawWindow(hwnd, rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL WINAPI InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
  if (region == nullptr) return InvalidateRect(hwnd, nullptr, erase);
  return RedrawWindow(hwnd, nullptr, region, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL WINAPI ValidateRect(HWND hwnd, const RECT* rect) {
  // Validation never spreads to children.
  return RedrawWindow(hwnd, rect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL WINAPI ValidateRgn(HWND hwnd, HRGN region) {
  return RedrawWindow(hwnd, nullptr, region, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL WINAPI UpdateWindow(HWND hwnd) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return FALSE;
  if (IsReallyVisible(hwnd) && NeedsPaint(*w)) {
    // WM_PAINT is sent directly, then the window's whole invalid state is cleared.
    Deliver(hwnd, WM_PAINT, 0, 0);
    ValidateAfterPaint(hwnd);
  }
  return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return FALSE;
  const bool empty = RegionIsEmpty(w->update);
  // The rectangle is the update's bounding box in client coordinates, or all zeros when nothing is
  // invalid.
  if (rect != nullptr) *rect = empty ? RECT{} : RegionBox(w->update);
  if (erase && !empty) EraseNow(hwnd, false);
  return empty ? FALSE : TRUE;
}

int WINAPI GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr || region == nullptr) return ERROR;
  if (w->update == nullptr) {
    // A window with no update region yet gives an empty region and NULLREGION.
    SetRectRgn(region, 0, 0, 0, 0);
    return NULLREGION;
  }
  // RGN_COPY with a null second region copies the update and returns its kind (simple or complex).
  const int kind = CombineRgn(region, w->update, nullptr, RGN_COPY);
  if (erase) EraseNow(hwnd, false);
  return kind;
}

BOOL WINAPI LockWindowUpdate(HWND) {
  return TRUE;
}

BOOL WINAPI ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT*) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return FALSE;
  // No pixels are kept: children move with the contents and everything repaints.
  if (scroll == nullptr) {
    // Only a scroll of the whole client area moves the children; with a scroll rectangle, that
    // rectangle is just invalidated and erased.
    for (HWND child : std::vector<HWND>(w->children)) {
      Window* c = FindWindowRecord(child);
      if (c == nullptr) continue;
      SetWindowPos(child, nullptr, c->rect.left + dx, c->rect.top + dy, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  return InvalidateRect(hwnd, scroll, TRUE);
}
