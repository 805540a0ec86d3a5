/*
 * Finds the windows a script names in the live window tree. FindTopLevel walks top-level windows
 * through EnumWindows and stops at the first visible one whose caption and class both match.
 * FindControls walks every visible descendant of a root depth first and gathers those with a given
 * control id. Class names compare with ASCII letters folded to lower case, and a caption pattern
 * ending in '*' matches as a prefix. Describe renders a query for error messages.
 */
#include "window_finder.h"

#include <winuser.h>

#include <algorithm>

#include "utf.h"

namespace desktop::session {
namespace {

std::u16string ClassOf(HWND hwnd) {
  char16_t name[256] = {};
  const int length = GetClassNameW(hwnd, name, 256);
  // A failed GetClassNameW returns 0, which gives an empty class.
  return std::u16string(name, static_cast<size_t>(std::max(length, 0)));
}

bool SameClass(std::u16string a, std::u16string b) {
  auto lower = [](std::u16string& s) {
    for (char16_t& c : s) {
      // Only A to Z are folded, so "Edit" equals "edit", but letters outside ASCII must match
      // exactly.
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
  };
  lower(a);
  lower(b);
  return a == b;
}

// A pattern that ends in "*" matches every caption that starts with the rest.
bool CaptionMatches(const std::u16string& caption, const std::u16string& pattern) {
  if (!pattern.empty() && pattern.back() == u'*')
    return caption.starts_with(pattern.substr(0, pattern.size() - 1));
  return caption == pattern;
}

bool Matches(HWND hwnd, const WindowQuery& query) {
  if (!IsWindowVisible(hwnd)) return false;
  if (query.caption && !CaptionMatches(WindowText(hwnd), *query.caption)) return false;
  if (query.className && !SameClass(ClassOf(hwnd), *query.className)) return false;
  return true;
}

struct TopLevelSearch {
  const WindowQuery* query;
  HWND found;
};

BOOL CALLBACK VisitTopLevel(HWND hwnd, LPARAM lParam) {
  auto* search = reinterpret_cast<TopLevelSearch*>(lParam);
  if (!Matches(hwnd, *search->query)) return TRUE;
  search->found = hwnd;
  // Returning FALSE stops EnumWindows at the first match, so later windows are never looked at.
  return FALSE;
}

void CollectControls(HWND parent, int id, const std::optional<std::u16string>& className,
                     std::vector<HWND>& out) {
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    // A hidden child is skipped with its whole subtree, because recursion happens only below
    // visible children.
    if (!IsWindowVisible(child)) continue;
    if (GetDlgCtrlID(child) == id && (!className || SameClass(ClassOf(child), *className)))
      out.push_back(child);
    // Recursion goes on below a match as well, so nested controls that share an id are all
    // collected and counted.
    CollectControls(child, id, className, out);
  }
}

}  // namespace

HWND FindTopLevel(const WindowQuery& query) {
  TopLevelSearch search{&query, nullptr};
  EnumWindows(VisitTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> FindControls(HWND root, int id, const std::optional<std::u16string>& className) {
  std::vector<HWND> found;
  CollectControls(root, id, className, found);
  return found;
}

std::u16string WindowText(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  // The extra unit leaves room for the null that GetWindowTextW writes; resizing to the copied
  // count drops it.
  std::u16string text(static_cast<size_t>(std::max(length, 0)) + 1, u'\0');
  const int copied = GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(std::max(copied, 0)));
  return text;
}

std::string Describe(const WindowQuery& query) {
  // For caption "a" and class Foo this gives "\"a\" (class Foo)". A class alone gives "class Foo",
  // and neither gives an empty string.
  const std::string className = query.className ? "class " + ToUtf8(*query.className) : "";
  if (!query.caption) return className;
  const std::string caption = "\"" + ToUtf8(*query.caption) + "\"";
  return className.empty() ? caption : caption + " (" + className + ")";
}

}  // namespace desktop::session
