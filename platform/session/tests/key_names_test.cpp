// Key names of scripts.
#include <gtest/gtest.h>
#include <winuser.h>

#include "key_names.h"

namespace {

using desktop::session::KeyChord;
using desktop::session::ParseKeyChord;

// Each name must parse, and its key and all three modifiers must come out as listed. Names ignore
// case ("Tab", "F12"), and a letter maps to its uppercase virtual key, so "a" gives 'A'.
TEST(KeyNamesTest, NamesAndChords) {
  struct Case {
    const char* name;
    UINT key;
    bool shift, control, alt;
  };
  const Case cases[] = {
      {"enter", VK_RETURN, false, false, false},
      {"Tab", VK_TAB, false, false, false},
      {"esc", VK_ESCAPE, false, false, false},
      {"a", 'A', false, false, false},
      {"7", '7', false, false, false},
      {"f4", VK_F4, false, false, false},
      {"F12", VK_F12, false, false, false},
      {"ctrl+v", 'V', false, true, false},
      {"shift+tab", VK_TAB, true, false, false},
      {"alt+f4", VK_F4, false, false, true},
      {"ctrl+shift+end", VK_END, true, true, false},
      {"pagedown", VK_NEXT, false, false, false},
  };
  for (const Case& c : cases) {
    const std::optional<KeyChord> chord = ParseKeyChord(c.name);
    ASSERT_TRUE(chord.has_value()) << c.name;
    EXPECT_EQ(chord->virtualKey, c.key) << c.name;
    EXPECT_EQ(chord->shift, c.shift) << c.name;
    EXPECT_EQ(chord->control, c.control) << c.name;
    EXPECT_EQ(chord->alt, c.alt) << c.name;
  }
}

// None of these may yield a chord: an empty name, a lone or trailing '+', an unknown modifier, f0
// and f25, trailing junk after a key, two letters, a misspelt name, and a modifier standing where
// the key should be.
TEST(KeyNamesTest, NamesNoKeyHas) {
  for (const char* name :
       {"", "+", "ctrl+", "hyper+a", "f0", "f25", "f1x", "ab", "enterr", "ctrl+ctrl"}) {
    EXPECT_FALSE(ParseKeyChord(name).has_value()) << name;
  }
}

}  // namespace
