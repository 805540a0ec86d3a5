// The framework's exceptions. As in the framework, they are thrown as pointers to heap
// objects; the catcher reports them if it wants and calls Delete.
#pragma once

#include "afx/cstring.h"
#include "afx/object.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)

 public:
  // Frees the exception (the catcher owns it).
  void Delete() { delete this; }
  // The message that describes the failure; FALSE when there is none.
  virtual BOOL GetErrorMessage(LPWSTR buffer, UINT maxChars, UINT* helpContext = nullptr) const;
  // Shows the message in a framework message box; returns the box's answer.
  virtual int ReportError(UINT type = MB_OK, UINT messageId = 0) const;
};

// Thrown when a user action must stop (a failed data validation); the user was told already.
class CUserException : public CException {
  DECLARE_DYNAMIC(CUserException)
};

class CNotSupportedException : public CException {
  DECLARE_DYNAMIC(CNotSupportedException)

 public:
  BOOL GetErrorMessage(LPWSTR buffer, UINT maxChars, UINT* helpContext = nullptr) const override;
};

// A failed file operation: its cause, the system's error code and the file's name.
class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)

 public:
  enum {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile,
  };

  explicit CFileException(int cause = none, LONG osError = -1, LPCWSTR fileName = nullptr);

  // The cause that a system error code stands for (genericException when none fits).
  static int PASCAL OsErrorToException(LONG osError);
  [[noreturn]] static void PASCAL ThrowOsError(LONG osError, LPCWSTR fileName = nullptr);

  // The framework's file-error text for the cause, naming the file.
  BOOL GetErrorMessage(LPWSTR buffer, UINT maxChars, UINT* helpContext = nullptr) const override;

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, LPCWSTR fileName = nullptr);
