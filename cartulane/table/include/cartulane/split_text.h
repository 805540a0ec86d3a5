// Cutting clipboard text into lines and lines into cells.
#pragma once

#include <afx.h>

#include <string_view>
#include <vector>

namespace cartulane {

// With n occurrences of `separator`, n + 1 pieces: the texts between them, the last one
// empty when the text ends with the separator.
std::vector<CString> SplitAtChar(const CString& text, WCHAR separator);
// The pieces of SplitAtChar when the separator occurs, else the whole text as the only
// piece; never an empty list.
std::vector<CString> SplitText(const CString& text, WCHAR separator);
// The same pieces as views into `text`, for large texts: no piece is copied.
std::vector<std::u16string_view> SplitViews(std::u16string_view text, WCHAR separator);

}  // namespace cartulane
