/*
 * Turns a script key name into a virtual-key code and modifier flags. ParseKeyChord lower-cases
 * the name and strips each leading shift, ctrl or control, and alt part up to its "+"; KeyOfName
 * then looks up what is left.
 */
#include "key_names.h"

#include <winuser.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace desktop::session {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// Named keys are tried first. Next comes a single letter or digit, whose upper-case ASCII code is
// its virtual-key code. Last comes "f" with one or two digits from 1 to 24, so "f4" gives VK_F1 +
// 3.
std::optional<UINT> KeyOfName(const std::string& name) {
  static const std::map<std::string, UINT> named = {
      {"enter", VK_RETURN},  {"return", VK_RETURN}, {"tab", VK_TAB},       {"esc", VK_ESCAPE},
      {"escape", VK_ESCAPE}, {"space", VK_SPACE},   {"back", VK_BACK},     {"backspace", VK_BACK},
      {"delete", VK_DELETE}, {"del", VK_DELETE},    {"insert", VK_INSERT}, {"home", VK_HOME},
      {"end", VK_END},       {"pageup", VK_PRIOR},  {"pagedown", VK_NEXT}, {"up", VK_UP},
      {"down", VK_DOWN},     {"left", VK_LEFT},     {"right", VK_RIGHT},
  };
  if (auto it = named.find(name); it != named.end()) return it->second;
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    return static_cast<UINT>(std::toupper(static_cast<unsigned char>(name[0])));
  }
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f' &&
      std::all_of(name.begin() + 1, name.end(), [](unsigned char c) { return std::isdigit(c); })) {
    const int number = std::stoi(name.substr(1));
    if (number >= 1 && number <= 24) return static_cast<UINT>(VK_F1 + number - 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyChord> ParseKeyChord(std::string_view name) {
  KeyChord chord;
  // Lowering first makes "Ctrl+V" and "ctrl+v" the same chord.
  std::string rest = Lower(name);
  for (;;) {
    const size_t plus = rest.find('+');
    // A lone "+" or a trailing one names no key.
    if (plus == std::string::npos || plus + 1 == rest.size()) break;
    const std::string modifier = rest.substr(0, plus);
    if (modifier == "shift") {
      chord.shift = true;
    } else if (modifier == "ctrl" || modifier == "control") {
      chord.control = true;
    } else if (modifier == "alt") {
      chord.alt = true;
    } else {
      // Any other part before a "+" rejects the whole name; a modifier given twice only sets its
      // flag again.
      return std::nullopt;
    }
    rest = rest.substr(plus + 1);
  }
  const std::optional<UINT> key = KeyOfName(rest);
  if (!key) return std::nullopt;
  chord.virtualKey = *key;
  return chord;
}

}  // namespace desktop::session
