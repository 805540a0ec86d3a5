/*
 * Reads and writes keys in one section of a fixed INI file. A read uses a 260-character buffer
 * with an empty default.
 */
#include "settings_file.h"

namespace cartulane {

CString ReadSetting(const WCHAR* key) {
  WCHAR buffer[260] = {};
  GetPrivateProfileStringW(kSettingsSection, key, u"", buffer, 260, kSettingsFile);
  return CString(buffer);
}

void WriteSetting(const WCHAR* key, const CString& value) {
  WritePrivateProfileStringW(kSettingsSection, key, value, kSettingsFile);
}

}  // namespace cartulane
