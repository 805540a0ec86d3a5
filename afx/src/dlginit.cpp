// Dialog initialisation data: list items and the framework controls' settings that a dialog
// template carries beside its controls. Each record is a control id (16 bits; 0 ends the
// data), a message (16 bits), a length (32 bits) and that many bytes.
#include <winbase.h>
#include <winnls.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "afx/cwnd.h"
#include "afx/linkctrl.h"
#include "afx/module_state.h"

#ifndef RT_DLGINIT
#define RT_DLGINIT MAKEINTRESOURCEW(240)
#endif

namespace {

// The list messages as the data stores them (their 16-bit numbers) and as they are sent.
constexpr WORD kOldListAddString = 0x0401;
constexpr WORD kOldComboAddString = 0x0403;

// Gives each framework control of `parent` ("MfcLink") its object, unless one is bound.
void BindFrameworkControls(HWND parent) {
  for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    WCHAR name[16] = {};
    ::GetClassNameW(child, name, 16);
    if (CString(name).CompareNoCase(AFX_LINK_CLASS) != 0 ||
        CWnd::FromHandlePermanent(child) != nullptr)
      continue;
    auto* link = new CMFCLinkCtrl;
    link->m_bAutoDestroy = TRUE;
    if (!link->SubclassWindow(child)) delete link;
  }
}

// 8-bit text of the ANSI code page, up to its first zero or `length` bytes.
std::u16string AnsiText(const BYTE* bytes, DWORD length) {
  DWORD n = 0;
  while (n < length && bytes[n] != 0) ++n;
  if (n == 0) return {};
  const int chars = ::MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<LPCSTR>(bytes),
                                          static_cast<int>(n), nullptr, 0);
  std::u16string text(static_cast<size_t>(std::max(chars, 0)), u'\0');
  if (chars > 0) {
    ::MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<LPCSTR>(bytes), static_cast<int>(n),
                          text.data(), chars);
  }
  return text;
}

// Runs the records of `data` (at most `size` bytes) against the controls of `parent`.
// Records for missing controls and messages other than the list and framework-control
// ones are skipped. FALSE when a record runs past the end of the data.
BOOL RunDlgInit(HWND parent, const BYTE* data, size_t size) {
  size_t at = 0;
  for (;;) {
    WORD id = 0;
    if (size - at < sizeof id) return FALSE;
    std::memcpy(&id, data + at, sizeof id);
    if (id == 0) return TRUE;
    WORD message = 0;
    DWORD length = 0;
    if (size - at < 8) return FALSE;
    std::memcpy(&message, data + at + 2, sizeof message);
    std::memcpy(&length, data + at + 4, sizeof length);
    at += 8;
    if (size - at < length) return FALSE;
    const BYTE* bytes = data + at;
    at += length;
    HWND control = ::GetDlgItem(parent, id);
    if (control == nullptr) continue;
    if (message == kOldListAddString || message == LB_ADDSTRING) {
      ::SendMessageW(control, LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(AnsiText(bytes, length).c_str()));
    } else if (message == kOldComboAddString || message == CB_ADDSTRING) {
      ::SendMessageW(control, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(AnsiText(bytes, length).c_str()));
    } else if (message == WM_MFC_INITCTRL) {
      ::SendMessageW(control, WM_MFC_INITCTRL, length, reinterpret_cast<LPARAM>(bytes));
    }
  }
}

}  // namespace

BOOL CWnd::ExecuteDlgInit(LPCWSTR templateName) {
  BindFrameworkControls(m_hWnd);
  if (templateName == nullptr) return TRUE;
  HINSTANCE module = AfxGetResourceHandle();
  HRSRC info = ::FindResourceW(module, templateName, RT_DLGINIT);
  if (info == nullptr) return TRUE;
  HGLOBAL loaded = ::LoadResource(module, info);
  const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
  if (bytes == nullptr) return FALSE;
  return RunDlgInit(m_hWnd, static_cast<const BYTE*>(bytes), ::SizeofResource(module, info));
}

BOOL CWnd::ExecuteDlgInit(LPVOID data) {
  BindFrameworkControls(m_hWnd);
  if (data == nullptr) return TRUE;
  // Data in memory carries no size: its end marker bounds it.
  return RunDlgInit(m_hWnd, static_cast<const BYTE*>(data), SIZE_MAX);
}
