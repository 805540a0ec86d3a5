// The compiler's COM support: _com_error, the smart-pointer typedef macro and the smart
// pointers of the standard interfaces. Includes comutil.h and comip.h.
#pragma once

#include <comip.h>
#include <comutil.h>

#include <string>

// The exception that COM support raises for a failed call: the result code, the identity of
// the interface whose call failed (GUID_NULL when unknown) and the error information that the
// failing object left, if any.
class __attribute__((visibility("default"))) _com_error {
 public:
  // Keeps perrinfo; fAddRef adds a reference, otherwise the reference passed is taken over.
  explicit _com_error(HRESULT hr, IErrorInfo* perrinfo = nullptr, bool fAddRef = false) noexcept;
  _com_error(HRESULT hr, IErrorInfo* perrinfo, bool fAddRef, REFIID iid) noexcept;
  _com_error(const _com_error& that) noexcept;
  _com_error& operator=(const _com_error& that) noexcept;
  virtual ~_com_error();

  HRESULT Error() const noexcept;
  // The dispatch exception code: hr - 0x80040200 for codes from 0x80040200 to 0x8004FFFF, else 0.
  WORD WCode() const noexcept;
  IErrorInfo* ErrorInfo() const noexcept;  // a new reference, or null

  // From the error information; empty when there is none.
  _bstr_t Description() const;
  _bstr_t Source() const;
  _bstr_t HelpFile() const;
  DWORD HelpContext() const;

  // The identity given when the error was raised; else that of the error information.
  ::GUID GUID() const;

  // The system's text for the code, e.g. "Unspecified error" for E_FAIL;
  // "IDispatch error #n" for a dispatch exception code, "Unknown error 0x8XXXXXXX" otherwise.
  const TCHAR* ErrorMessage() const;

  static WORD HRESULTToWCode(HRESULT hr) noexcept {
    return (hr >= WCODE_HRESULT_FIRST && hr <= WCODE_HRESULT_LAST)
               ? static_cast<WORD>(hr - WCODE_HRESULT_FIRST)
               : 0;
  }

 private:
  static constexpr HRESULT WCODE_HRESULT_FIRST = static_cast<HRESULT>(0x80040200);
  static constexpr HRESULT WCODE_HRESULT_LAST = static_cast<HRESULT>(0x8004FFFF);

  HRESULT m_hresult;
  IErrorInfo* m_perrinfo;
  ::GUID m_iid;
  mutable std::u16string m_message;
};

#define _COM_SMARTPTR_TYPEDEF(Interface, IID) \
  typedef _com_ptr_t<_com_IIID<Interface, &IID>> Interface##Ptr

_COM_SMARTPTR_TYPEDEF(IUnknown, __uuidof(IUnknown));
_COM_SMARTPTR_TYPEDEF(IDispatch, __uuidof(IDispatch));
_COM_SMARTPTR_TYPEDEF(IErrorInfo, __uuidof(IErrorInfo));
_COM_SMARTPTR_TYPEDEF(ICreateErrorInfo, __uuidof(ICreateErrorInfo));
