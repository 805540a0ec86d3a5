// InitCommonControlsEx: registers the control classes as global classes of this module.
// Registration is checked on every call, so a program (or a test) that resets the desktop
// gets the classes back by calling it again.
#include <commctrl.h>

#include "classes.h"

namespace comctl {
namespace {

HINSTANCE ModuleHandle() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&ModuleHandle), &module);
  return module;
}

void RegisterWhenMissing(LPCWSTR name, WNDPROC proc, UINT style) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  if (GetClassInfoExW(ModuleHandle(), name, &existing) && existing.lpfnWndProc == proc) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = style | CS_GLOBALCLASS;
  wc.lpfnWndProc = proc;
  wc.hInstance = ModuleHandle();
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
}

}  // namespace
}  // namespace comctl

using namespace comctl;

namespace {

// The classes exist as soon as the library is loaded, as comctl32's do.
[[maybe_unused]] const bool kRegisteredAtLoad = (InitCommonControls(), true);

}  // namespace

BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* icc) {
  if (icc == nullptr || icc->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
  const DWORD which = icc->dwICC;
  if (which & ICC_LISTVIEW_CLASSES) {
    RegisterWhenMissing(WC_HEADERW, HeaderProc, CS_DBLCLKS);
    RegisterWhenMissing(WC_LISTVIEWW, ListViewProc, CS_DBLCLKS);
  }
  if (which & ICC_TAB_CLASSES) RegisterWhenMissing(WC_TABCONTROLW, TabControlProc, CS_DBLCLKS);
  if (which & ICC_UPDOWN_CLASS) RegisterWhenMissing(UPDOWN_CLASSW, UpDownProc, 0);
  if (which & ICC_USEREX_CLASSES) RegisterWhenMissing(WC_COMBOBOXEXW, ComboBoxExProc, CS_DBLCLKS);
  return TRUE;
}

void WINAPI InitCommonControls(void) {
  const INITCOMMONCONTROLSEX icc{sizeof(INITCOMMONCONTROLSEX),
                                 ICC_WIN95_CLASSES | ICC_USEREX_CLASSES};
  InitCommonControlsEx(&icc);
}
