// The tool window's position and the drawing-tools page's settings, kept per user and per
// host version under HKEY_CURRENT_USER\pandrel\<host version>\MFC\parvane. Failures are
// reported in framework message boxes only; nothing reaches the caller.
#pragma once

#include <windows.h>

#include <afx.h>
#include <comdef.h>

#include "parvane/plugin/tool_settings.h"

class CSettingsStore {
 public:
  // `hostKey`: the host version text, read anew for every operation's key path.
  explicit CSettingsStore(const _bstr_t& hostKey) : m_hostKey(hostKey) {}

  // The value type and buffer size the reads use (text, the whole buffer).
  void Prepare();

  void SaveWindowPosition(int x, int y);
  // A missing key is created; a value that cannot be read is 0. Positions beyond 3000 come
  // back as 500 (x) and 50 (y).
  POINT LoadWindowPosition();
  void SaveToolSettings(const ToolSettings& settings);
  // Every value that cannot be read takes the text of the value read before it (0 before
  // the first).
  ToolSettings LoadToolSettings();

 private:
  static constexpr DWORD kBufferBytes = 256;

  CString KeyPath() const;
  void WriteNumber(const WCHAR* name, DWORD value);
  void WriteText(const WCHAR* name, const CString& text);
  // Reads a REG_DWORD value of the open key into m_dwValue.
  bool ReadNumber(const WCHAR* name);
  // Up to five attempts to read a text value into the buffer.
  void ReadText(const WCHAR* name);
  bool QueryText(const WCHAR* name);

  const _bstr_t& m_hostKey;
  HKEY m_hKey = nullptr;
  WCHAR m_szBuffer[kBufferBytes / sizeof(WCHAR)] = {};
  DWORD m_dwType = REG_SZ;
  DWORD m_dwSize = kBufferBytes;
  HKEY m_hRootKey = HKEY_CURRENT_USER;
  CString m_strSubKey;
  CString m_strValueName;
  CString m_strValue;
  DWORD m_dwValue = 0;
};
