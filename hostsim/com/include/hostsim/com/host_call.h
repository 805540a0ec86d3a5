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

// Runs one host operation of `self`. `body` may throw model::HostError.
template <class Body>
HRESULT HostCall(const ObjectBase& self, const char* operation, const std::string& arguments,
                 Body&& body) {
  auto& log = self.Session().App().Log();
  const std::string_view name = self.InterfaceName();
  const std::size_t nameLength = name.size() + 1 + std::char_traits<char>::length(operation);
  std::string call;
  call.reserve(nameLength + arguments.size() + 2);
  call.append(name).append(".").append(operation).append("(").append(arguments).append(")");
  // "Interface.Operation", the start of the logged call.
  auto planned = self.Session().Failures().Take(std::string_view(call).substr(0, nameLength));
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

}  // namespace hostsim::com
