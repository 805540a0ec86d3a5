// The US keyboard layout: which key types a character, and which character a key types.
#pragma once

#include <windef.h>

#include <optional>

namespace user {

struct KeyStroke {
  UINT virtualKey;
  bool shift;
};

// The key (and shift) that types `c`, or nullopt when no key of the layout does.
std::optional<KeyStroke> KeyForChar(char16_t c);
// The character that `virtualKey` types with these modifiers, or nullopt for keys that
// type none (arrows, function keys, ...).
std::optional<char16_t> CharForKey(UINT virtualKey, bool shift, bool control, bool capsLock);

}  // namespace user
