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

[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowNotSupportedException();
