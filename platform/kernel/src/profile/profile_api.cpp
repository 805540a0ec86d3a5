// GetPrivateProfileString and the other private-profile calls.
#include <cstring>
#include <string>

#include <machine/copy_text.h>

#include "code_page.h"
#include "errors.h"
#include "profile_file.h"
#include "text.h"

using namespace kernel;

namespace {

// What a read hands back: one text, or a list of names each ended by a zero.
struct ProfileAnswer {
  std::u16string text;
  bool list = false;
};

// Picks the answer by which arguments are null. With no section it lists every section name. With
// a section but no key it lists that section's key names. With both it gives one value, or the
// trimmed default.
ProfileAnswer Query(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPCWSTR fileName) {
  std::u16string fallback = defaultValue ? std::u16string(defaultValue) : std::u16string();
  while (!fallback.empty() && fallback.back() == u' ') fallback.pop_back();  // as Windows does
  auto file = ProfileFile::Open(fileName);
  if (!file || !file->Exists()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    // If the file cannot be opened or does not exist, a value read gets the default and a name
    // read gets an empty list, both with ERROR_FILE_NOT_FOUND.
    return section && key ? ProfileAnswer{fallback} : ProfileAnswer{u"", true};
  }
  SetLastError(ERROR_SUCCESS);
  if (section == nullptr || key == nullptr) {
    ProfileAnswer answer{u"", true};
    const auto names =
        section ? file->Document().KeyNames(section) : file->Document().SectionNames();
    // Each name is followed by its own zero, so {"a", "bc"} becomes "a\0bc\0", five units long;
    // CopyAnswer adds the list's final zero.
    for (const auto& name : names) answer.text += name + u'\0';
    return answer;
  }
  const auto value = file->Document().Value(section, key);
  if (!value) {
    // A missing key still hands back the default, but with ERROR_FILE_NOT_FOUND as the last error.
    SetLastError(ERROR_FILE_NOT_FOUND);
    return ProfileAnswer{fallback};
  }
  return ProfileAnswer{*value};
}

// Copies an answer into a buffer of `size` units: a text is cut to size - 1 and ended;
// a list that does not fit is cut to size - 2 and ended by two zeros.
template <class Char>
DWORD CopyAnswer(const std::basic_string<Char>& text, bool list, Char* buffer, DWORD size) {
  if (buffer == nullptr || size == 0) return 0;
  if (!list) return static_cast<DWORD>(machine::CopyText<Char>(text, buffer, size));
  if (text.size() + 1 <= size) {
    std::memcpy(buffer, text.data(), text.size() * sizeof(Char));
    buffer[text.size()] = 0;
    // An empty list still ends with two zeros when there is room for both.
    if (text.empty() && size > 1) buffer[1] = 0;
    return static_cast<DWORD>(text.size());
  }
  // With one unit of room, only a single zero fits.
  if (size < 2) {
    buffer[0] = 0;
    return 0;
  }
  // Example: copying "a\0bc\0" into 5 units copies "a\0b", ends it with two zeros and returns 3,
  // so the last name may be cut short.
  std::memcpy(buffer, text.data(), (size - 2) * sizeof(Char));
  buffer[size - 2] = 0;
  buffer[size - 1] = 0;
  return size - 2;
}

// The ANSI form of an answer, cut only between whole characters when it must be cut.
std::string AnsiAnswer(const std::u16string& text, std::size_t room) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A high surrogate with another unit after it is converted together with that unit, so a pair
    // is never split; a high surrogate at the very end is converted alone.
    const std::size_t units =
        (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size()) ? 2 : 1;
    // Each zero separator of a list becomes one zero byte directly.
    const std::string piece = text[i] == 0
                                  ? std::string(1, '\0')
                                  : AnsiFromWide(std::u16string_view(text).substr(i, units));
    // Stops at the first character whose bytes would overrun room, so a multi-byte character is
    // dropped whole rather than cut.
    if (out.size() + piece.size() > room) break;
    out += piece;
    i += units - 1;
  }
  return out;
}

std::u16string Wide(LPCSTR text) {
  return WideFromAnsi(text);
}

// Windows reads an integer as an optional sign and decimal digits (or 0x and hex digits),
// stopping at the first other character.
UINT ParseProfileInt(const std::u16string& text) {
  // Leading spaces and tabs are skipped; a sign with no digits after it, or "0x" with none, gives
  // 0 rather than the default.
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  unsigned base = 10;
  if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  uint32_t value = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    unsigned digit;
    if (c >= u'0' && c <= u'9') {
      digit = c - u'0';
    } else if (base == 16 && (c | 0x20) >= u'a' && (c | 0x20) <= u'f') {
      digit = (c | 0x20) - u'a' + 10;
    } else {
      break;
    }
    // The arithmetic is unsigned, so a number longer than 32 bits wraps modulo 2^32 instead of
    // failing.
    value = value * base + digit;
  }
  // A minus sign negates the unsigned value: "-5" returns 4294967291, which reads as -5 once the
  // caller casts it to INT. Likewise "0x1Fz" returns 31 and "12abc" returns 12.
  return negative ? static_cast<UINT>(0u - value) : value;
}

}  // namespace

extern "C" {

DWORD WINAPI GetPrivateProfileStringW(LPCWSTR lpAppName, LPCWSTR lpKeyName, LPCWSTR lpDefault,
                                      LPWSTR lpReturnedString, DWORD nSize, LPCWSTR lpFileName) {
  const ProfileAnswer answer = Query(lpAppName, lpKeyName, lpDefault, lpFileName);
  return CopyAnswer(answer.text, answer.list, lpReturnedString, nSize);
}

DWORD WINAPI GetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault,
                                      LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName) {
  // Null arguments stay null after conversion, so Query can still tell which list, if any, is
  // being asked for.
  const std::u16string app = lpAppName ? Wide(lpAppName) : u"",
                       key = lpKeyName ? Wide(lpKeyName) : u"",
                       fallback = lpDefault ? Wide(lpDefault) : u"",
                       file = lpFileName ? Wide(lpFileName) : u"";
  const ProfileAnswer answer =
      Query(lpAppName ? app.c_str() : nullptr, lpKeyName ? key.c_str() : nullptr, fallback.c_str(),
            lpFileName ? file.c_str() : nullptr);
  // Returns before computing nSize - 1, which would wrap to the largest DWORD when nSize is 0.
  if (nSize == 0) return 0;
  // A text is cut here to nSize - 1 bytes on a whole character; a list gets unlimited room and is
  // cut later by CopyAnswer.
  const std::string ansi =
      AnsiAnswer(answer.text, answer.list ? static_cast<std::size_t>(-1) : nSize - 1);
  // The count is in bytes, not characters.
  return CopyAnswer(ansi, answer.list, lpReturnedString, nSize);
}

UINT WINAPI GetPrivateProfileIntW(LPCWSTR lpAppName, LPCWSTR lpKeyName, INT nDefault,
                                  LPCWSTR lpFileName) {
  if (lpAppName == nullptr || lpKeyName == nullptr) return static_cast<UINT>(nDefault);
  // The empty default makes both an absent key and a key with an empty value fall back to
  // nDefault.
  const ProfileAnswer answer = Query(lpAppName, lpKeyName, u"", lpFileName);
  if (answer.text.empty()) return static_cast<UINT>(nDefault);
  return ParseProfileInt(answer.text);
}

UINT WINAPI GetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault,
                                  LPCSTR lpFileName) {
  if (lpAppName == nullptr || lpKeyName == nullptr) return static_cast<UINT>(nDefault);
  const std::u16string file = lpFileName ? Wide(lpFileName) : u"";
  return GetPrivateProfileIntW(Wide(lpAppName).c_str(), Wide(lpKeyName).c_str(), nDefault,
                               lpFileName ? file.c_str() : nullptr);
}

BOOL WINAPI WritePrivateProfileStringW(LPCWSTR lpAppName, LPCWSTR lpKeyName, LPCWSTR lpString,
                                       LPCWSTR lpFileName) {
  if (lpAppName == nullptr) {
    // With nothing named, Windows only flushes its cache; there is none here.
    return (lpKeyName == nullptr && lpString == nullptr) ? TRUE
                                                         : Fail(ERROR_INVALID_PARAMETER, FALSE);
  }
  auto file = ProfileFile::Open(lpFileName);
  // Open has already set the last error for a name it cannot map.
  if (!file) return FALSE;
  // A null key removes the whole section, a null string removes only the key, and otherwise the
  // value is set.
  if (lpKeyName == nullptr) {
    file->Document().RemoveSection(lpAppName);
  } else if (lpString == nullptr) {
    file->Document().RemoveKey(lpAppName, lpKeyName);
  } else {
    file->Document().Set(lpAppName, lpKeyName, lpString);
  }
  // The document is written even when nothing changed, so removing an absent key still creates an
  // empty file if its folder exists.
  if (!file->Save()) return FALSE;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL WINAPI WritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString,
                                       LPCSTR lpFileName) {
  const std::u16string app = lpAppName ? Wide(lpAppName) : u"",
                       key = lpKeyName ? Wide(lpKeyName) : u"",
                       value = lpString ? Wide(lpString) : u"",
                       file = lpFileName ? Wide(lpFileName) : u"";
  return WritePrivateProfileStringW(
      lpAppName ? app.c_str() : nullptr, lpKeyName ? key.c_str() : nullptr,
      lpString ? value.c_str() : nullptr, lpFileName ? file.c_str() : nullptr);
}

}  // extern "C"
