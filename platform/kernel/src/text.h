// UTF-16 text helpers shared by the kernel: UTF-8 conversion for this computer's file
// names and the case-blind comparison Windows uses for names.
#pragma once

#include <unicode/utf.h>

#include <string>
#include <string_view>

namespace kernel {

// Exact conversions; an unpaired surrogate or a bad byte becomes U+FFFD.
using unicode::Utf8FromUtf16;
std::u16string Utf16FromUtf8(std::string_view text);

// The upper-case form Windows compares names by.
char16_t UpperChar(char16_t c);
bool EqualsNoCase(std::u16string_view a, std::u16string_view b);
// Orders names as a Windows file system lists them: by their upper-case form.
bool LessNoCase(std::u16string_view a, std::u16string_view b);

// Length of a zero-terminated UTF-16 text.
std::size_t WideLength(const char16_t* text);

}  // namespace kernel
