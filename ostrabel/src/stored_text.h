// What a curve made from a text keeps in its object data, read back.
#pragma once

#include <host/host.h>

#include <string_view>

namespace ostrabel {

struct StoredText {
  _bstr_t text;  // without the prefix
  _bstr_t font;
  float size = 0;  // points
  LONG kind = 0;   // 0 artistic, else paragraph
};

// Reads the four values of `curve`. The text passes through the ANSI code page, as it always
// has, so characters the code page cannot hold do not come back.
StoredText ReadStoredText(HostShape& curve);

// The leading decimal number of a text ("." as the decimal point, as atof reads it), or 0
// when it starts with none or does not fit a float.
float LeadingSize(std::string_view text);

// The leading decimal integer of a text, as atoi reads it, held to the range of LONG.
LONG LeadingInteger(std::string_view text);

// The text without as many leading characters as the prefix has; empty when shorter.
_bstr_t WithoutPrefix(const _bstr_t& text);

}  // namespace ostrabel
