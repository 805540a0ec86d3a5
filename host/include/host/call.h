// How the inline wrappers call a raw operation: a failed HRESULT raises the host error
// (_com_error with the code, the interface's identity and the thread's error information),
// and an out-value comes back as its owning type (BSTR as _bstr_t, VARIANT as _variant_t,
// an interface as its smart pointer; a null interface stays a null smart pointer, which raises
// E_POINTER when it is used).
#pragma once

#include <comdef.h>

#include <type_traits>
#include <utility>

namespace host_call {

template <class Raw>
struct OutValue {
  using Result = Raw;
  static Result Take(Raw value) { return value; }
};
template <>
struct OutValue<BSTR> {
  using Result = _bstr_t;
  static Result Take(BSTR value) { return _bstr_t(value, false); }
};
template <>
struct OutValue<VARIANT> {
  using Result = _variant_t;
  static Result Take(VARIANT value) { return _variant_t(value, false); }
};
template <class Interface>
struct OutValue<Interface*> {
  using Result = _com_ptr_t<_com_IIID<Interface, &__uuidof(Interface)>>;
  static Result Take(Interface* value) { return Result(value, false); }
};

template <class... Ts>
using Last = typename decltype((std::type_identity<Ts>{}, ...))::type;

template <class Interface>
void Check(HRESULT hr, Interface* self) {
  if (FAILED(hr)) _com_issue_errorex(hr, self, __uuidof(Interface));
}

// An operation whose parameters are all inputs (or out-pointers the caller gives).
template <class Interface, class... Params, class... Args>
HRESULT Call(Interface* self, HRESULT (STDMETHODCALLTYPE Interface::*op)(Params...),
             Args&&... args) {
  HRESULT hr = (self->*op)(std::forward<Args>(args)...);
  Check(hr, self);
  return hr;
}

// An operation whose last parameter receives its result.
template <class Interface, class... Params, class... Args>
auto Get(Interface* self, HRESULT (STDMETHODCALLTYPE Interface::*op)(Params...), Args&&... args) {
  using Raw = std::remove_pointer_t<Last<Params...>>;
  Raw out{};
  HRESULT hr = (self->*op)(std::forward<Args>(args)..., &out);
  Check(hr, self);
  return OutValue<Raw>::Take(out);
}

}  // namespace host_call
