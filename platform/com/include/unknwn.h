// IUnknown, and how an interface carries its identity.
//
// Each interface type is bound to its identity once, with DEFINE_INTERFACE_IDENTITY at
// global scope; `__uuidof(Type)` then reads it back. An interface without a declared identity
// cannot be used with `__uuidof` (a build error, never a silent default), and a derived
// interface never inherits its base's identity.
#pragma once

#include <guiddef.h>
#include <winerror.h>

template <class Interface>
struct _com_interface_identity;  // specialised once per interface by DEFINE_INTERFACE_IDENTITY

#define DEFINE_INTERFACE_IDENTITY(Interface, text)   \
  template <>                                        \
  struct _com_interface_identity<Interface> {        \
    static constexpr IID value = GuidFromText(text); \
  }

// The identity of an interface type (not of an expression).
#define __uuidof(Interface) (_com_interface_identity<Interface>::value)

#define STDMETHOD(method) virtual HRESULT STDMETHODCALLTYPE method
#define STDMETHOD_(type, method) virtual type STDMETHODCALLTYPE method
#define STDMETHODIMP HRESULT STDMETHODCALLTYPE
#define STDMETHODIMP_(type) type STDMETHODCALLTYPE
#define PURE = 0

struct IUnknown {
  virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppvObject) = 0;
  virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
  virtual ULONG STDMETHODCALLTYPE Release() = 0;

  // Typed form: asks for the identity of Q.
  template <class Q>
  HRESULT STDMETHODCALLTYPE QueryInterface(Q** pp) {
    return QueryInterface(__uuidof(Q), reinterpret_cast<void**>(pp));
  }
};
typedef IUnknown* LPUNKNOWN;

DEFINE_INTERFACE_IDENTITY(IUnknown, "00000000-0000-0000-C000-000000000046");
inline constexpr IID IID_IUnknown = __uuidof(IUnknown);
