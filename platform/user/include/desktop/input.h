// Input injection: what a user's mouse and keyboard would do, queued for the desktop.
//
// Events wait in the desktop's input queue until a message loop reads them; then the
// desktop hit-tests them (WM_NCHITTEST, capture, activation, WM_SETCURSOR, double-clicks,
// hover and leave tracking) and turns them into window messages. Each event is stamped
// with the virtual clock when it is injected, so a test spaces events apart with Sleep.
// Points are in screen coordinates.
#pragma once

#include <windef.h>

#include <string_view>

namespace desktop {

enum class MouseButton { Left, Right, Middle };

void InjectMouseMove(POINT screen);
void InjectMouseDown(MouseButton button, POINT screen);
void InjectMouseUp(MouseButton button, POINT screen);
// A move to the point, a press and a release.
void InjectClick(POINT screen, MouseButton button = MouseButton::Left);
// Two clicks at the same point and the same virtual time.
void InjectDoubleClick(POINT screen, MouseButton button = MouseButton::Left);
// A press and a release of the button with a move to `to` in between.
void InjectDrag(POINT from, POINT to, MouseButton button = MouseButton::Left);

// Virtual-key codes (VK_*). A letter key is its upper-case letter, a digit its digit.
void InjectKeyDown(UINT virtualKey);
void InjectKeyUp(UINT virtualKey);
// A press and release; with `shift`, `control` or `alt`, those keys are held around it.
void InjectKey(UINT virtualKey, bool shift = false, bool control = false, bool alt = false);
// Each character as the keys that type it on a US layout (shift included); characters no
// key types (Chinese, for example) arrive as VK_PACKET, whose WM_CHAR carries them.
void TypeText(std::u16string_view text);

// Input events not yet read by a message loop.
size_t PendingInputEvents();

// Runs the calling thread's messages (translating and dispatching them) until its queues
// and its input are empty and nothing needs painting. Timers that are due fire; the
// clock does not move.
void PumpMessages();
// Moves the virtual clock forward by `milliseconds`, firing every timer and hover that
// falls due on the way, each at its time, and running the messages they cause.
void AdvanceTime(DWORD milliseconds);

}  // namespace desktop
