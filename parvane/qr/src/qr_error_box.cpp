/*
 * Shows a COM error as its message, source and description joined by commas, with a missing source
 * or description read as empty.
 */
#include "parvane/qr/qr_error_box.h"

#include <afx.h>

void ShowQrHostError(HWND hostWindow, const _com_error& error) {
  const _bstr_t source = error.Source();
  const _bstr_t description = error.Description();
  CString text(error.ErrorMessage());
  text += u",";
  text += static_cast<const WCHAR*>(source) ? static_cast<const WCHAR*>(source) : u"";
  text += u",";
  text += static_cast<const WCHAR*>(description) ? static_cast<const WCHAR*>(description) : u"";
  MessageBoxW(hostWindow, text, u"请联系Pandrel：", MB_ICONINFORMATION | MB_OK);
}
