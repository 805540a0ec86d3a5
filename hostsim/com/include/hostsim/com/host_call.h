// How every host operation runs: it is written to the call log with its arguments, its body
// runs (unless a test planned its failure, failure_plan.h), and a model::HostError (or any
// other failure) becomes a failing HRESULT with error information (description and source)
// for the caller's wrapper to raise.
#pragma once

#include <oaidl.h>
#include <oleauto.h>
#include <comdef.h>

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "hostsim/com/com_object.h"
#include "hostsim/model/host_error.h"

namespace hostsim::com {

std::u16string FromBstr(BSTR text);
// A new BSTR (the caller frees it).
BSTR ToBstr(const std::u16string& text);

// Arguments as the call log writes them.
std::string LogArg(double value);
std::string LogArg(float value);
std::string LogArg(LONG value);
std::string LogArg(short value);  // VARIANT_BOOL
std::string LogArg(BSTR text);
std::string LogArg(const VARIANT& value);
std::string LogArg(IUnknown* object);
// Objects of this host with interface I derive from ComObject<I>; casting down to it is quick,
// where casting across from IUnknown searches the whole class.
template <class I>
requires std::is_base_of_v<IUnknown, I> std::string LogArg(I* object) {
  if (const auto* ours = dynamic_cast<const ComObject<I>*>(object)) return ours->LogName();
  return LogArg(static_cast<IUnknown*>(object));
}

inline std::string LogArgs() {
  return {};
}
// The arguments joined by ", ", in one allocation at most.
template <class First, class... Rest>
std::string LogArgs(const First& first, const Rest&... rest) {
  if constexpr (sizeof...(rest) == 0) {
    return LogArg(first);
  } else {
    const std::string parts[] = {LogArg(first), LogArg(rest)...};
    std::size_t length = 2 * sizeof...(rest);
    for (const std::string& part : parts) length += part.size();
    std::string text;
    text.reserve(length);
    text += parts[0];
    for (std::size_t i = 1; i < std::size(parts); ++i) text.append(", ").append(parts[i]);
    return text;
  }
}

// Sets the thread's error information for a failure of `source`.
void SetErrorInfo(const std::string& source, const std::string& description);

// Runs one host operation of `self` under the name `operation`; see HostOperation below for how
// an object's override runs it. `body` may throw
// model::HostError.
template <class Body>
HRESULT HostCall(const ObjectBase& self, std::string_view operation, const std::string& arguments,
                 Body&& body) {
  auto& log = self.Session().App().Log();
  const std::string_view name = self.InterfaceName();
  std::string call;
  call.reserve(name.size() + operation.size() + arguments.size() + 3);
  call.append(name).append(".").append(operation).append("(").append(arguments).append(")");
  auto planned = self.Session().Failures().Take(call);
  log.Add(std::move(call));
  HRESULT code = S_OK;
  std::string description;
  try {
    if (planned) throw model::HostError(planned->code, planned->description);
    body();
    return S_OK;
  } catch (const model::HostError& e) {
    code = e.Code();
    description = e.what();
  } catch (const std::bad_alloc&) {
    code = E_OUTOFMEMORY;
    description = "Out of memory";
  } catch (const std::exception& e) {
    code = E_FAIL;
    description = e.what();
  } catch (const _com_error& e) {
    code = e.Error();
    description = "A conversion failed";
  } catch (...) {
    code = E_UNEXPECTED;  // nothing may cross the interface boundary as an exception
    description = "Unexpected failure";
  }
  log.MarkLastFailed();
  SetErrorInfo(self.InterfaceName(), description);
  return code;
}

// Guards an out-parameter: E_POINTER as a host error when it is null.
template <class T>
T& Out(T* pointer) {
  if (!pointer) throw model::HostError(E_POINTER, "A result pointer is null");
  return *pointer;
}

// A parameter the operation writes its result through. Texts (BSTR) and objects are passed by
// pointer too, but they are arguments.
template <class P>
concept OutParameter = std::is_pointer_v<P> && !std::is_same_v<P, BSTR> &&
                       !std::is_base_of_v<IUnknown, std::remove_pointer_t<P>>;

// The operation a host object's override implements, as the call log names it: the override's
// own name without "raw_" ("raw_Fillet" is "Fillet").
std::string_view OperationName(std::string_view function);

// One host operation as an object's override runs it, derived from the override itself: its
// name in the call log from the override's name, its logged arguments from the parameters that
// are not out-parameters (in order), and its argument checks from the out-parameters (each must
// not be null). So an override is the operation's one entry:
//
//   HRESULT STDMETHODCALLTYPE raw_GetHeight(double* result) override {
//     return HostOperation(*this, result).Run([&] { return Height(); });
//   }
//
// `body` gets the out-values by reference in order (`[&](double& x, double& y)`); a body that
// takes none returns the value of the one out-parameter, or nothing when there is none.
template <class... Params>
class HostOperation {
 public:
  HostOperation(const ObjectBase& self, Params&... params,
                std::string_view function = __builtin_FUNCTION())
      : self_(self), params_(params...), name_(OperationName(function)) {}

  template <class Body>
  HRESULT Run(Body&& body) && {
    const std::string arguments = std::apply(
        [](auto&... p) { return std::apply(kLogArgsOf, std::tuple_cat(In(p)...)); }, params_);
    return HostCall(self_, name_, arguments, [&] {
      std::apply([&](auto&... out) { RunBody(body, out...); },
                 std::apply([](auto&... p) { return std::tuple_cat(OutValue(p)...); }, params_));
    });
  }

 private:
  // The body with the out-values, or its result into the one out-value.
  template <class Body, class... Out>
  static void RunBody(Body& body, Out&... out) {
    if constexpr (std::is_invocable_v<Body&, Out&...>) {
      body(out...);
    } else {
      static_assert(sizeof...(Out) == 1, "a body without parameters gives one result");
      ((out = body()), ...);
    }
  }

  static constexpr auto kLogArgsOf = [](const auto&... in) { return LogArgs(in...); };

  template <class P>
  static auto In(P& parameter) {
    if constexpr (OutParameter<P>) {
      return std::tuple<>();
    } else {
      return std::tuple<P&>(parameter);
    }
  }
  template <class P>
  static auto OutValue(P& parameter) {
    if constexpr (OutParameter<P>) {
      return std::tuple<std::remove_pointer_t<P>&>(Out(parameter));
    } else {
      return std::tuple<>();
    }
  }

  const ObjectBase& self_;
  std::tuple<Params&...> params_;
  std::string_view name_;
};

template <class... Params>
HostOperation(const ObjectBase&, Params&...) -> HostOperation<Params...>;

}  // namespace hostsim::com
