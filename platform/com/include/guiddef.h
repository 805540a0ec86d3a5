// GUID, the 128-bit identity of interfaces and classes, and its comparison.
//
// Identities are written as registry-format text ("B058005D-9AA4-44FD-9547-4F91EB757AC4");
// GuidFromText turns such text into a GUID at compile time, so a malformed identity is a
// build error rather than a wrong value.
#pragma once

#include <windef.h>

#include <cstring>

typedef struct _GUID {
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];
} GUID;

typedef GUID IID;
typedef GUID CLSID;
typedef const GUID& REFGUID;
typedef const IID& REFIID;
typedef const CLSID& REFCLSID;
typedef GUID* LPGUID;
typedef IID* LPIID;

inline bool IsEqualGUID(REFGUID a, REFGUID b) {
  return std::memcmp(&a, &b, sizeof(GUID)) == 0;
}
#define IsEqualIID(a, b) IsEqualGUID(a, b)
#define IsEqualCLSID(a, b) IsEqualGUID(a, b)

inline bool operator==(REFGUID a, REFGUID b) {
  return IsEqualGUID(a, b);
}
inline bool operator!=(REFGUID a, REFGUID b) {
  return !IsEqualGUID(a, b);
}

inline constexpr GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
#define IID_NULL GUID_NULL

namespace guid_text {

consteval unsigned HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  throw "identity text holds a character that is not a hexadecimal digit";
}

// Reads `count` hexadecimal digits of `text` starting at `pos`.
consteval unsigned long long Hex(const char* text, int pos, int count) {
  unsigned long long value = 0;
  for (int i = 0; i < count; ++i) value = (value << 4) | HexDigit(text[pos + i]);
  return value;
}

}  // namespace guid_text

// "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" (36 characters, no braces) to a GUID.
template <std::size_t N>
consteval GUID GuidFromText(const char (&text)[N]) {
  static_assert(N == 37, "an identity is written as 36 characters: 8-4-4-4-12 hexadecimal digits");
  if (text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
    throw "identity text must be grouped 8-4-4-4-12";
  GUID g{};
  g.Data1 = static_cast<DWORD>(guid_text::Hex(text, 0, 8));
  g.Data2 = static_cast<WORD>(guid_text::Hex(text, 9, 4));
  g.Data3 = static_cast<WORD>(guid_text::Hex(text, 14, 4));
  g.Data4[0] = static_cast<BYTE>(guid_text::Hex(text, 19, 2));
  g.Data4[1] = static_cast<BYTE>(guid_text::Hex(text, 21, 2));
  for (int i = 0; i < 6; ++i)
    g.Data4[2 + i] = static_cast<BYTE>(guid_text::Hex(text, 24 + 2 * i, 2));
  return g;
}
