#include "cartulane/split_text.h"

#include <string_view>

namespace cartulane {

std::vector<CString> SplitAtChar(const CString& text, WCHAR separator) {
  const std::u16string_view all = text.Str();
  std::vector<CString> pieces;
  size_t start = 0;
  for (size_t at = all.find(separator); at != std::u16string_view::npos;
       at = all.find(separator, start)) {
    pieces.emplace_back(all.substr(start, at - start));
    start = at + 1;
  }
  pieces.emplace_back(all.substr(start));
  return pieces;
}

std::vector<CString> SplitText(const CString& text, WCHAR separator) {
  if (text.Find(separator) < 0) return {text};
  return SplitAtChar(text, separator);
}

}  // namespace cartulane
