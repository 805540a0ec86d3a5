/*
 * Keeps one TrackMouseEvent request for the whole desktop and turns it into leave and hover
 * messages. TrackMouseEvent sets, extends, cancels or queries that request. UpdateMouseTracking,
 * fed each mouse event read, ends tracking with a leave once the pointer is outside the tracked
 * area and restarts the hover clock when the pointer moves too far. FireDueHover, run at the start
 * of every message search, posts the hover once its time has passed, and HoverDue reports that
 * time. A request for another window replaces the old one and posts no leave for it.
 */
#include "mouse_tracking.h"

#include <winbase.h>

#include <cstdlib>

#include "geometry.h"
#include "hit_test.h"
#include "input_state.h"
#include "system_metrics.h"
#include "thread_queue.h"
#include "virtual_time.h"
#include "window.h"

namespace user {
namespace {

// hoverStart is a virtual-clock time, and hoverPoint is the centre of the hover rectangle.
struct Tracking {
  HWND hwnd = nullptr;
  DWORD flags = 0;  // TME_HOVER, TME_LEAVE, TME_NONCLIENT
  DWORD hoverTime = 0;
  uint64_t hoverStart = 0;
  POINT hoverPoint{};
};

Tracking& State() {
  static Tracking tracking;
  return tracking;
}

// With TME_NONCLIENT the area is any hit code other than HTCLIENT. Otherwise it is HTCLIENT only.
bool InsideTrackedArea(const Tracking& t, HWND under, int hit) {
  if (under != t.hwnd) return false;
  return (t.flags & TME_NONCLIENT) ? hit != HTCLIENT : hit == HTCLIENT;
}

void Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg{hwnd, message, wParam, lParam, NowTicks(), Input().lastRead};
  PostToQueue(msg, 0);
}

}  // namespace

void UpdateMouseTracking(HWND under, int hit, POINT screen) {
  Tracking& t = State();
  if (t.hwnd == nullptr) return;
  if (!InsideTrackedArea(t, under, hit)) {
    const HWND left = t.hwnd;
    const bool notify = t.flags & TME_LEAVE;
    const bool nonClient = t.flags & TME_NONCLIENT;
    // Tracking ends at the first exit, so a leave is posted at most once and any pending hover is
    // dropped with it.
    t = Tracking{};
    if (notify) Post(left, nonClient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
    return;
  }
  // The hover rectangle is centred on hoverPoint. Moving more than half its width or height from
  // there restarts the hover time from the new point.
  if ((t.flags & TME_HOVER) && (std::abs(screen.x - t.hoverPoint.x) > metrics::kHoverWidth / 2 ||
                                std::abs(screen.y - t.hoverPoint.y) > metrics::kHoverHeight / 2)) {
    t.hoverStart = Now();
    t.hoverPoint = screen;
  }
}

bool MouseTrackingActive() {
  return State().hwnd != nullptr;
}

std::optional<uint64_t> HoverDue() {
  const Tracking& t = State();
  if (t.hwnd == nullptr || !(t.flags & TME_HOVER)) return std::nullopt;
  // The due time is start plus hoverTime: a start of 1000 with a hoverTime of 400 is due at 1400.
  return t.hoverStart + t.hoverTime;
}

void FireDueHover() {
  const std::optional<uint64_t> due = HoverDue();
  if (!due || *due > Now()) return;
  Tracking& t = State();
  // A hover fires once, and another hover needs a new TrackMouseEvent.
  t.flags &= ~static_cast<DWORD>(TME_HOVER);
  const POINT pointer = Input().lastRead;
  // A non-client hover carries the hit code and screen coordinates. A client hover carries the MK
  // flags and client coordinates.
  if (t.flags & TME_NONCLIENT) {
    Post(t.hwnd, WM_NCMOUSEHOVER, DefaultHitTest(t.hwnd, pointer),
         MAKELPARAM(pointer.x, pointer.y));
  } else {
    const POINT origin = ClientOrigin(t.hwnd);
    Post(t.hwnd, WM_MOUSEHOVER, MouseKeyFlags(),
         MAKELPARAM(pointer.x - origin.x, pointer.y - origin.y));
  }
  // With no leave request remaining, the tracking is cleared.
  if (t.flags == 0 || t.flags == TME_NONCLIENT) t = Tracking{};
}

void StopMouseTracking(HWND hwnd) {
  // Clears the tracking only when it belongs to this window.
  if (State().hwnd == hwnd) State() = Tracking{};
}

void ResetMouseTracking() {
  State() = Tracking{};
}

}  // namespace user

using namespace user;

BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT request) {
  if (request == nullptr || request->cbSize != sizeof(TRACKMOUSEEVENT)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Tracking& t = State();
  // A query returns the current request, whatever the other flags are and without checking the
  // window.
  if (request->dwFlags & TME_QUERY) {
    request->dwFlags = t.flags;
    request->hwndTrack = t.hwnd;
    request->dwHoverTime = t.hoverTime;
    return TRUE;
  }
  if (ValidWindow(request->hwndTrack) == nullptr) return FALSE;
  const DWORD kinds = request->dwFlags & (TME_HOVER | TME_LEAVE);
  // Cancel removes only the kinds named. Tracking ends once neither hover nor leave remains, and a
  // cancel for a window that is not tracked still returns TRUE.
  if (request->dwFlags & TME_CANCEL) {
    if (t.hwnd == request->hwndTrack) {
      t.flags &= ~kinds;
      if ((t.flags & (TME_HOVER | TME_LEAVE)) == 0) t = Tracking{};
    }
    return TRUE;
  }
  const POINT pointer = Input().lastRead;
  const HitResult under = HitTest(pointer);
  Tracking wanted;
  wanted.hwnd = request->hwndTrack;
  wanted.flags = request->dwFlags & (TME_HOVER | TME_LEAVE | TME_NONCLIENT);
  wanted.hoverTime =
      request->dwHoverTime == HOVER_DEFAULT ? metrics::kHoverTime : request->dwHoverTime;
  wanted.hoverStart = Now();
  wanted.hoverPoint = pointer;
  // Tests the position of the last mouse message read, not the injected cursor.
  if (!InsideTrackedArea(wanted, under.hwnd, under.code)) {
    // The pointer is not over the window: a leave now, and no tracking.
    if (wanted.flags & TME_LEAVE) {
      MSG msg{wanted.hwnd,
              (wanted.flags & TME_NONCLIENT) ? static_cast<UINT>(WM_NCMOUSELEAVE)
                                             : static_cast<UINT>(WM_MOUSELEAVE),
              0,
              0,
              NowTicks(),
              pointer};
      PostToQueue(msg, 0);
    }
    return TRUE;
  }
  // Asking again for the same window adds to what it already tracks; a hover starts anew.
  if (t.hwnd == wanted.hwnd) wanted.flags |= t.flags & (TME_HOVER | TME_LEAVE);
  // Only hover and leave carry over from the old request. TME_NONCLIENT, the hover time and the
  // hover start all come from the new request.
  t = wanted;
  return TRUE;
}
