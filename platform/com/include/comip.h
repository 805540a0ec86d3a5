// The compiler's COM smart pointer: _com_ptr_t holds one reference to an interface chosen by
// identity. Taking a pointer of another interface asks for this one with QueryInterface, so
// an object that does not offer it leaves the smart pointer null. Using a null smart pointer
// (->, *, Release) raises E_POINTER with the interface's identity.
#pragma once

#include <comutil.h>

#include <cstddef>
#include <memory>
#include <type_traits>

// Binds an interface type to the address of its identity, so that the identity travels as a
// template argument and GetIID just dereferences it.
template <class _Interface, const IID* _IID>
class _com_IIID {
 public:
  typedef _Interface Interface;
  static const IID& GetIID() noexcept { return *_IID; }
};

// Holds at most one counted reference in m_pInterface, and null means no object; every path that
// replaces the pointer releases the previous reference first or hands it over.
template <class _IIID>
class _com_ptr_t {
 public:
  typedef _IIID ThisIIID;
  typedef typename _IIID::Interface Interface;

  static const IID& GetIID() noexcept { return ThisIIID::GetIID(); }

  _com_ptr_t() noexcept : m_pInterface(nullptr) {}
  _com_ptr_t(std::nullptr_t) noexcept : m_pInterface(nullptr) {}
  // Adds a reference of its own, so the caller keeps theirs; to take over a reference instead, use
  // the overload below with fAddRef false.
  _com_ptr_t(Interface* pInterface) noexcept : m_pInterface(pInterface) { _AddRef(); }
  _com_ptr_t(Interface* pInterface, bool fAddRef) noexcept : m_pInterface(pInterface) {
    if (fAddRef) _AddRef();
  }
  _com_ptr_t(const _com_ptr_t& cp) noexcept : m_pInterface(cp.m_pInterface) { _AddRef(); }
  // Takes over cp's reference without AddRef and nulls cp, so the object is still released exactly
  // once.
  _com_ptr_t(_com_ptr_t&& cp) noexcept : m_pInterface(cp.m_pInterface) {
    cp.m_pInterface = nullptr;
  }

  // Another interface: asks the object for this one.
  template <class _OtherIID>
  _com_ptr_t(const _com_ptr_t<_OtherIID>& p) : m_pInterface(nullptr) {
    // m_pInterface starts null, so an object that answers E_NOINTERFACE leaves this null, while
    // any other failure raises through _QueryFrom.
    _QueryFrom(p.GetInterfacePtr());
  }
  template <class _Other, class = std::enable_if_t<!std::is_same_v<_Other, Interface> &&
                                                   std::is_base_of_v<IUnknown, _Other>>>
  _com_ptr_t(_Other* p) : m_pInterface(nullptr) {
    _QueryFrom(p);
  }
  // A VARIANT holding VT_UNKNOWN or VT_DISPATCH (or a reference to one).
  _com_ptr_t(const _variant_t& varSrc) : m_pInterface(nullptr) { _QueryFromVariant(varSrc); }

  ~_com_ptr_t() { _Release(); }

  _com_ptr_t& operator=(Interface* pInterface) noexcept {
    // Equal pointers skip both AddRef and Release; otherwise the new pointer gains its reference
    // before the old one loses its, so releasing old cannot destroy an object reached only through
    // it.
    if (m_pInterface != pInterface) {
      Interface* old = m_pInterface;
      m_pInterface = pInterface;
      _AddRef();
      if (old) old->Release();
    }
    return *this;
  }
  _com_ptr_t& operator=(const _com_ptr_t& cp) noexcept { return operator=(cp.m_pInterface); }
  _com_ptr_t& operator=(_com_ptr_t&& cp) noexcept {
    if (this != std::addressof(cp)) {
      _Release();
      m_pInterface = cp.m_pInterface;
      cp.m_pInterface = nullptr;
    }
    return *this;
  }
  _com_ptr_t& operator=(std::nullptr_t) noexcept {
    _Release();
    return *this;
  }
  template <class _OtherIID>
  _com_ptr_t& operator=(const _com_ptr_t<_OtherIID>& p) {
    // Queries into a temporary and then moves it in, so if the query raises, this smart pointer
    // keeps its old value.
    _com_ptr_t asked(p);
    return operator=(static_cast<_com_ptr_t&&>(asked));
  }
  template <class _Other, class = std::enable_if_t<!std::is_same_v<_Other, Interface> &&
                                                   std::is_base_of_v<IUnknown, _Other>>>
  _com_ptr_t& operator=(_Other* p) {
    _com_ptr_t asked(p);
    return operator=(static_cast<_com_ptr_t&&>(asked));
  }

  // Takes over the caller's reference without AddRef; the old one is released first.
  void Attach(Interface* pInterface) noexcept {
    _Release();
    m_pInterface = pInterface;
  }
  void Attach(Interface* pInterface, bool fAddRef) noexcept {
    _Release();
    m_pInterface = pInterface;
    if (fAddRef) _AddRef();
  }
  // The caller becomes responsible for releasing the returned pointer.
  Interface* Detach() noexcept {
    Interface* p = m_pInterface;
    m_pInterface = nullptr;
    return p;
  }

  void AddRef() {
    // _com_issue_errorex does not return, so the call below never runs on null.
    if (!m_pInterface) _com_issue_errorex(E_POINTER, nullptr, GetIID());
    m_pInterface->AddRef();
  }
  void Release() {
    // Unlike the private _Release, this raises E_POINTER when already null.
    if (!m_pInterface) _com_issue_errorex(E_POINTER, nullptr, GetIID());
    m_pInterface->Release();
    m_pInterface = nullptr;
  }

  Interface* GetInterfacePtr() const noexcept { return m_pInterface; }
  // Writing through this reference bypasses reference counting.
  Interface*& GetInterfacePtr() noexcept { return m_pInterface; }
  operator Interface*() const noexcept { return m_pInterface; }
  explicit operator bool() const noexcept { return m_pInterface != nullptr; }
  bool operator!() const noexcept { return m_pInterface == nullptr; }

  Interface& operator*() const {
    if (!m_pInterface) _com_issue_errorex(E_POINTER, nullptr, GetIID());
    return *m_pInterface;
  }
  Interface* operator->() const {
    if (!m_pInterface) _com_issue_errorex(E_POINTER, nullptr, GetIID());
    return m_pInterface;
  }
  // For an out-parameter: drops the reference held and gives the slot.
  Interface** operator&() noexcept {
    // Any reference already held is released here, so the callee can write a new pointer into the
    // slot without leaking the old one.
    _Release();
    return &m_pInterface;
  }

  template <class _Q>
  HRESULT QueryInterface(const IID& iid, _Q*& p) noexcept {
    // Returns E_POINTER here instead of raising, unlike -> and *.
    if (!m_pInterface) return E_POINTER;
    return m_pInterface->QueryInterface(iid, reinterpret_cast<void**>(&p));
  }

  bool operator==(std::nullptr_t) const noexcept { return m_pInterface == nullptr; }
  bool operator==(Interface* p) const noexcept { return m_pInterface == p; }
  // Two smart pointers are equal when they reach the same object (same IUnknown).
  template <class _OtherIID>
  bool operator==(const _com_ptr_t<_OtherIID>& p) const {
    return _SameObject(m_pInterface, p.GetInterfacePtr());
  }

 private:
  void _AddRef() noexcept {
    if (m_pInterface) m_pInterface->AddRef();
  }
  void _Release() noexcept {
    if (m_pInterface) {
      // The field is cleared before Release, so code that runs during the release sees this smart
      // pointer as already null.
      Interface* p = m_pInterface;
      m_pInterface = nullptr;
      p->Release();
    }
  }
  void _QueryFrom(IUnknown* p) {
    if (!p) return;
    void* asked = nullptr;
    HRESULT hr = p->QueryInterface(GetIID(), &asked);
    if (SUCCEEDED(hr)) {
      m_pInterface = static_cast<Interface*>(asked);
    } else if (hr != E_NOINTERFACE) {
      _com_issue_error(hr);
    }
  }
  void _QueryFromVariant(const VARIANT& v) {
    // Unwraps one level of VT_BYREF | VT_VARIANT; with a null pvarVal the outer VARIANT is
    // inspected and falls to the type-mismatch case.
    const VARIANT* value = (v.vt == (VT_BYREF | VT_VARIANT) && v.pvarVal) ? v.pvarVal : &v;
    switch (value->vt) {
      case VT_UNKNOWN:
      case VT_DISPATCH:
        _QueryFrom(value->punkVal);
        return;
      case VT_BYREF | VT_UNKNOWN:
      case VT_BYREF | VT_DISPATCH:
        _QueryFrom(value->ppunkVal ? *value->ppunkVal : nullptr);
        return;
      // An empty VARIANT leaves the smart pointer null without raising; any other type, VT_NULL
      // included, raises DISP_E_TYPEMISMATCH.
      case VT_EMPTY:
        return;
      default:
        _com_issue_error(DISP_E_TYPEMISMATCH);
    }
  }
  static bool _SameObject(IUnknown* a, IUnknown* b) {
    // Identical pointers, both null included, match without any query.
    if (a == b) return true;
    if (!a || !b) return false;
    IUnknown* ua = nullptr;
    IUnknown* ub = nullptr;
    // Asking for IUnknown gives the object's identity pointer; if either query fails its pointer
    // stays null and the result is false, and each reference obtained is released before
    // returning.
    a->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&ua));
    b->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&ub));
    bool same = ua && ua == ub;
    if (ua) ua->Release();
    if (ub) ub->Release();
    return same;
  }

  Interface* m_pInterface;
};
