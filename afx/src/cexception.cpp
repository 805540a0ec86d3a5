/*
 * Exception classes describe themselves by copying a message into a caller's buffer through
 * GetErrorMessage. ReportError shows that message, or a framework string when there is none. The
 * Throw helpers throw pointers to heap objects created with new, so a catch receives a pointer.
 * CFileException folds Win32 error codes into a smaller set of causes, and each cause is added to
 * AFX_IDP_FILE_NONE to pick its message.
 */
#include "afx/cexception.h"

#include <machine/copy_text.h>

#include "afx/framework_strings.h"
#include "afx/msgbox.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)

namespace {

// With no buffer or no room, reports FALSE, so ReportError falls back to a framework string.
BOOL CopyMessage(const CString& text, LPWSTR buffer, UINT maxChars) {
  if (buffer == nullptr || maxChars == 0) return FALSE;
  machine::CopyText(
      std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())), buffer,
      maxChars);
  return TRUE;
}

}  // namespace

// The base class has no text: it blanks the buffer and returns FALSE.
BOOL CException::GetErrorMessage(LPWSTR buffer, UINT maxChars, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  if (buffer && maxChars > 0) *buffer = 0;
  return FALSE;
}

// A message must fit 512 characters. When none is given, messageId 0 selects
// AFX_IDP_NO_ERROR_AVAILABLE.
int CException::ReportError(UINT type, UINT messageId) const {
  WCHAR text[512];
  if (GetErrorMessage(text, 512)) return AfxMessageBox(text, type);
  return AfxMessageBox(afx::FrameworkString(messageId ? messageId : AFX_IDP_NO_ERROR_AVAILABLE),
                       type);
}

BOOL CNotSupportedException::GetErrorMessage(LPWSTR buffer, UINT maxChars,
                                             UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  return CopyMessage(CString(u"An unsupported operation was attempted."), buffer, maxChars);
}

// A heap object is thrown, so the catch gets a CUserException*.
void AfxThrowUserException() {
  throw new CUserException;
}

void AfxThrowNotSupportedException() {
  throw new CNotSupportedException;
}

IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG osError, LPCWSTR fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

// Several Win32 codes share one cause; ERROR_SUCCESS maps to none, and any code not listed becomes
// genericException.
int PASCAL CFileException::OsErrorToException(LONG osError) {
  switch (osError) {
    case ERROR_SUCCESS:
      return none;
    case ERROR_FILE_NOT_FOUND:
      return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
      return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
      return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
      return accessDenied;
    case ERROR_INVALID_HANDLE:
      return invalidFile;
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
      return hardIO;
    case ERROR_SHARING_VIOLATION:
      return sharingViolation;
    case ERROR_LOCK_VIOLATION:
      return lockViolation;
    case ERROR_HANDLE_EOF:
      return endOfFile;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return diskFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
      return badSeek;
    case ERROR_CURRENT_DIRECTORY:
      return removeCurrentDir;
    case ERROR_CANNOT_MAKE:
      return directoryFull;
    default:
      return genericException;
  }
}

void PASCAL CFileException::ThrowOsError(LONG osError, LPCWSTR fileName) {
  throw new CFileException(OsErrorToException(osError), osError, fileName);
}

BOOL CFileException::GetErrorMessage(LPWSTR buffer, UINT maxChars, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  // The string id is AFX_IDP_FILE_NONE plus the cause, so a cause outside none..endOfFile is
  // replaced by genericException before it can select an unrelated id.
  const int cause = m_cause >= none && m_cause <= endOfFile ? m_cause : genericException;
  // A file without a name is reported with the framework's unnamed-file string.
  const CString name =
      m_strFileName.IsEmpty() ? afx::FrameworkString(AFX_IDS_UNNAMED_FILE) : m_strFileName;
  CString text;
  AfxFormatString1(text, AFX_IDP_FILE_NONE + static_cast<UINT>(cause), name);
  return CopyMessage(text, buffer, maxChars);
}

void AfxThrowFileException(int cause, LONG osError, LPCWSTR fileName) {
  throw new CFileException(cause, osError, fileName);
}
