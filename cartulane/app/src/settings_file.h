// The program's settings file: the export folder and file name between runs.
#pragma once

#include <afx.h>

namespace cartulane {

inline constexpr const WCHAR* kSettingsFile = u"c:\\pandrel\\bg.ini";
inline constexpr const WCHAR* kSettingsSection = u"orvalin";

// The value of `key`, at most 259 characters; empty when the file, section or key is missing.
CString ReadSetting(const WCHAR* key);
// Silent when the file cannot be written (for example, its folder is missing).
void WriteSetting(const WCHAR* key, const CString& value);

}  // namespace cartulane
