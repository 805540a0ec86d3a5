// The window tree: parents, owners, siblings, enumeration and finding windows.
#include <winbase.h>

#include <algorithm>

#include "dispatch.h"
#include "geometry.h"
#include "hit_test.h"
#include "painting.h"
#include "window.h"
#include "window_pos.h"

namespace user {
namespace {

bool TextMatches(const Window& w, LPCWSTR className, LPCWSTR windowName) {
  if (className != nullptr) {
    ClassPtr wanted = ClassRegistry::Get().Find(className, w.instance);
    if (!wanted || wanted->atom != w.cls->atom) return false;
  }
  return windowName == nullptr || w.text == windowName;
}

// Children in z-order, then each child's children, as EnumChildWindows walks them.
void CollectDescendants(HWND parent, std::vector<HWND>& out) {
  Window* p = FindWindowRecord(parent);
  if (p == nullptr) return;
  for (HWND child : p->children) {
    out.push_back(child);
    CollectDescendants(child, out);
  }
}

}  // namespace
}  // namespace user

using namespace user;

// Only the handle table is consulted: any handle with a live record counts, whatever its style or
// visibility.
BOOL WINAPI IsWindow(HWND hwnd) {
  return FindWindowRecord(hwnd) != nullptr ? TRUE : FALSE;
}

BOOL WINAPI IsWindowVisible(HWND hwnd) {
  return IsReallyVisible(hwnd) ? TRUE : FALSE;
}

BOOL WINAPI IsChild(HWND parent, HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  // Walks up only through WS_CHILD windows, so the walk stops at the first popup or top-level
  // window; a popup owned by parent is never reported as its child.
  while (w != nullptr && (w->style & WS_CHILD)) {
    if (w->parent == parent) return TRUE;
    w = FindWindowRecord(w->parent);
  }
  return FALSE;
}

HWND WINAPI GetParent(HWND hwnd) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return nullptr;
  // A child reports its parent, a popup its owner, and an overlapped top-level window null.
  if (w->style & WS_CHILD) return w->parent;
  if (w->style & WS_POPUP) return w->owner;
  return nullptr;
}

HWND WINAPI SetParent(HWND child, HWND newParent) {
  Window* w = ValidWindow(child);
  if (w == nullptr) return nullptr;
  if (newParent == nullptr) newParent = DesktopHandle();
  // A new parent that IsSelfOrDescendant reports for child is refused, as is a handle with no
  // record; a null newParent has already become the desktop.
  if (ValidWindow(newParent) == nullptr || IsSelfOrDescendant(child, newParent)) return nullptr;
  const HWND old = w->parent;
  const bool visible = (w->style & WS_VISIBLE) != 0;
  // A visible window is hidden for the move and shown again at 163 with SW_SHOWNA, so the move
  // does not activate it.
  if (visible) ShowWindow(child, SW_HIDE);
  // ShowWindow can run the window's own message handling, which may destroy it; the record is
  // looked up again so a destroyed child ends the call with null rather than a stale pointer.
  if ((w = FindWindowRecord(child)) == nullptr) return nullptr;
  // Taken out of the old parent's list before the parent is changed, so InsertIntoZOrder then puts
  // it at the top of the new parent's children.
  if (Window* p = FindWindowRecord(old)) std::erase(p->children, child);
  // The window keeps its place relative to its new parent's client area.
  w->parent = newParent;
  InsertIntoZOrder(child, HWND_TOP);
  if (visible) ShowWindow(child, SW_SHOWNA);
  return old == DesktopHandle() ? DesktopHandle() : old;
}

HWND WINAPI GetAncestor(HWND hwnd, UINT flags) {
  Window* w = ValidWindow(hwnd);
  // The desktop has no ancestors, so every flag gives null for it.
  if (w == nullptr || hwnd == DesktopHandle()) return nullptr;
  switch (flags) {
    case GA_PARENT:
      return w->parent;
    case GA_ROOT:
      return RootOf(hwnd);
    // Climbs from the root through owners until a window with no owner or an unknown handle, e.g.
    // a child of top-level t, with t owned by o, gives o.
    case GA_ROOTOWNER: {
      HWND root = RootOf(hwnd);
      while (Window* r = FindWindowRecord(root)) {
        if (r->owner == nullptr) break;
        root = r->owner;
      }
      return root;
    }
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}

HWND WINAPI GetWindow(HWND hwnd, UINT cmd) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return nullptr;
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (cmd == GW_OWNER) return w->owner;
  if (cmd == GW_ENABLEDPOPUP) {
    // Handles() is sorted and handles grow with each window made, so the earliest-made visible,
    // enabled popup owned by hwnd wins.
    for (HWND other : WindowTable::Get().Handles()) {
      Window* o = FindWindowRecord(other);
      if (o->owner == hwnd && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED)) return other;
    }
    return nullptr;
  }
  // The sibling commands use the parent's children vector, whose front is the top of the z-order;
  // with no parent record each of them returns null.
  Window* p = FindWindowRecord(w->parent);
  if (p == nullptr) return nullptr;
  const std::vector<HWND>& siblings = p->children;
  auto it = std::find(siblings.begin(), siblings.end(), hwnd);
  switch (cmd) {
    case GW_HWNDFIRST:
      return siblings.front();
    case GW_HWNDLAST:
      return siblings.back();
    case GW_HWNDNEXT:
      // NEXT steps one place down the z-order and PREV one place up; both give null at the ends
      // and when hwnd is not in the list.
      return (it == siblings.end() || it + 1 == siblings.end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV:
      return (it == siblings.begin() || it == siblings.end()) ? nullptr : *(it - 1);
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}

HWND WINAPI GetTopWindow(HWND hwnd) {
  return GetWindow(hwnd != nullptr ? hwnd : DesktopHandle(), GW_CHILD);
}

HWND WINAPI GetDesktopWindow(void) {
  return DesktopHandle();
}

HWND WINAPI GetLastActivePopup(HWND hwnd) {
  const HWND popup = GetWindow(hwnd, GW_ENABLEDPOPUP);
  // With no visible, enabled owned popup, the window itself is the answer.
  return popup != nullptr ? popup : hwnd;
}

BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
  if (proc == nullptr) return FALSE;
  // The top-level list is copied, so callbacks that make or destroy windows cannot disturb the
  // loop: windows destroyed meanwhile are skipped, windows made meanwhile are not visited.
  const std::vector<HWND> tops = FindWindowRecord(DesktopHandle())->children;
  for (HWND top : tops) {
    if (FindWindowRecord(top) != nullptr && !proc(top, lParam)) return FALSE;
  }
  return TRUE;
}

BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
  if (proc == nullptr) return FALSE;
  std::vector<HWND> all;
  // Every descendant is gathered before the first callback, so a null parent enumerates every
  // window under the desktop; FALSE means a callback stopped the walk.
  CollectDescendants(parent != nullptr ? parent : DesktopHandle(), all);
  for (HWND child : all) {
    if (FindWindowRecord(child) != nullptr && !proc(child, lParam)) return FALSE;
  }
  return TRUE;
}

BOOL WINAPI EnumThreadWindows(DWORD threadId, WNDENUMPROC proc, LPARAM lParam) {
  if (proc == nullptr) return FALSE;
  const std::vector<HWND> tops = FindWindowRecord(DesktopHandle())->children;
  for (HWND top : tops) {
    Window* w = FindWindowRecord(top);
    // Only top-level windows of the given thread are visited, never their children.
    if (w != nullptr && w->thread == threadId && !proc(top, lParam)) return FALSE;
  }
  return TRUE;
}

HWND WINAPI FindWindowExW(HWND parent, HWND childAfter, LPCWSTR className, LPCWSTR windowName) {
  Window* p = FindWindowRecord(parent != nullptr ? parent : DesktopHandle());
  if (p == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  // Children up to and including childAfter are skipped: with children [a, b, c] and childAfter a,
  // only b and c are tested, and a childAfter that is not a child of p finds nothing.
  bool started = childAfter == nullptr;
  for (HWND child : p->children) {
    if (!started) {
      started = child == childAfter;
      continue;
    }
    Window* w = FindWindowRecord(child);
    if (w != nullptr && TextMatches(*w, className, windowName)) return child;
  }
  return nullptr;
}

HWND WINAPI FindWindowW(LPCWSTR className, LPCWSTR windowName) {
  return FindWindowExW(nullptr, nullptr, className, windowName);
}

DWORD WINAPI GetWindowThreadProcessId(HWND hwnd, LPDWORD processId) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return 0;
  // Every window lives in this process, so the process id is always the current one.
  if (processId != nullptr) *processId = GetCurrentProcessId();
  return w->thread;
}

HWND WINAPI WindowFromPoint(POINT point) {
  const HitResult hit = HitTest(point);
  // A point over no window is credited to the desktop.
  return hit.hwnd != nullptr ? hit.hwnd : DesktopHandle();
}

HWND WINAPI ChildWindowFromPointEx(HWND parent, POINT point, UINT flags) {
  Window* p = ValidWindow(parent);
  if (p == nullptr) return nullptr;
  // point is in parent's client coordinates; adding the client origin gives screen coordinates,
  // e.g. origin (100, 50) and point (10, 5) give (110, 55).
  const POINT origin = ClientOrigin(parent);
  const POINT screen{point.x + origin.x, point.y + origin.y};
  // A point outside the parent's window rectangle gets null, except under the desktop, which takes
  // any point.
  if (parent != DesktopHandle() && !Contains(ScreenWindowRect(parent), screen)) return nullptr;
  // Only direct children are tested, topmost first, so the first match hides children beneath it;
  // with no match the parent itself is returned.
  for (HWND child : p->children) {
    Window* c = FindWindowRecord(child);
    if (c == nullptr) continue;
    if ((flags & CWP_SKIPINVISIBLE) && !(c->style & WS_VISIBLE)) continue;
    if ((flags & CWP_SKIPDISABLED) && (c->style & WS_DISABLED)) continue;
    if ((flags & CWP_SKIPTRANSPARENT) && (c->exStyle & WS_EX_TRANSPARENT)) continue;
    if (Contains(ScreenWindowRect(child), screen)) return child;
  }
  return parent;
}

HWND WINAPI ChildWindowFromPoint(HWND parent, POINT point) {
  return ChildWindowFromPointEx(parent, point, CWP_ALL);
}
