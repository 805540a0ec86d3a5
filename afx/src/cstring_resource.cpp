// Loading a CString from the string table of a module.
#include <windows.h>

#include "afx/cstring.h"
#include "afx/module_state.h"

BOOL CString::LoadString(UINT id) {
  return LoadString(AfxGetResourceHandle(), id);
}

BOOL CString::LoadString(HINSTANCE instance, UINT id) {
  // A string of the table holds at most 65535 characters; grow until it fits.
  for (int room = 256;; room *= 4) {
    std::u16string buffer(static_cast<size_t>(room), u'\0');
    const int length = LoadStringW(instance, id, buffer.data(), room);
    if (length <= 0) {
      text_.clear();
      return FALSE;
    }
    if (length < room - 1 || room > 65536) {
      buffer.resize(static_cast<size_t>(length));
      text_ = std::move(buffer);
      return TRUE;
    }
  }
}
