// Key names of session scripts: "enter", "f4", "a", "ctrl+v", "shift+tab", "alt+f4".
#pragma once

#include <windef.h>

#include <optional>
#include <string_view>

namespace desktop::session {

struct KeyChord {
  UINT virtualKey = 0;
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// The chord a name stands for, without regard to case; nothing for a name no key has.
std::optional<KeyChord> ParseKeyChord(std::string_view name);

}  // namespace desktop::session
