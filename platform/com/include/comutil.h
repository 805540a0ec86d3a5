// The compiler's COM support for texts and variants: _bstr_t and _variant_t.
//
// Failures (out of memory, a conversion that cannot be made) raise `_com_error` through
// _com_issue_error. 8-bit texts are in the machine's ANSI code page (GetACP; 936, GBK, unless
// the machine is set otherwise).
#pragma once

#include <oleauto.h>

#include <cstddef>

class _variant_t;

[[noreturn]] void __stdcall _com_issue_error(HRESULT hr);
// Raises the error of a failed call on `punk`'s interface `riid`, with the thread's error
// information (which it takes and clears).
[[noreturn]] void __stdcall _com_issue_errorex(HRESULT hr, IUnknown* punk, REFIID riid);

namespace _com_util {
// ANSI text to a new BSTR (null for null); a byte sequence that is not valid in the code page
// becomes its default character. Raises E_OUTOFMEMORY.
BSTR __stdcall ConvertStringToBSTR(const char* pSrc);
// BSTR to new ANSI text allocated with new[] (null for null); characters the code page cannot
// hold become '?'.
char* __stdcall ConvertBSTRToString(BSTR pSrc);
}  // namespace _com_util

// A shared, reference-counted BSTR. Copies share the text; changes make a new one.
class _bstr_t {
 public:
  _bstr_t() noexcept;
  _bstr_t(const _bstr_t& s) noexcept;
  _bstr_t(_bstr_t&& s) noexcept;
  _bstr_t(const char* s);
  _bstr_t(const WCHAR* s);
  _bstr_t(const _variant_t& var);
  _bstr_t(BSTR bstr, bool fCopy);  // fCopy false: takes ownership of bstr
  ~_bstr_t();

  _bstr_t& operator=(const _bstr_t& s) noexcept;
  _bstr_t& operator=(_bstr_t&& s) noexcept;
  _bstr_t& operator=(const char* s);
  _bstr_t& operator=(const WCHAR* s);
  _bstr_t& operator=(const _variant_t& var);

  _bstr_t& operator+=(const _bstr_t& s);
  _bstr_t operator+(const _bstr_t& s) const;
  friend _bstr_t operator+(const char* s1, const _bstr_t& s2);
  friend _bstr_t operator+(const WCHAR* s1, const _bstr_t& s2);

  // The BSTR (null when empty and never set); stays owned by this object.
  operator const WCHAR*() const noexcept;
  operator WCHAR*() const noexcept;
  // The text in the ANSI code page, cached until the next change; owned by this object.
  operator const char*() const;
  operator char*() const;

  bool operator!() const noexcept;
  bool operator==(const _bstr_t& s) const noexcept;
  bool operator!=(const _bstr_t& s) const noexcept;
  bool operator<(const _bstr_t& s) const noexcept;
  bool operator>(const _bstr_t& s) const noexcept;
  bool operator<=(const _bstr_t& s) const noexcept;
  bool operator>=(const _bstr_t& s) const noexcept;

  BSTR copy(bool fCopy = true) const;    // a new BSTR that the caller frees
  unsigned int length() const noexcept;  // in UTF-16 code units, embedded zeros included
  void Assign(BSTR s);                   // copies s
  BSTR& GetBSTR();                       // the BSTR itself (unshared first), to change in place
  BSTR* GetAddress();                    // frees the text and gives its slot for an out-parameter
  void Attach(BSTR s);                   // takes ownership
  BSTR Detach() noexcept;                // hands ownership over

 private:
  class Data_t;
  explicit _bstr_t(Data_t* data) noexcept : m_Data(data) {}
  void Release() noexcept;
  int Compare(const _bstr_t& s) const noexcept;
  Data_t* Unshared();

  Data_t* m_Data;
};

// A VARIANT that clears itself. Extractors convert with VariantChangeType and raise on failure.
class _variant_t : public tagVARIANT {
 public:
  _variant_t() noexcept;
  _variant_t(const VARIANT& varSrc);
  _variant_t(const VARIANT* pSrc);
  _variant_t(const _variant_t& varSrc);
  _variant_t(_variant_t&& varSrc) noexcept;
  _variant_t(VARIANT& varSrc, bool fCopy);  // fCopy false: takes over varSrc and empties it
  _variant_t(short sSrc, VARTYPE vtSrc = VT_I2);
  _variant_t(LONG lSrc, VARTYPE vtSrc = VT_I4);
  _variant_t(float fltSrc) noexcept;
  _variant_t(double dblSrc, VARTYPE vtSrc = VT_R8);
  _variant_t(const _bstr_t& bstrSrc);
  _variant_t(const WCHAR* pSrc);
  _variant_t(const char* pSrc);
  _variant_t(IDispatch* pSrc, bool fAddRef = true) noexcept;
  _variant_t(bool boolSrc) noexcept;
  _variant_t(IUnknown* pSrc, bool fAddRef = true) noexcept;
  _variant_t(BYTE bSrc) noexcept;
  // `long` is 64 bits here while code written for Windows means 32: kept as VT_I4 when it
  // fits, else VT_I8.
  _variant_t(LONGLONG llSrc) noexcept;
  ~_variant_t();

  operator short() const;
  operator LONG() const;
  operator float() const;
  operator double() const;
  operator bool() const;
  operator BYTE() const;
  operator LONGLONG() const;
  operator _bstr_t() const;
  operator IDispatch*() const;  // a new reference
  operator IUnknown*() const;   // a new reference

  _variant_t& operator=(const VARIANT& varSrc);
  _variant_t& operator=(const _variant_t& varSrc);
  _variant_t& operator=(_variant_t&& varSrc) noexcept;
  _variant_t& operator=(short sSrc);
  _variant_t& operator=(LONG lSrc);
  _variant_t& operator=(float fltSrc);
  _variant_t& operator=(double dblSrc);
  _variant_t& operator=(const _bstr_t& bstrSrc);
  _variant_t& operator=(const WCHAR* pSrc);
  _variant_t& operator=(const char* pSrc);
  _variant_t& operator=(IDispatch* pSrc);
  _variant_t& operator=(bool boolSrc);
  _variant_t& operator=(IUnknown* pSrc);

  // Same type and value (texts compared by content, objects by pointer).
  bool operator==(const VARIANT& varSrc) const noexcept;
  bool operator!=(const VARIANT& varSrc) const noexcept;

  void Clear();
  void Attach(VARIANT& varSrc);  // takes over varSrc and empties it
  VARIANT Detach() noexcept;     // hands the value over and empties this
  VARIANT& GetVARIANT() noexcept;
  VARIANT* GetAddress();  // clears and gives the VARIANT for an out-parameter
  void ChangeType(VARTYPE vartype, const _variant_t* pSrc = nullptr);
  void SetString(const char* pSrc);

 private:
  _variant_t Converted(VARTYPE vt) const;
};
