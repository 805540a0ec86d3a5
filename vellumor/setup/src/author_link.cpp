/*
 * Reads an optional 8-character key from the current user's settings, falling back to the built-in
 * key when none can be read. It deciphers the fixed hex text with that key and hands the resulting
 * address to the shell. Each call to AuthorLinkKey reads the registry anew.
 */
#include "author_link.h"

#include <windows.h>

#include <shellapi.h>

#include "cipher/hex_text.h"

namespace {

constexpr const char16_t* kBuiltInKey = u"Vl8m@r4q";
constexpr std::size_t kKeyChars = 8;
constexpr const char16_t* kAuthorLinkHexText =
    u"|20|d8|48|c6|78|2b|ec|aa|e5|4c|83|33|c7|92|af|61|d5|32|b8|8|5a|6d|d6|8b|96|3b|fa|1c|72|24"
    u"|17|99|71";

}  // namespace

std::u16string AuthorLinkKey() {
  // Room for the key and its terminator; a longer value does not fit and is not taken.
  WCHAR key[kKeyChars + 2] = {};
  DWORD type = 0;
  // 18 bytes hold 9 units, the key and its terminator, in a 10-unit zeroed buffer, so the last
  // unit stays zero and `text` always ends inside `key`.
  DWORD size = (kKeyChars + 1) * sizeof(WCHAR);
  HKEY settings = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &settings) != ERROR_SUCCESS)
    return kBuiltInKey;
  const LSTATUS read = RegQueryValueExW(settings, kAuthorLinkKeyValue, nullptr, &type,
                                        reinterpret_cast<BYTE*>(key), &size);
  RegCloseKey(settings);
  const std::u16string text(key);
  // Only a REG_SZ of exactly 8 characters replaces the built-in key; a 7-character value falls
  // back.
  if (read != ERROR_SUCCESS || type != REG_SZ || text.size() != kKeyChars) return kBuiltInKey;
  return text;
}

std::u16string AuthorLinkAddress() {
  return DecryptHexText(AuthorLinkKey(), kAuthorLinkHexText);
}

void OpenAuthorLink() {
  ShellExecuteW(nullptr, u"open", AuthorLinkAddress().c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
}
