// Exact comparison of host texts: same length, same UTF-16 code units, case counted.
#pragma once

#include <comdef.h>

#include <string_view>

namespace ostrabel {

// A null BSTR is the empty text.
bool SameText(BSTR text, std::u16string_view expected);
bool SameText(const _bstr_t& text, const _bstr_t& expected);

}  // namespace ostrabel
