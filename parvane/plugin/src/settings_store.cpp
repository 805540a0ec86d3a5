/*
 * Keeps the plug-in's settings in the registry under a key path built from the host version text:
 * the window position as two REG_DWORD values, and the tools page as nine REG_SZ values in decimal
 * text. Every operation opens its key, works through m_hKey and closes it before returning. Texts
 * are read through the shared m_szBuffer, which only LoadToolSettings clears, so a value that
 * cannot be read leaves the previous text to be parsed.
 */
#include "settings_store.h"

#include <afxwin.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// A stored coordinate above 3000 is replaced by its fallback; a saved x of 3200 comes back as 500,
// while negative values stay as they are.
constexpr int kFarPosition = 3000;
constexpr int kFallbackX = 500;
constexpr int kFallbackY = 50;
// ReadText stops early when a read succeeds or when the key cannot be opened.
constexpr int kReadAttempts = 5;

// Registry texts are decimal numbers; anything beyond ASCII cannot be part of one.
std::string Narrow(const WCHAR* text) {
  std::string narrow;
  // A non-ASCII character becomes '?', where strtol and strtod stop parsing; an empty or
  // non-numeric text parses as 0.
  for (; *text; ++text) narrow += *text < 0x80 ? static_cast<char>(*text) : '?';
  return narrow;
}

int ParseInteger(const WCHAR* text) {
  const long value = std::strtol(Narrow(text).c_str(), nullptr, 10);
  // The clamp keeps the parsed long within the range of int before the cast.
  return static_cast<int>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

// Infinities and NaN read as 0: no setting of the tools page can hold them.
double ParseFraction(const WCHAR* text) {
  const double value = std::strtod(Narrow(text).c_str(), nullptr);
  return std::isfinite(value) ? value : 0;
}

CString FormatInteger(int value) {
  CString text;
  text.Format(u"%d", value);
  return text;
}

CString FormatFraction(double value) {
  CString text;
  // One decimal place is kept, so 2.36 is stored as "2.4" and reads back as 2.4.
  text.Format(u"%.1lf", value);
  return text;
}

}  // namespace

// Resets the query type to text and the size to the whole buffer.
void CSettingsStore::Prepare() {
  m_dwType = REG_SZ;
  m_dwSize = kBufferBytes;
}

// The host key is read through the reference at each call, so a version text that BeginSession
// stores after construction reaches every path: host key "X" gives pandrel\X\MFC\parvane.
CString CSettingsStore::KeyPath() const {
  return CString(u"pandrel\\") + CString(static_cast<const WCHAR*>(m_hostKey)) +
         CString(u"\\MFC\\parvane");
}

void CSettingsStore::WriteNumber(const WCHAR* name, DWORD value) {
  m_strSubKey = KeyPath();
  m_strValueName = name;
  m_dwValue = value;
  // The key must already exist; if it cannot be opened, a box is shown and nothing is written.
  if (RegOpenKeyExW(m_hRootKey, m_strSubKey, 0, KEY_WRITE, &m_hKey) != ERROR_SUCCESS) {
    AfxMessageBox(u"错误：无法查询有关的注册表信息");
    return;
  }
  if (RegSetValueExW(m_hKey, m_strValueName, 0, REG_DWORD,
                     reinterpret_cast<const BYTE*>(&m_dwValue),
                     sizeof m_dwValue) != ERROR_SUCCESS) {
    AfxMessageBox(u"错误：无法设置有关的注册表信息");
  }
  RegCloseKey(m_hKey);
  m_hKey = nullptr;
}

void CSettingsStore::WriteText(const WCHAR* name, const CString& text) {
  m_strSubKey = KeyPath() + u"\\";
  m_strValueName = name;
  m_strValue = text;
  bool written = false;
  if (RegOpenKeyExW(m_hRootKey, m_strSubKey, 0, KEY_WRITE, &m_hKey) == ERROR_SUCCESS) {
    // The byte count includes the terminating zero: "12" is 3 characters, so 6 bytes.
    const DWORD bytes = static_cast<DWORD>((m_strValue.GetLength() + 1) * sizeof(WCHAR));
    written = RegSetValueExW(m_hKey, m_strValueName, 0, REG_SZ,
                             reinterpret_cast<const BYTE*>(m_strValue.GetString()),
                             bytes) == ERROR_SUCCESS;
    RegCloseKey(m_hKey);
    m_hKey = nullptr;
  }
  // A failure to open or to set shows three boxes in turn: the key path, the value name and the
  // text.
  if (!written) {
    AfxMessageBox(m_strSubKey);
    AfxMessageBox(m_strValueName);
    AfxMessageBox(m_strValue);
  }
}

void CSettingsStore::SaveWindowPosition(int x, int y) {
  // A negative coordinate is stored as its DWORD bit pattern and turns back into the same LONG on
  // load: -20 is stored as 4294967276 and loads as -20.
  WriteNumber(u"px", static_cast<DWORD>(x));
  WriteNumber(u"py", static_cast<DWORD>(y));
}

// Only a REG_DWORD of exactly four bytes counts. Anything else, a text value included, returns
// false and leaves m_dwValue unchanged.
bool CSettingsStore::ReadNumber(const WCHAR* name) {
  DWORD type = REG_NONE;
  DWORD size = sizeof m_dwValue;
  DWORD value = 0;
  if (RegQueryValueExW(m_hKey, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
          ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof value) {
    return false;
  }
  m_dwValue = value;
  return true;
}

POINT CSettingsStore::LoadWindowPosition() {
  m_strSubKey = KeyPath();
  POINT position = {0, 0};
  // A key that cannot be opened is created empty, and both coordinates then stay 0. The key is
  // opened again for py, so that read does not depend on the first one.
  if (RegOpenKeyExW(m_hRootKey, m_strSubKey, 0, KEY_READ, &m_hKey) != ERROR_SUCCESS) {
    if (RegCreateKeyExW(m_hRootKey, m_strSubKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_hKey,
                        nullptr) == ERROR_SUCCESS) {
      RegCloseKey(m_hKey);
    }
  } else {
    if (ReadNumber(u"px")) position.x = static_cast<LONG>(m_dwValue);
    RegCloseKey(m_hKey);
  }
  if (RegOpenKeyExW(m_hRootKey, m_strSubKey, 0, KEY_READ, &m_hKey) == ERROR_SUCCESS) {
    if (ReadNumber(u"py")) position.y = static_cast<LONG>(m_dwValue);
    RegCloseKey(m_hKey);
  }
  m_hKey = nullptr;
  if (position.x > kFarPosition) position.x = kFallbackX;
  if (position.y > kFarPosition) position.y = kFallbackY;
  return position;
}

void CSettingsStore::SaveToolSettings(const ToolSettings& settings) {
  // A radius below 0.1 is saved as 0.1, so 0 becomes "0.1".
  const double radius = settings.radius < 0.1 ? 0.1 : settings.radius;
  const struct {
    const WCHAR* name;
    CString text;
  } values[] = {
      {u"bj", FormatInteger(settings.cornerType)},
      {u"jb", FormatInteger(settings.fountainType)},
      {u"bjbj", FormatFraction(radius)},
      {u"jd", FormatFraction(settings.angleLimit)},
      {u"ss", FormatFraction(settings.colourCount)},
      {u"xzjd", FormatInteger(settings.limitAngle)},
      {u"xzss", FormatInteger(1)},  // the colour limit always comes back on
      {u"pjfb", FormatInteger(settings.evenlyDistributed)},
      {u"gdzx", FormatInteger(settings.fixedCentre)},
  };
  // Each value is written on its own, so one failure shows its boxes and the remaining values are
  // still written.
  for (const auto& value : values) WriteText(value.name, value.text);
}

bool CSettingsStore::QueryText(const WCHAR* name) {
  // The local buffer has the same 128 WCHARs as m_szBuffer, so m_szBuffer changes only when a read
  // succeeds.
  WCHAR text[kBufferBytes / sizeof(WCHAR)] = {};
  m_dwSize = kBufferBytes;  // the size read last must not shrink the next read
  if (RegQueryValueExW(m_hKey, name, nullptr, &m_dwType, reinterpret_cast<BYTE*>(text),
                       &m_dwSize) != ERROR_SUCCESS ||
      m_dwType != REG_SZ) {
    return false;
  }
  // A stored text without its terminating zero still ends inside the buffer.
  const std::size_t length = std::min<std::size_t>(m_dwSize / sizeof(WCHAR), std::size(text) - 1);
  std::copy(text, text + length, m_szBuffer);
  m_szBuffer[length] = 0;
  return true;
}

void CSettingsStore::ReadText(const WCHAR* name) {
  m_strValueName = name;
  // A failed query closes the key and tries the same open and query again, up to five times in
  // all.
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    if (RegOpenKeyExW(m_hRootKey, m_strSubKey, 0, KEY_READ, &m_hKey) != ERROR_SUCCESS) break;
    const bool read = QueryText(name);
    RegCloseKey(m_hKey);
    m_hKey = nullptr;
    if (read) break;
  }
}

ToolSettings CSettingsStore::LoadToolSettings() {
  m_strSubKey = KeyPath() + u"\\";
  // Suppose "bjbj" reads "2.5" and "jd" is missing: angleLimit also becomes 2.5. If the first
  // value is missing, it parses the cleared text as 0.
  std::fill(std::begin(m_szBuffer), std::end(m_szBuffer), WCHAR(0));
  ToolSettings settings;
  ReadText(u"bj");
  settings.cornerType = ParseInteger(m_szBuffer);
  ReadText(u"jb");
  settings.fountainType = ParseInteger(m_szBuffer);
  ReadText(u"bjbj");
  settings.radius = ParseFraction(m_szBuffer);
  ReadText(u"jd");
  settings.angleLimit = ParseFraction(m_szBuffer);
  ReadText(u"ss");
  settings.colourCount = ParseFraction(m_szBuffer);
  ReadText(u"xzjd");
  settings.limitAngle = ParseInteger(m_szBuffer) != 0;
  ReadText(u"xzss");
  // Because a save always writes 1 here, this reads back as on after any save.
  settings.limitColours = ParseInteger(m_szBuffer) != 0;
  ReadText(u"pjfb");
  settings.evenlyDistributed = ParseInteger(m_szBuffer) != 0;
  ReadText(u"gdzx");
  settings.fixedCentre = ParseInteger(m_szBuffer) != 0;
  return settings;
}
