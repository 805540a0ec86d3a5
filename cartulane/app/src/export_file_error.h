// The failure to write the export file, raised inside the export command so that the
// framework's handling of exceptions in commands reports it in its message box.
#pragma once

#include <afx.h>

namespace cartulane {

class CExportFileError : public CException {
 public:
  CExportFileError(DWORD osError, const CString& fileName) : osError_(osError), fileName_(fileName) {}

  // A file-error text naming the file, chosen by the Windows error code.
  BOOL GetErrorMessage(LPWSTR buffer, UINT maxChars, UINT* helpContext = nullptr) const override;
  DWORD OsError() const { return osError_; }

 private:
  DWORD osError_;
  CString fileName_;
};

}  // namespace cartulane
