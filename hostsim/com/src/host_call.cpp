/*
 * Converts between BSTRs and UTF-16 strings, turns call arguments into log text, publishes COM
 * error information and strips the "raw_" prefix from method names. BSTR conversion keeps embedded
 * nulls by using the stored length.
 */
#include "hostsim/com/host_call.h"

#include "hostsim/model/call_log.h"
#include "hostsim/model/utf.h"

namespace hostsim::com {

std::u16string FromBstr(BSTR text) {
  // A null BSTR yields an empty string.
  return text ? std::u16string(text, SysStringLen(text)) : std::u16string();
}

BSTR ToBstr(const std::u16string& text) {
  BSTR b = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  // An allocation failure becomes a HostError carrying E_OUTOFMEMORY.
  if (!b) throw model::HostError(E_OUTOFMEMORY, "Out of memory");
  return b;
}

std::string LogArg(double value) {
  return model::LogArgument(value);
}
std::string LogArg(float value) {
  return model::LogArgument(static_cast<double>(value));
}
std::string LogArg(LONG value) {
  return std::to_string(value);
}
std::string LogArg(short value) {
  return std::to_string(value);
}
std::string LogArg(BSTR text) {
  return model::LogArgument(FromBstr(text));
}

std::string LogArg(const VARIANT& value) {
  switch (value.vt) {
    case VT_BSTR:
      return LogArg(value.bstrVal);
    case VT_I2:
      return std::to_string(value.iVal);
    case VT_I4:
      return std::to_string(value.lVal);
    case VT_INT:
      return std::to_string(value.intVal);
    case VT_UI4:
      return std::to_string(value.ulVal);
    case VT_I8:
      return std::to_string(value.llVal);
    case VT_R4:
      return LogArg(value.fltVal);
    case VT_R8:
      return LogArg(value.dblVal);
    case VT_BOOL:
      // VARIANT_TRUE is logged as -1 and false as 0.
      return std::to_string(value.boolVal);
    case VT_EMPTY:
      return "empty";
    case VT_BYREF | VT_BOOL:
      // A by-reference bool is logged without reading through the pointer.
      return "&bool";
    default:
      return "variant(" + std::to_string(value.vt) + ")";
  }
}

std::string LogArg(IUnknown* object) {
  if (!object) return "null";
  // Objects made by this host are logged by their LogName; any other object is logged as "foreign
  // object".
  if (auto* ours = dynamic_cast<ObjectBase*>(object)) return ours->LogName();
  return "foreign object";
}

void SetErrorInfo(const std::string& source, const std::string& description) {
  ICreateErrorInfoPtr create;
  // If no error object can be created, the call returns without publishing anything.
  if (FAILED(CreateErrorInfo(&create)) || !create) return;
  // Text that is not valid UTF-8 becomes an empty source or description.
  const std::u16string wideSource = model::FromUtf8(source).value_or(u"");
  const std::u16string wideDescription = model::FromUtf8(description).value_or(u"");
  create->SetSource(const_cast<LPOLESTR>(wideSource.c_str()));
  create->SetDescription(const_cast<LPOLESTR>(wideDescription.c_str()));
  IErrorInfoPtr info(create);
  // Passing 0 as the reserved argument sets this as the thread's current COM error object.
  SetErrorInfo(0, info);
}

std::string_view OperationName(std::string_view function) {
  constexpr std::string_view prefix = "raw_";
  // "raw_GetCount" becomes "GetCount"; a name without the prefix comes back unchanged.
  return function.starts_with(prefix) ? function.substr(prefix.size()) : function;
}

}  // namespace hostsim::com
