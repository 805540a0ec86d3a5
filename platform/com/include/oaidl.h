// OLE Automation types: BSTR, VARIANT, DISPPARAMS, EXCEPINFO, IDispatch and error information.
#pragma once

#include <unknwn.h>

// A BSTR points at UTF-16 text that is preceded by its length in bytes (a 32-bit value) and
// followed by a terminating zero; it may hold zeros of its own. A null BSTR is the empty text.
typedef OLECHAR* BSTR;
typedef BSTR* LPBSTR;

typedef short VARIANT_BOOL;
// VARIANT_TRUE is -1, with all sixteen bits set, not 1. Code that tests a VARIANT_BOOL should
// compare against VARIANT_FALSE rather than against 1.
#define VARIANT_TRUE ((VARIANT_BOOL)-1)
#define VARIANT_FALSE ((VARIANT_BOOL)0)

typedef LONG SCODE;
typedef LONG DISPID;
typedef DISPID MEMBERID;
typedef double DATE;
typedef unsigned short VARTYPE;

// A VARIANT's vt holds one of these base types, optionally ORed with VT_BYREF. For example,
// VT_BYREF | VT_I4 is 0x4003, and masking it with VT_TYPEMASK gives back 3, which is VT_I4.
enum VARENUM : VARTYPE {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_UNKNOWN = 13,
  VT_I1 = 16,
  VT_UI1 = 17,
  VT_UI2 = 18,
  VT_UI4 = 19,
  VT_I8 = 20,
  VT_UI8 = 21,
  VT_INT = 22,
  VT_UINT = 23,
  // This is a flag, not a type. Set alongside a base type, it says the union holds a pointer
  // (plVal, pbstrVal, pvarVal and so on) to a value kept elsewhere.
  VT_BYREF = 0x4000,
  VT_TYPEMASK = 0xfff,
};

struct IDispatch;
struct ITypeInfo;  // type information is not offered: GetTypeInfo answers E_NOTIMPL

typedef struct tagVARIANT VARIANT;
struct tagVARIANT {
  VARTYPE vt;
  WORD wReserved1;
  WORD wReserved2;
  WORD wReserved3;
  // Only the member that vt selects is meaningful, and VT_EMPTY and VT_NULL use none of them.
  // BSTR, IUnknown and IDispatch values are owned by the VARIANT and freed by VariantClear.
  union {
    LONGLONG llVal;
    LONG lVal;
    BYTE bVal;
    SHORT iVal;
    FLOAT fltVal;
    DOUBLE dblVal;
    VARIANT_BOOL boolVal;
    SCODE scode;
    BSTR bstrVal;
    IUnknown* punkVal;
    IDispatch* pdispVal;
    CHAR cVal;
    USHORT uiVal;
    ULONG ulVal;
    ULONGLONG ullVal;
    INT intVal;
    UINT uintVal;
    BYTE* pbVal;
    SHORT* piVal;
    LONG* plVal;
    FLOAT* pfltVal;
    DOUBLE* pdblVal;
    VARIANT_BOOL* pboolVal;
    BSTR* pbstrVal;
    IUnknown** ppunkVal;
    IDispatch** ppdispVal;
    VARIANT* pvarVal;
    PVOID byref;
  };
};
typedef VARIANT VARIANTARG;
typedef VARIANT* LPVARIANT;
typedef VARIANT* LPVARIANTARG;

#define V_VT(v) ((v)->vt)
// Yields 0x4000 or 0 rather than 1 or 0, so use it only as a truth value.
#define V_ISBYREF(v) (V_VT(v) & VT_BYREF)
#define V_I2(v) ((v)->iVal)
#define V_I4(v) ((v)->lVal)
#define V_R4(v) ((v)->fltVal)
#define V_R8(v) ((v)->dblVal)
#define V_BOOL(v) ((v)->boolVal)
#define V_BOOLREF(v) ((v)->pboolVal)
#define V_BSTR(v) ((v)->bstrVal)
#define V_DISPATCH(v) ((v)->pdispVal)
#define V_UNKNOWN(v) ((v)->punkVal)
#define V_VARIANTREF(v) ((v)->pvarVal)
#define V_ERROR(v) ((v)->scode)

// Arguments of IDispatch::Invoke. rgvarg holds the arguments in reverse order: the last
// element is the first argument.
typedef struct tagDISPPARAMS {
  // Named arguments come first in rgvarg: the first cNamedArgs elements pair up with
  // rgdispidNamedArgs in order, and cNamedArgs must not exceed cArgs.
  VARIANTARG* rgvarg;
  DISPID* rgdispidNamedArgs;
  UINT cArgs;
  UINT cNamedArgs;
} DISPPARAMS;

typedef struct tagEXCEPINFO {
  // Exactly one of wCode and scode is nonzero: wCode carries an application error number and scode
  // carries an HRESULT.
  WORD wCode;
  WORD wReserved;
  BSTR bstrSource;
  BSTR bstrDescription;
  BSTR bstrHelpFile;
  DWORD dwHelpContext;
  PVOID pvReserved;
  // When set, the callee deferred filling in the texts, and calling it with this structure
  // completes them.
  HRESULT(STDAPICALLTYPE* pfnDeferredFillIn)(struct tagEXCEPINFO*);
  SCODE scode;
} EXCEPINFO, *LPEXCEPINFO;

// These are bits that combine: a call may be sent as DISPATCH_METHOD | DISPATCH_PROPERTYGET, which
// is 3, when the caller cannot tell a method from a property.
#define DISPATCH_METHOD 0x1
#define DISPATCH_PROPERTYGET 0x2
#define DISPATCH_PROPERTYPUT 0x4
#define DISPATCH_PROPERTYPUTREF 0x8

// GetIDsOfNames writes this into rgDispId for each name it cannot resolve.
#define DISPID_UNKNOWN (-1)
#define DISPID_VALUE 0
// The DISPID of the assigned value in a property put, passed as the single named argument.
#define DISPID_PROPERTYPUT (-3)

struct IDispatch : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) = 0;
  // rgszNames[0] is the member name and any further names are its parameters; rgDispId receives
  // one DISPID per name, in the same order.
  virtual HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames,
                                                  LCID lcid, DISPID* rgDispId) = 0;
  // riid must be IID_NULL. On DISP_E_EXCEPTION, pExcepInfo is filled in; on a bad argument,
  // puArgErr receives its index in rgvarg, so 0 means the last argument.
  virtual HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                                           DISPPARAMS* pDispParams, VARIANT* pVarResult,
                                           EXCEPINFO* pExcepInfo, UINT* puArgErr) = 0;
};
typedef IDispatch* LPDISPATCH;
DEFINE_INTERFACE_IDENTITY(IDispatch, "00020400-0000-0000-C000-000000000046");
inline constexpr IID IID_IDispatch = __uuidof(IDispatch);

// What an object that failed says about the failure; one per thread (SetErrorInfo).
struct IErrorInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetGUID(GUID* pGUID) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetSource(BSTR* pBstrSource) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDescription(BSTR* pBstrDescription) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetHelpFile(BSTR* pBstrHelpFile) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetHelpContext(DWORD* pdwHelpContext) = 0;
};
DEFINE_INTERFACE_IDENTITY(IErrorInfo, "1CF2B120-547D-101B-8E65-08002B2BD119");
inline constexpr IID IID_IErrorInfo = __uuidof(IErrorInfo);

// The writing side of error information: fill it in, then query the same object for IErrorInfo and
// pass that to SetErrorInfo.
struct ICreateErrorInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE SetGUID(REFGUID rguid) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetSource(LPOLESTR szSource) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetDescription(LPOLESTR szDescription) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetHelpFile(LPOLESTR szHelpFile) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetHelpContext(DWORD dwHelpContext) = 0;
};
DEFINE_INTERFACE_IDENTITY(ICreateErrorInfo, "22F03340-547D-101B-8E65-08002B2BD119");
inline constexpr IID IID_ICreateErrorInfo = __uuidof(ICreateErrorInfo);
