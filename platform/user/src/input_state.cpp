/*
 * Holds the desktop's single raw-input state and the calls that feed and read it. The
 * desktop::Inject* and TypeText functions build InputEvents, stamp each with the virtual clock,
 * update the cursor and the injected key table at once, and append the event to the deque that the
 * message loop reads later. The Win32 queries answer from this state: GetAsyncKeyState reads the
 * injected table, while GetKeyState and GetKeyboardState read `keys`, the table as of the messages
 * read so far. ResetInput clears everything except the pointer position.
 */
#include "input_state.h"

#include <winbase.h>

#include <desktop/input.h>

#include "keyboard_layout.h"
#include "virtual_time.h"

namespace user {

// A function-local static, so there is one state for the process, built on first use.
InputState& Input() {
  static InputState state;
  return state;
}

// Keeps the pointer where it is across a reset and sets lastRead to the same point, so both
// positions agree after the reset.
void ResetInput() {
  const POINT cursor = Input().cursor;
  Input() = InputState{};
  Input().cursor = cursor;
  Input().lastRead = cursor;
}

// Bit 0x80 is the down bit. Bit 0x01 flips only on an up-to-down change, so a repeated down
// without an up does not flip it. Caps Lock traced: 0x00, then down gives 0x81, up gives 0x01,
// down gives 0x80, up gives 0x00.
void SetKeyDown(BYTE* keys, UINT vk, bool down) {
  auto set = [&](UINT key) {
    if (down) {
      // The low bit toggles on every press, as Caps Lock shows it.
      if (!(keys[key] & 0x80)) keys[key] ^= 0x01;
      keys[key] |= 0x80;
    } else {
      keys[key] &= static_cast<BYTE>(~0x80);
    }
  };
  set(vk & 0xFF);
  // The generic modifier keys and their left-hand keys move together.
  if (vk == VK_SHIFT) set(VK_LSHIFT);
  if (vk == VK_CONTROL) set(VK_LCONTROL);
  if (vk == VK_MENU) set(VK_LMENU);
  // A right-hand key also sets or clears the generic key, so the generic bit follows whichever
  // side was pressed or released last.
  if (vk == VK_LSHIFT || vk == VK_RSHIFT) set(VK_SHIFT);
  if (vk == VK_LCONTROL || vk == VK_RCONTROL) set(VK_CONTROL);
  if (vk == VK_LMENU || vk == VK_RMENU) set(VK_MENU);
}

// Only the low byte of the key indexes the table, so any value maps to one of the 256 entries.
bool IsKeyDown(const BYTE* keys, UINT vk) {
  return (keys[vk & 0xFF] & 0x80) != 0;
}

// Reads `keys`, not `asyncKeys`, so the flags describe the buttons as of the messages read so far
// and not events still waiting in the queue.
WPARAM MouseKeyFlags() {
  const BYTE* keys = Input().keys;
  WPARAM flags = 0;
  if (IsKeyDown(keys, VK_LBUTTON)) flags |= MK_LBUTTON;
  if (IsKeyDown(keys, VK_RBUTTON)) flags |= MK_RBUTTON;
  if (IsKeyDown(keys, VK_MBUTTON)) flags |= MK_MBUTTON;
  if (IsKeyDown(keys, VK_SHIFT)) flags |= MK_SHIFT;
  if (IsKeyDown(keys, VK_CONTROL)) flags |= MK_CONTROL;
  return flags;
}

}  // namespace user

namespace desktop {
namespace {

using user::InputEvent;

// Indexed by InputEvent::button. The order must match ButtonIndex: 0 left, 1 right, 2 middle.
constexpr UINT kButtonKeys[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};

// The cursor and asyncKeys change as soon as an event is injected, so GetCursorPos and
// GetAsyncKeyState see it before any loop reads it. The `keys` table is left for the reader.
void Queue(InputEvent event) {
  user::InputState& input = user::Input();
  event.time = user::Now();
  switch (event.kind) {
    case InputEvent::Kind::MouseMove:
      input.cursor = event.pt;
      break;
    case InputEvent::Kind::MouseDown:
    case InputEvent::Kind::MouseUp:
      input.cursor = event.pt;
      user::SetKeyDown(input.asyncKeys, kButtonKeys[event.button],
                       event.kind == InputEvent::Kind::MouseDown);
      break;
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
      // A VK_PACKET event carries a character, not a physical key, so it leaves the injected table
      // alone.
      if (event.virtualKey != VK_PACKET) {
        user::SetKeyDown(input.asyncKeys, event.virtualKey,
                         event.kind == InputEvent::Kind::KeyDown);
      }
      break;
  }
  input.events.push_back(event);
}

int ButtonIndex(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return 0;
    case MouseButton::Right:
      return 1;
    case MouseButton::Middle:
      return 2;
  }
  // Reached only for a value outside the enum. Such a value is treated as the left button.
  return 0;
}

}  // namespace

void InjectMouseMove(POINT screen) {
  Queue({InputEvent::Kind::MouseMove, 0, screen});
}

void InjectMouseDown(MouseButton button, POINT screen) {
  Queue({InputEvent::Kind::MouseDown, ButtonIndex(button), screen});
}

void InjectMouseUp(MouseButton button, POINT screen) {
  Queue({InputEvent::Kind::MouseUp, ButtonIndex(button), screen});
}

// Queues three events in order at the same point: a move, a down and an up.
void InjectClick(POINT screen, MouseButton button) {
  InjectMouseMove(screen);
  InjectMouseDown(button, screen);
  InjectMouseUp(button, screen);
}

// Adds a second down and up at the same point with the same button. Each event is stamped with
// Now() when it is queued.
void InjectDoubleClick(POINT screen, MouseButton button) {
  InjectClick(screen, button);
  InjectMouseDown(button, screen);
  InjectMouseUp(button, screen);
}

// The button stays down across the move to `to`, so the move is read with the button held.
void InjectDrag(POINT from, POINT to, MouseButton button) {
  InjectMouseMove(from);
  InjectMouseDown(button, from);
  InjectMouseMove(to);
  InjectMouseUp(button, to);
}

void InjectKeyDown(UINT virtualKey) {
  Queue({InputEvent::Kind::KeyDown, 0, {}, virtualKey});
}

void InjectKeyUp(UINT virtualKey) {
  Queue({InputEvent::Kind::KeyUp, 0, {}, virtualKey});
}

// Presses the modifiers in the order shift, control, alt and releases them in reverse, so they
// nest around the key.
void InjectKey(UINT virtualKey, bool shift, bool control, bool alt) {
  if (shift) InjectKeyDown(VK_SHIFT);
  if (control) InjectKeyDown(VK_CONTROL);
  if (alt) InjectKeyDown(VK_MENU);
  InjectKeyDown(virtualKey);
  InjectKeyUp(virtualKey);
  if (alt) InjectKeyUp(VK_MENU);
  if (control) InjectKeyUp(VK_CONTROL);
  if (shift) InjectKeyUp(VK_SHIFT);
}

// A character that KeyForChar cannot map, such as u'é', goes out as a VK_PACKET down and up pair.
// The character itself travels in `packet`.
void TypeText(std::u16string_view text) {
  for (char16_t c : text) {
    if (auto stroke = user::KeyForChar(c)) {
      InjectKey(stroke->virtualKey, stroke->shift);
    } else {
      InputEvent down{InputEvent::Kind::KeyDown, 0, {}, VK_PACKET};
      down.packet = c;
      InputEvent up = down;
      up.kind = InputEvent::Kind::KeyUp;
      Queue(down);
      Queue(up);
    }
  }
}

size_t PendingInputEvents() {
  return user::Input().events.size();
}

}  // namespace desktop

using namespace user;

// 0x8000 is set when the key is down, and the low bit is the toggle. Both come from `keys`.
SHORT WINAPI GetKeyState(int virtKey) {
  const BYTE state = Input().keys[virtKey & 0xFF];
  return static_cast<SHORT>(((state & 0x80) ? 0x8000 : 0) | (state & 0x01));
}

// Reports only the down bit. The async table carries no toggle here.
SHORT WINAPI GetAsyncKeyState(int virtKey) {
  return static_cast<SHORT>((Input().asyncKeys[virtKey & 0xFF] & 0x80) ? 0x8000 : 0);
}

BOOL WINAPI GetKeyboardState(PBYTE keyState) {
  if (keyState == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The caller's buffer must hold 256 bytes.
  for (int i = 0; i < 256; ++i) keyState[i] = Input().keys[i];
  return TRUE;
}

BOOL WINAPI GetCursorPos(LPPOINT point) {
  if (point == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *point = Input().cursor;
  return TRUE;
}

// The cursor moves at once through Queue, and a move event is left for the loop to read.
BOOL WINAPI SetCursorPos(int x, int y) {
  desktop::InjectMouseMove(POINT{x, y});
  return TRUE;
}

UINT WINAPI GetDoubleClickTime(void) {
  return Input().doubleClickTime;
}

BOOL WINAPI SetDoubleClickTime(UINT ms) {
  // Zero restores the 500 ms default.
  Input().doubleClickTime = ms == 0 ? 500 : ms;
  return TRUE;
}
