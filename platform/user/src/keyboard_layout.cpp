/*
 * Maps between characters and US-layout virtual keys in both directions. Both directions share the
 * letter ranges, the shifted-digit string and the OEM punctuation table, plus a few control
 * characters. KeyForChar gives the key and shift state that type a character. CharForKey gives the
 * character a key types under the given modifiers, and Caps Lock matters only for letters.
 */
#include "keyboard_layout.h"

#include <winuser.h>

namespace user {
namespace {

struct OemKey {
  UINT vk;
  char16_t plain;
  char16_t shifted;
};

constexpr OemKey kOemKeys[] = {
    {VK_OEM_1, u';', u':'},     {VK_OEM_PLUS, u'=', u'+'},   {VK_OEM_COMMA, u',', u'<'},
    {VK_OEM_MINUS, u'-', u'_'}, {VK_OEM_PERIOD, u'.', u'>'}, {VK_OEM_2, u'/', u'?'},
    {VK_OEM_3, u'`', u'~'},     {VK_OEM_4, u'[', u'{'},      {VK_OEM_5, u'\\', u'|'},
    {VK_OEM_6, u']', u'}'},     {VK_OEM_7, u'\'', u'"'},
};

// Entry d is what shift types on digit key d: index 0 gives ')' and index 1 gives '!'.
constexpr char16_t kShiftedDigits[] = u")!@#$%^&*(";

}  // namespace

std::optional<KeyStroke> KeyForChar(char16_t c) {
  // A letter's virtual key equals its upper-case code, so 'c' becomes key 'C' (0x43) without
  // shift.
  if (c >= u'a' && c <= u'z') return KeyStroke{static_cast<UINT>(c - u'a' + 'A'), false};
  if (c >= u'A' && c <= u'Z') return KeyStroke{static_cast<UINT>(c), true};
  if (c >= u'0' && c <= u'9') return KeyStroke{static_cast<UINT>(c), false};
  for (int d = 0; d < 10; ++d) {
    if (kShiftedDigits[d] == c) return KeyStroke{static_cast<UINT>('0' + d), true};
  }
  for (const OemKey& key : kOemKeys) {
    if (key.plain == c) return KeyStroke{key.vk, false};
    if (key.shifted == c) return KeyStroke{key.vk, true};
  }
  switch (c) {
    case u' ':
      return KeyStroke{VK_SPACE, false};
    case u'\r':
    // Both CR and LF map to Return. CharForKey gives back '\r', so '\n' does not round-trip.
    case u'\n':
      return KeyStroke{VK_RETURN, false};
    case u'\t':
      return KeyStroke{VK_TAB, false};
    case u'\b':
      return KeyStroke{VK_BACK, false};
    case 27:
      return KeyStroke{VK_ESCAPE, false};
    default:
      return std::nullopt;
  }
}

std::optional<char16_t> CharForKey(UINT vk, bool shift, bool control, bool capsLock) {
  if (vk >= 'A' && vk <= 'Z') {
    // Control with a letter gives the control character whatever the shift state: 'A' gives 1 and
    // 'Z' gives 26.
    if (control) return static_cast<char16_t>(vk - 'A' + 1);
    // Shift and Caps Lock cancel each other out. Either one alone gives upper case, and both
    // together give lower case.
    const bool upper = shift != capsLock;
    return static_cast<char16_t>(upper ? vk : vk - 'A' + 'a');
  }
  // Control with any key other than a letter types nothing.
  if (control) return std::nullopt;
  if (vk >= '0' && vk <= '9') return shift ? kShiftedDigits[vk - '0'] : static_cast<char16_t>(vk);
  // Numpad digits ignore shift, and VK_NUMPAD3 gives '3'.
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<char16_t>(u'0' + (vk - VK_NUMPAD0));
  for (const OemKey& key : kOemKeys) {
    if (key.vk == vk) return shift ? key.shifted : key.plain;
  }
  switch (vk) {
    case VK_SPACE:
      return u' ';
    case VK_RETURN:
      return u'\r';
    case VK_TAB:
      return u'\t';
    case VK_BACK:
      return u'\b';
    case VK_ESCAPE:
      return char16_t{27};
    case VK_MULTIPLY:
      return u'*';
    case VK_ADD:
      return u'+';
    case VK_SUBTRACT:
      return u'-';
    case VK_DECIMAL:
      return u'.';
    case VK_DIVIDE:
      return u'/';
    default:
      return std::nullopt;
  }
}

}  // namespace user
