#include "hostsim/com/host_call.h"

#include "hostsim/model/call_log.h"
#include "hostsim/model/utf.h"

namespace hostsim::com {

std::u16string fromBstr(BSTR text) {
  return text ? std::u16string(text, SysStringLen(text)) : std::u16string();
}

BSTR toBstr(const std::u16string& text) {
  BSTR b = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  if (!b) throw model::HostError(E_OUTOFMEMORY, "Out of memory");
  return b;
}

std::string logArg(double value) {
  return model::logArgument(value);
}
std::string logArg(float value) {
  return model::logArgument(static_cast<double>(value));
}
std::string logArg(LONG value) {
  return std::to_string(value);
}
std::string logArg(short value) {
  return std::to_string(value);
}
std::string logArg(BSTR text) {
  return model::logArgument(fromBstr(text));
}

std::string logArg(const VARIANT& value) {
  switch (value.vt) {
    case VT_BSTR:
      return logArg(value.bstrVal);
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
      return logArg(value.fltVal);
    case VT_R8:
      return logArg(value.dblVal);
    case VT_BOOL:
      return std::to_string(value.boolVal);
    case VT_EMPTY:
      return "empty";
    case VT_BYREF | VT_BOOL:
      return "&bool";
    default:
      return "variant(" + std::to_string(value.vt) + ")";
  }
}

std::string logArg(IUnknown* object) {
  if (!object) return "null";
  if (auto* ours = dynamic_cast<ObjectBase*>(object)) return ours->logName();
  return "foreign object";
}

void setErrorInfo(const std::string& source, const std::string& description) {
  ICreateErrorInfoPtr create;
  if (FAILED(CreateErrorInfo(&create)) || !create) return;
  const std::u16string wideSource = model::fromUtf8(source).value_or(u"");
  const std::u16string wideDescription = model::fromUtf8(description).value_or(u"");
  create->SetSource(const_cast<LPOLESTR>(wideSource.c_str()));
  create->SetDescription(const_cast<LPOLESTR>(wideDescription.c_str()));
  IErrorInfoPtr info(create);
  SetErrorInfo(0, info);
}

}  // namespace hostsim::com
