#include "afx/cexception.h"

#include <algorithm>

#include "afx/framework_strings.h"
#include "afx/msgbox.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)

namespace {

BOOL CopyMessage(const CString& text, LPWSTR buffer, UINT maxChars) {
  if (buffer == nullptr || maxChars == 0) return FALSE;
  const UINT n = std::min(static_cast<UINT>(text.GetLength()), maxChars - 1);
  std::copy_n(text.GetString(), n, buffer);
  buffer[n] = 0;
  return TRUE;
}

}  // namespace

BOOL CException::GetErrorMessage(LPWSTR buffer, UINT maxChars, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  if (buffer && maxChars > 0) *buffer = 0;
  return FALSE;
}

int CException::ReportError(UINT type, UINT messageId) const {
  WCHAR text[512];
  if (GetErrorMessage(text, 512)) return AfxMessageBox(text, type);
  return AfxMessageBox(afx::FrameworkString(messageId ? messageId : AFX_IDP_NO_ERROR_AVAILABLE), type);
}

BOOL CNotSupportedException::GetErrorMessage(LPWSTR buffer, UINT maxChars, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  return CopyMessage(CString(u"An unsupported operation was attempted."), buffer, maxChars);
}

void AfxThrowUserException() { throw new CUserException; }

void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
