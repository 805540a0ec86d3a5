// How every host operation runs: it is written to the call log with its arguments, its body
// runs, and a model::HostError (or any other failure) becomes a failing HRESULT with error
// information (description and source) for the caller's wrapper to raise.
#pragma once

#include <oaidl.h>
#include <oleauto.h>
#include <comdef.h>

#include <string>
#include <type_traits>

#include "hostsim/com/com_object.h"
#include "hostsim/model/host_error.h"

namespace hostsim::com {

std::u16string fromBstr(BSTR text);
// A new BSTR (the caller frees it).
BSTR toBstr(const std::u16string& text);

// Arguments as the call log writes them.
std::string logArg(double value);
std::string logArg(float value);
std::string logArg(LONG value);
std::string logArg(short value);  // VARIANT_BOOL
std::string logArg(BSTR text);
std::string logArg(const VARIANT& value);
std::string logArg(IUnknown* object);
template <class I>
requires std::is_base_of_v<IUnknown, I> std::string logArg(I* object) {
  return logArg(static_cast<IUnknown*>(object));
}

inline std::string logArgs() {
  return {};
}
template <class First, class... Rest>
std::string logArgs(const First& first, const Rest&... rest) {
  std::string text = logArg(first);
  ((text += ", " + logArg(rest)), ...);
  return text;
}

// Sets the thread's error information for a failure of `source`.
void setErrorInfo(const std::string& source, const std::string& description);

// Runs one host operation of `self`. `body` may throw model::HostError.
template <class Body>
HRESULT hostCall(const ObjectBase& self, const char* operation, const std::string& arguments,
                 Body&& body) {
  auto& log = self.session().app().log();
  log.add(std::string(self.interfaceName()) + "." + operation + "(" + arguments + ")");
  HRESULT code = S_OK;
  std::string description;
  try {
    body();
    return S_OK;
  } catch (const model::HostError& e) {
    code = e.code();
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
  log.markLastFailed();
  setErrorInfo(self.interfaceName(), description);
  return code;
}

// Guards an out-parameter: E_POINTER as a host error when it is null.
template <class T>
T& out(T* pointer) {
  if (!pointer) throw model::HostError(E_POINTER, "A result pointer is null");
  return *pointer;
}

}  // namespace hostsim::com
