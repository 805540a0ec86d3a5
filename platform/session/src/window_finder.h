// Finding windows as a user finds them: top-level windows by caption or class, controls by
// their id inside a window. Only visible windows count.
#pragma once

#include <windef.h>

#include <optional>
#include <string>
#include <vector>

namespace desktop::session {

struct WindowQuery {
  std::optional<std::u16string> caption;    // exact, or a prefix followed by "*"
  std::optional<std::u16string> className;  // without regard to case, as Windows compares them
};

// The topmost visible top-level window that matches, or null.
HWND FindTopLevel(const WindowQuery& query);

// The visible descendants of `root` with control id `id` (and of that class), in the
// order of a depth-first walk.
std::vector<HWND> FindControls(HWND root, int id, const std::optional<std::u16string>& className);

std::u16string WindowText(HWND hwnd);

// "\"caption\" (class C)" for messages.
std::string Describe(const WindowQuery& query);

}  // namespace desktop::session
