// CreateWindowExW and DestroyWindow: the records, and the messages of birth and death in
// their Windows order.
#include <winbase.h>

#include <algorithm>

#include "clipboard_state.h"
#include "desktop_init.h"
#include "dispatch.h"
#include "focus_state.h"
#include "geometry.h"
#include "hooks.h"
#include "mouse_tracking.h"
#include "painting.h"
#include "thread_queue.h"
#include "timers.h"
#include "window.h"
#include "window_pos.h"

namespace user {
namespace {

// Pixel step between cascade slots. With the modulo-10 cycle below, default windows start at the
// work area's corner, then 26, 52, … up to 234 pixels right and down, and then start over at the
// corner.
constexpr int kDefaultStep = 26;

// Where CW_USEDEFAULT puts an overlapped window: a cascade from the work area's corner,
// three quarters of the screen in size.
void ApplyDefaultPosition(int& x, int& y, int& cx, int& cy, bool overlapped) {
  // Shared by every call, so each overlapped window placed with a CW_USEDEFAULT x takes the next
  // cascade slot; the counter only grows and the modulo wraps it.
  static int cascade = 0;
  const RECT work = WorkArea();
  // Only x is tested. When it is CW_USEDEFAULT, y is replaced along with it, whatever the caller
  // passed for y.
  if (x == CW_USEDEFAULT) {
    if (overlapped) {
      x = work.left + kDefaultStep * (cascade % 10);
      y = work.top + kDefaultStep * (cascade % 10);
      ++cascade;
    } else {
      // Child and popup windows get no cascade; they default to the origin.
      x = y = 0;
    }
  }
  // Only cx is tested and cy follows it. A 1920 × 1040 work area gives a 1440 × 780 window; a
  // child or popup gets 0 × 0.
  if (cx == CW_USEDEFAULT) {
    if (overlapped) {
      cx = Width(work) * 3 / 4;
      cy = Height(work) * 3 / 4;
    } else {
      cx = cy = 0;
    }
  }
}

// Sends WM_PARENTNOTIFY up the parent chain, with the event and id in wParam and the first child's
// handle in lParam. A window that is not a child, or that has WS_EX_NOPARENTNOTIFY, ends the walk,
// so its own parent is not told.
void NotifyParent(HWND child, UINT event) {
  Window* c = FindWindowRecord(child);
  if (c == nullptr) return;
  // Read once, so every ancestor gets the id of the window the event is about, not the id of the
  // window it heard from.
  const UINT_PTR id = c->id;
  HWND current = child;
  // Each ancestor hears of it while the chain stays one of notifying children.
  while (true) {
    // Looked up each round because Deliver runs window procedures that may destroy windows in the
    // chain.
    Window* w = FindWindowRecord(current);
    if (w == nullptr || !(w->style & WS_CHILD) || (w->exStyle & WS_EX_NOPARENTNOTIFY)) break;
    const HWND parent = w->parent;
    Deliver(parent, WM_PARENTNOTIFY, MAKEWPARAM(event, id), reinterpret_cast<LPARAM>(child));
    current = parent;
  }
}

// The window may widen or narrow the default limits through WM_GETMINMAXINFO. The std::max keeps
// the upper bound at least the lower, as std::clamp needs: a minimum of 112 and a maximum of 100
// both give 112.
void ClampToTrackSize(HWND hwnd, int& cx, int& cy) {
  MINMAXINFO info = DefaultMinMaxInfo(hwnd);
  Deliver(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  cx = std::clamp<int>(cx, info.ptMinTrackSize.x,
                       std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
  cy = std::clamp<int>(cy, info.ptMinTrackSize.y,
                       std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
}

// Frees the record of a window whose WM_NCDESTROY has been sent.
void Release(HWND hwnd) {
  // Unlinks the window from its parent's children, drops its queued messages and erases the
  // record; it sends nothing. CreateWindowExW also calls it when a CBT hook refuses creation,
  // before any message has reached the window.
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return;
  if (Window* p = FindWindowRecord(w->parent)) std::erase(p->children, hwnd);
  ForgetWindowMessages(hwnd);
  WindowTable::Get().Erase(hwnd);
}

// Top-down order: the window gets WM_DESTROY before any of its children, and each child before its
// own children.
void SendDestroy(HWND hwnd) {
  Deliver(hwnd, WM_DESTROY, 0, 0);
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return;
  // Copied so the loop is unaffected if a WM_DESTROY handler changes the children list.
  const std::vector<HWND> children = w->children;
  for (HWND child : children) {
    if (Window* c = FindWindowRecord(child)) {
      // Flagged before its message, so a DestroyWindow call on this child from a handler returns
      // TRUE at once.
      c->destroying = true;
      SendDestroy(child);
    }
  }
}

// Bottom-up order: every descendant is released before this window. Its timers, mouse tracking,
// clipboard ties and DCs are dropped before WM_NCDESTROY, and Release then frees the record.
void SendNcDestroy(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return;
  // A copy is needed, since Release of each child erases it from this very list.
  const std::vector<HWND> children = w->children;
  for (HWND child : children) SendNcDestroy(child);
  KillWindowTimers(hwnd);
  StopMouseTracking(hwnd);
  ForgetClipboardWindow(hwnd);
  ForgetWindowDCs(hwnd);
  Deliver(hwnd, WM_NCDESTROY, 0, 0);
  Release(hwnd);
}

// Flags the whole subtree before any WM_DESTROY goes out, so a re-entrant DestroyWindow on any
// part of it returns early.
void MarkDestroying(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return;
  w->destroying = true;
  for (HWND child : w->children) MarkDestroying(child);
}

}  // namespace

}  // namespace user

using namespace user;

HWND WINAPI CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style,
                            int x, int y, int width, int height, HWND parent, HMENU menu,
                            HINSTANCE instance, LPVOID param) {
  EnsureDesktop();  // the system classes ("#32770", "Button", ...) exist before any window
  // Looked up by name or atom, preferring a class registered by the caller's instance.
  ClassPtr cls = ClassRegistry::Get().Find(className, instance);
  if (!cls) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  HWND owner = nullptr;
  // HWND_MESSAGE is taken as no parent, so such a window is made as an ordinary top-level window.
  if (parent == HWND_MESSAGE) parent = nullptr;
  if (style & WS_CHILD) {
    if (parent == nullptr) {
      SetLastError(ERROR_TLW_WITH_WSCHILD);
      return nullptr;
    }
    if (ValidWindow(parent) == nullptr) return nullptr;
  } else if (parent != nullptr) {
    // A non-child given a parent is owned instead, and by the root of that window's chain, so
    // naming a child control as parent makes its top-level ancestor the owner.
    if (ValidWindow(parent) == nullptr) return nullptr;
    owner = RootOf(parent);
    parent = nullptr;
  }
  const bool overlapped = !(style & (WS_CHILD | WS_POPUP));
  // Overlapped windows always have a caption and clip their siblings.
  if (overlapped) style |= WS_CAPTION | WS_CLIPSIBLINGS;
  // The raised window edge goes with dialog and sizing frames, and with nothing else.
  if ((exStyle & WS_EX_DLGMODALFRAME) || (style & (WS_DLGFRAME | WS_THICKFRAME))) {
    exStyle |= WS_EX_WINDOWEDGE;
  } else {
    exStyle &= ~static_cast<DWORD>(WS_EX_WINDOWEDGE);
  }
  // An owned window stays above its owner: a top-most owner's windows are top-most too.
  if (const Window* o = owner != nullptr ? FindWindowRecord(owner) : nullptr;
      o != nullptr && (o->exStyle & WS_EX_TOPMOST)) {
    exStyle |= WS_EX_TOPMOST;
  }
  // Visibility and min/max state are held back, so the window is created hidden and shown through
  // ShowWindow only after WM_CREATE. CREATESTRUCT still reports these bits in its style.
  const DWORD wantedShow = style & (WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE);
  style &= ~(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE);
  ApplyDefaultPosition(x, y, width, height, overlapped);

  // The record exists and is in the z-order before any hook or message, so both can query it by
  // handle.
  Window& w = WindowTable::Get().Create();
  const HWND hwnd = w.handle;
  w.cls = cls;
  w.proc = cls->proc;
  w.style = style;
  w.exStyle = exStyle;
  // Top-level windows record the desktop as parent; their owner is kept apart.
  w.parent = parent != nullptr ? parent : DesktopHandle();
  w.owner = owner;
  // For a child, the menu argument is its control id.
  w.id = reinterpret_cast<UINT_PTR>(menu);
  w.instance = instance;
  w.extra.assign(static_cast<size_t>(cls->windowExtraBytes), 0);
  w.thread = GetCurrentThreadId();
  w.rect = MakeRect(x, y, x + width, y + height);
  w.client = w.rect;
  w.normalRect = w.rect;
  InsertIntoZOrder(hwnd, (style & WS_CHILD) ? HWND_BOTTOM : HWND_TOP);

  // hwndParent is the parent for a child and the owner for anything else.
  CREATESTRUCTW cs{param,     instance, menu, parent != nullptr ? parent : owner,    height,
                   width,     y,        x,    static_cast<LONG>(style | wantedShow), windowName,
                   className, exStyle};
  if (HooksInstalled(WH_CBT)) {
    CBT_CREATEWNDW cbt{&cs, (style & WS_CHILD) ? HWND_BOTTOM : HWND_TOP};
    // A non-zero answer from a CBT hook vetoes creation. The record is freed and the window gets
    // no message at all.
    if (CallHooks(WH_CBT, HCBT_CREATEWND, reinterpret_cast<WPARAM>(hwnd),
                  reinterpret_cast<LPARAM>(&cbt)) != 0) {
      Release(hwnd);
      return nullptr;
    }
  }

  // Only overlapped windows and windows with a sizing frame are clamped. cs is updated too, so
  // WM_NCCREATE and WM_CREATE see the clamped size.
  if ((style & WS_THICKFRAME) || overlapped) {
    ClampToTrackSize(hwnd, width, height);
    if (Window* rec = FindWindowRecord(hwnd)) {
      rec->rect = MakeRect(x, y, x + width, y + height);
      rec->client = rec->rect;
      rec->normalRect = rec->rect;
    }
    cs.cx = width;
    cs.cy = height;
  }

  // A FALSE answer from WM_NCCREATE aborts creation, but WM_NCDESTROY is still sent so the
  // procedure can undo what it set up.
  if (!Deliver(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    SendNcDestroy(hwnd);
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // With wParam FALSE, lParam is a single rectangle: the window rectangle goes in and the client
  // rectangle comes out.
  if (Window* rec = FindWindowRecord(hwnd)) {
    RECT client = rec->rect;
    Deliver(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
    if (Window* again = FindWindowRecord(hwnd)) again->client = client;
  }
  // An answer of -1 from WM_CREATE takes the full DestroyWindow path, so WM_DESTROY is sent and
  // then WM_NCDESTROY.
  if (Deliver(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Window* rec = FindWindowRecord(hwnd);
  if (rec == nullptr) return nullptr;
  const RECT client = rec->client;
  // Both report the client area as WM_NCCALCSIZE left it.
  Deliver(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(Width(client), Height(client)));
  Deliver(hwnd, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
  NotifyParent(hwnd, WM_CREATE);
  // Any of the messages above may have destroyed the window, and then the caller gets null.
  if (FindWindowRecord(hwnd) == nullptr) return nullptr;

  if (wantedShow & WS_VISIBLE) {
    int show = SW_SHOW;
    // When both bits are set, minimise overrides maximise.
    if (wantedShow & WS_MAXIMIZE) show = SW_SHOWMAXIMIZED;
    if (wantedShow & WS_MINIMIZE) show = SW_SHOWMINIMIZED;
    ShowWindow(hwnd, show);
  } else if (wantedShow & WS_MAXIMIZE) {
    // A maximised but hidden window only gets the style bit; it keeps its created size until
    // shown.
    if (Window* again = FindWindowRecord(hwnd)) again->style |= WS_MAXIMIZE;
  }
  return FindWindowRecord(hwnd) != nullptr ? hwnd : nullptr;
}

BOOL WINAPI DestroyWindow(HWND hwnd) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr || hwnd == DesktopHandle()) return FALSE;
  // Being destroyed already: succeed without sending the destruction messages again.
  if (w->destroying) return TRUE;
  if (HooksInstalled(WH_CBT) &&
      CallHooks(WH_CBT, HCBT_DESTROYWND, reinterpret_cast<WPARAM>(hwnd), 0) != 0) {
    return FALSE;
  }
  // The parent hears of it before anything is hidden or torn down.
  NotifyParent(hwnd, WM_DESTROY);
  if ((w = FindWindowRecord(hwnd)) == nullptr) return TRUE;
  if (w->style & WS_VISIBLE) {
    // Hiding first repaints what the window covered, and moves activation elsewhere if it was
    // active.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  }
  // Owned windows go first.
  for (HWND other : WindowTable::Get().Handles()) {
    Window* o = FindWindowRecord(other);
    // Recursion also takes each owned window's own owned windows down before it.
    if (o != nullptr && o->owner == hwnd && !o->destroying) DestroyWindow(other);
  }
  if (FindWindowRecord(hwnd) == nullptr) return TRUE;
  // The subtree is flagged before focus changes and WM_DESTROY, so handlers that call
  // DestroyWindow on it return TRUE.
  MarkDestroying(hwnd);

  FocusState& focus = Focus();
  // Capture, focus and activation leave the window while its record and its children still exist.
  if (focus.capture != nullptr && IsSelfOrDescendant(hwnd, focus.capture)) ReleaseCapture();
  if (focus.focus != nullptr && IsSelfOrDescendant(hwnd, focus.focus)) SetFocus(nullptr);
  if (focus.active == hwnd) ActivateOtherThan(hwnd);

  // WM_DESTROY goes out top-down, then focus records are cleared, then WM_NCDESTROY goes out
  // bottom-up, freeing each record.
  SendDestroy(hwnd);
  ForgetFocusOf(hwnd);
  SendNcDestroy(hwnd);
  return TRUE;
}
