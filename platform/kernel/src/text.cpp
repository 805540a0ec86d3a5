/*
 * Implements the kernel's text helpers: UTF-8 to UTF-16 conversion through the unicode library,
 * and the upper-casing behind case-blind name comparison and ordering. ASCII is upper-cased by
 * hand and surrogate units are left alone. Other characters go through towupper_l in a C.UTF-8
 * locale that is made once; if that locale cannot be made, those characters stay as they are.
 */
#include "text.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

namespace kernel {
namespace {

locale_t UnicodeLocale() {
  static const locale_t locale =
      newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

std::u16string Utf16FromUtf8(std::string_view text) {
  return unicode::Utf16FromUtf8Replacing(text);
}

char16_t UpperChar(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
  if (c >= 0xD800 && c <= 0xDFFF) return c;
  const locale_t locale = UnicodeLocale();
  if (locale == static_cast<locale_t>(nullptr)) return c;
  const wint_t upper = towupper_l(static_cast<wint_t>(c), locale);
  // An upper-case form beyond 16 bits cannot fit one unit, so the original unit is kept.
  return upper <= 0xFFFF ? static_cast<char16_t>(upper) : c;
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  }
  return true;
}

// Shorter texts sort first when one is a prefix of the other, e.g. "AB" before "abc".
bool LessNoCase(std::u16string_view a, std::u16string_view b) {
  return std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(),
      [](char16_t x, char16_t y) { return UpperChar(x) < UpperChar(y); });
}

// The text must not be null and must end with a zero unit.
std::size_t WideLength(const char16_t* text) {
  std::size_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

}  // namespace kernel
