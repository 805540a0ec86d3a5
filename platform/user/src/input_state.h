// The raw input of the desktop: injected events waiting to be read, the key and button
// states (as messages read so far show them, and as injected), and the cursor position.
#pragma once

#include <winuser.h>

#include <cstdint>
#include <deque>

namespace user {

struct InputEvent {
  enum class Kind { MouseMove, MouseDown, MouseUp, KeyDown, KeyUp };
  Kind kind;
  int button = 0;  // 0 left, 1 right, 2 middle
  POINT pt{};
  UINT virtualKey = 0;
  char16_t packet = 0;  // the character of a VK_PACKET key
  uint64_t time = 0;
};

struct InputState {
  std::deque<InputEvent> events;
  BYTE keys[256] = {};       // as read by the message loop (GetKeyState)
  BYTE asyncKeys[256] = {};  // as injected (GetAsyncKeyState)
  POINT cursor{};            // where the injected pointer is now
  POINT lastRead{};          // where it was at the last mouse message read
  UINT doubleClickTime = 500;
  int beeps = 0;  // MessageBeep calls
};

InputState& Input();
void ResetInput();
void SetKeyDown(BYTE* keys, UINT virtualKey, bool down);
bool IsKeyDown(const BYTE* keys, UINT virtualKey);
// MK_* flags of the key state read so far.
WPARAM MouseKeyFlags();

}  // namespace user
