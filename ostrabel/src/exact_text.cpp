/*
 * Both overloads build UTF-16 views of the exact stored length and compare them, so a null text
 * matches only an empty one.
 */
#include "exact_text.h"

namespace ostrabel {

namespace {

std::u16string_view View(const WCHAR* text, std::size_t length) {
  return text ? std::u16string_view(text, length) : std::u16string_view();
}

}  // namespace

bool SameText(BSTR text, std::u16string_view expected) {
  return View(text, SysStringLen(text)) == expected;
}

bool SameText(const _bstr_t& text, const _bstr_t& expected) {
  return View(static_cast<const WCHAR*>(text), text.length()) ==
         View(static_cast<const WCHAR*>(expected), expected.length());
}

}  // namespace ostrabel
