/*
 * Shows ownerless error boxes; a null text or a missing description shows an empty box.
 */
#include "error_box.h"

#include <windows.h>

void ShowErrorBox(const WCHAR* text) {
  MessageBoxW(nullptr, text ? text : u"", u"Error", MB_OK | MB_ICONERROR);
}

void ShowHostErrorBox(const _com_error& error) {
  const _bstr_t description = error.Description();
  ShowErrorBox(static_cast<const WCHAR*>(description));
}
