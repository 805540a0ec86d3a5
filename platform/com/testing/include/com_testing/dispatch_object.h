// For test doubles: the IUnknown and IDispatch part of a COM object with one interface. It
// answers IUnknown, IDispatch and `Interface`, shows its reference count and offers no type
// information; Invoke answers E_NOTIMPL unless the double overrides it. A double derives from
// it and implements the operations it needs.
#pragma once

#include <oleauto.h>

namespace com_testing {

template <class Interface>
class DispatchObject : public Interface {
 public:
  ULONG refs = 1;
  bool* destroyed = nullptr;  // set to true when the last reference goes

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(Interface)) {
      *ppv = static_cast<Interface*>(this);
      this->AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs;
    if (left == 0) {
      if (destroyed != nullptr) *destroyed = true;
      delete this;
    }
    return left;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

 protected:
  virtual ~DispatchObject() = default;
};

}  // namespace com_testing
