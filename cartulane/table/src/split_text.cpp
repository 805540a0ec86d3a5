/*
 * Splits UTF-16 text at one separator character and keeps empty pieces, so n separators give n+1
 * pieces: "a\t\tb" gives "a", "", "b", and a trailing separator leaves an empty last piece. The
 * views point into the caller's text and must not outlive it.
 */
#include "cartulane/split_text.h"

#include <string_view>

namespace cartulane {

std::vector<std::u16string_view> SplitViews(std::u16string_view text, WCHAR separator) {
  std::vector<std::u16string_view> pieces;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::u16string_view::npos;
       at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

std::vector<CString> SplitAtChar(const CString& text, WCHAR separator) {
  const std::vector<std::u16string_view> views = SplitViews(text.Str(), separator);
  return {views.begin(), views.end()};
}

std::vector<CString> SplitText(const CString& text, WCHAR separator) {
  if (text.Find(separator) < 0) return {text};
  return SplitAtChar(text, separator);
}

}  // namespace cartulane
