// Conversions between code pages and UTF-16 through iconv.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "windef.h"

namespace kernel {

// CP_ACP, CP_OEMCP and CP_THREAD_ACP resolved to the machine's code pages.
UINT ResolveCodePage(UINT codePage);
// The iconv name of a resolved code page, or null when this machine does not know it.
const char* IconvName(UINT codePage);

struct Decoded {
  std::u16string text;
  bool hadInvalid = false;
};
// Undecodable bytes become U+003F, or U+FFFD for UTF-8. Nothing for an unknown code page.
std::optional<Decoded> Decode(UINT codePage, std::string_view bytes);

struct Encoded {
  std::string bytes;
  bool usedDefault = false;
};
// Characters the code page cannot hold become `defaultChar` (UTF-8: the bytes of U+FFFD).
std::optional<Encoded> Encode(UINT codePage, std::u16string_view text,
                              std::string_view defaultChar);

// A conversion written into a caller's buffer of `room` units: how much it wrote, whether
// all of it fitted, and whether it replaced anything (as Decoded and Encoded tell).
struct Placed {
  size_t length = 0;
  bool fit = false;
  bool replaced = false;
};
// The length a conversion comes to, without keeping it (`fit` is always true).
std::optional<Placed> DecodedLength(UINT codePage, std::string_view bytes);
std::optional<Placed> EncodedLength(UINT codePage, std::u16string_view text,
                                    std::string_view defaultChar);
std::optional<Placed> DecodeInto(UINT codePage, std::string_view bytes, char16_t* out, size_t room);
std::optional<Placed> EncodeInto(UINT codePage, std::u16string_view text,
                                 std::string_view defaultChar, char* out, size_t room);

// The ANSI code page's forms of names and texts, for the narrow calls.
std::u16string WideFromAnsi(std::string_view text);
std::string AnsiFromWide(std::u16string_view text);

}  // namespace kernel
