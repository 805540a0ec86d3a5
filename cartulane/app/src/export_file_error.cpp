/*
 * Builds the text the framework shows when writing the export file fails. The Windows error code
 * picks one of five formats, and the file name fills its single %1 placeholder.
 */
#include "export_file_error.h"

#include <algorithm>

namespace cartulane {
namespace {

// Related codes share one text, for example a bad name reads like a missing path, and any code not
// listed gets the generic text.
const WCHAR* FileErrorFormat(DWORD osError) {
  switch (osError) {
    case ERROR_FILE_NOT_FOUND:
      return u"%1 was not found.";
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return u"%1 contains an incorrect path.";
    case ERROR_ACCESS_DENIED:
      return u"Access to %1 was denied.";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return u"A sharing violation occurred while accessing %1.";
    default:
      return u"An unexpected error occurred while accessing %1.";
  }
}

}  // namespace

BOOL CExportFileError::GetErrorMessage(LPWSTR buffer, UINT maxChars, UINT* helpContext) const {
  // The help context is cleared before the buffer is checked, so a caller gets 0 even when FALSE
  // is returned.
  if (helpContext != nullptr) *helpContext = 0;
  if (buffer == nullptr || maxChars == 0) return FALSE;
  const CString names[] = {fileName_};
  const CString text = afx::FormatPlaceholders(FileErrorFormat(osError_), names);
  // One slot is kept for the terminator. For example, with maxChars 10 and a 40-character text, 9
  // characters are copied and buffer[9] is set to 0.
  const size_t count = std::min<size_t>(static_cast<size_t>(text.GetLength()), maxChars - 1);
  std::copy_n(text.GetString(), count, buffer);
  buffer[count] = 0;
  return TRUE;
}

}  // namespace cartulane
