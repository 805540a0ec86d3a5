#include "error_box.h"

#include <windows.h>

#if !__has_include(<winuser.h>)
// Until the desktop library is built, the box is resolved when the plug-in is loaded.
extern "C" int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
#define MB_OK 0x00000000L
#define MB_ICONERROR 0x00000010L
#endif

void ShowHostErrorBox(const _com_error& error) {
  const _bstr_t description = error.Description();
  const char* text = static_cast<const char*>(description);
  MessageBoxA(nullptr, text ? text : "", "Error", MB_OK | MB_ICONERROR);
}
