/*
 * Turns a host error into an unowned OK box, showing empty text when the description converts to
 * null.
 */
#include "error_box.h"

#include <windows.h>

void ShowHostErrorBox(const _com_error& error) {
  const _bstr_t description = error.Description();
  const char* text = static_cast<const char*>(description);
  MessageBoxA(nullptr, text ? text : "", "Error", MB_OK | MB_ICONERROR);
}
