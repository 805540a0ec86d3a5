// The common part of every host object: reference counting, QueryInterface for IUnknown,
// IDispatch and the object's own interface, the dispatch operations that the host does not
// offer, and the object's name in the call log.
#pragma once

#include <oaidl.h>

#include <atomic>
#include <string>

#include "hostsim/com/session.h"

namespace hostsim::com {

class ObjectBase {
 public:
  explicit ObjectBase(SessionPtr session) : session_(std::move(session)) {
    session_->HostObjectsChanged(1);
  }
  virtual ~ObjectBase() { session_->HostObjectsChanged(-1); }
  ObjectBase(const ObjectBase&) = delete;
  ObjectBase& operator=(const ObjectBase&) = delete;

  // The interface name the call log uses ("HostShape").
  virtual const char* InterfaceName() const = 0;
  // How the object reads as an argument in the call log ("shape 5").
  virtual std::string LogName() const { return InterfaceName(); }

  HostSession& Session() const { return *session_; }
  const SessionPtr& SharedSession() const { return session_; }

 private:
  SessionPtr session_;
};

template <class Interface>
class ComObject : public Interface, public ObjectBase {
 public:
  using ObjectBase::ObjectBase;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(Interface)) {
      *ppv = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count) *count = 0;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return DISP_E_MEMBERNOTFOUND;
  }

 private:
  std::atomic<ULONG> refs_{1};
};

// A new object with one reference, for an out-parameter.
template <class T, class... Args>
T* Make(Args&&... args) {
  return new T(std::forward<Args>(args)...);
}

}  // namespace hostsim::com
