// _com_error and the functions that raise it.
#include <comdef.h>

#include <cstdio>

namespace {

struct CodeText {
  HRESULT code;
  const char16_t* text;
};

// The system's message texts for the codes that this platform raises.
const CodeText kCodeTexts[] = {
    {S_OK, u"The operation completed successfully."},
    {S_FALSE, u"Incorrect function."},
    {E_UNEXPECTED, u"Catastrophic failure"},
    {E_NOTIMPL, u"Not implemented"},
    {E_NOINTERFACE, u"No such interface supported"},
    {E_POINTER, u"Invalid pointer"},
    {E_ABORT, u"Operation aborted"},
    {E_FAIL, u"Unspecified error"},
    {E_ACCESSDENIED, u"Access is denied."},
    {E_HANDLE, u"The handle is invalid."},
    {E_OUTOFMEMORY, u"Not enough storage is available to complete this operation."},
    {E_INVALIDARG, u"The parameter is incorrect."},
    {_HRESULT_TYPEDEF_(0x80070002L), u"The system cannot find the file specified."},
    {_HRESULT_TYPEDEF_(0x80070003L), u"The system cannot find the path specified."},
    {CLASS_E_NOAGGREGATION, u"Class does not support aggregation (or class object is remote)"},
    {CLASS_E_CLASSNOTAVAILABLE, u"ClassFactory cannot supply requested class"},
    {DISP_E_UNKNOWNINTERFACE, u"Unknown interface."},
    {DISP_E_MEMBERNOTFOUND, u"Member not found."},
    {DISP_E_PARAMNOTFOUND, u"Parameter not found."},
    {DISP_E_TYPEMISMATCH, u"Type mismatch."},
    {DISP_E_UNKNOWNNAME, u"Unknown name."},
    {DISP_E_BADVARTYPE, u"Bad variable type."},
    {DISP_E_EXCEPTION, u"Exception occurred."},
    {DISP_E_OVERFLOW, u"Out of present range."},
    {DISP_E_BADINDEX, u"Invalid index."},
    {DISP_E_BADPARAMCOUNT, u"Invalid number of parameters."},
    {DISP_E_PARAMNOTOPTIONAL, u"Parameter not optional."},
    {TYPE_E_ELEMENTNOTFOUND, u"Element not found."},
};

// Widens each byte to one UTF-16 unit, which suits only the ASCII texts MessageFor builds.
std::u16string Ascii(const char* s) {
  return std::u16string(s, s + std::char_traits<char>::length(s));
}

// A nonzero wcode wins: wcode 5 gives "IDispatch error #5". Otherwise the table is searched in
// order, and an HRESULT not in it, such as 0x80041234, gives "Unknown error 0x80041234". Both
// results fit in 32 characters.
std::u16string MessageFor(HRESULT hr, WORD wcode) {
  if (wcode != 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "IDispatch error #%u", static_cast<unsigned>(wcode));
    return Ascii(buf);
  }
  for (const CodeText& entry : kCodeTexts) {
    if (entry.code == hr) return entry.text;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "Unknown error 0x%08X", static_cast<unsigned>(hr));
  return Ascii(buf);
}

// One text of the error information, empty when there is none.
_bstr_t InfoText(IErrorInfo* info, HRESULT (STDMETHODCALLTYPE IErrorInfo::*get)(BSTR*)) {
  BSTR text = nullptr;
  // A null object or a failing getter gives an empty _bstr_t. Otherwise the returned BSTR is
  // adopted without a copy, so the _bstr_t frees it.
  if (!info || FAILED((info->*get)(&text))) return _bstr_t();
  return _bstr_t(text, false);
}

}  // namespace

_com_error::_com_error(HRESULT hr, IErrorInfo* perrinfo, bool fAddRef) noexcept
    : _com_error(hr, perrinfo, fAddRef, GUID_NULL) {}

// With fAddRef false, the object adopts a reference the caller already holds, as
// _com_issue_errorex does with the one GetErrorInfo hands over.
_com_error::_com_error(HRESULT hr, IErrorInfo* perrinfo, bool fAddRef, REFIID iid) noexcept
    : m_hresult(hr), m_perrinfo(perrinfo), m_iid(iid) {
  if (m_perrinfo && fAddRef) m_perrinfo->AddRef();
}

_com_error::_com_error(const _com_error& that) noexcept
    : m_hresult(that.m_hresult), m_perrinfo(that.m_perrinfo), m_iid(that.m_iid) {
  if (m_perrinfo) m_perrinfo->AddRef();
}

_com_error& _com_error::operator=(const _com_error& that) noexcept {
  if (this != &that) {
    // Takes the new reference before dropping the old, then clears the cached message so that
    // ErrorMessage rebuilds it for the new code.
    if (that.m_perrinfo) that.m_perrinfo->AddRef();
    if (m_perrinfo) m_perrinfo->Release();
    m_hresult = that.m_hresult;
    m_perrinfo = that.m_perrinfo;
    m_iid = that.m_iid;
    m_message.clear();
  }
  return *this;
}

_com_error::~_com_error() {
  if (m_perrinfo) m_perrinfo->Release();
}

HRESULT _com_error::Error() const noexcept {
  return m_hresult;
}

WORD _com_error::WCode() const noexcept {
  return HRESULTToWCode(m_hresult);
}

// The caller receives its own reference and must Release it.
IErrorInfo* _com_error::ErrorInfo() const noexcept {
  if (m_perrinfo) m_perrinfo->AddRef();
  return m_perrinfo;
}

_bstr_t _com_error::Description() const {
  return InfoText(m_perrinfo, &IErrorInfo::GetDescription);
}

_bstr_t _com_error::Source() const {
  return InfoText(m_perrinfo, &IErrorInfo::GetSource);
}

_bstr_t _com_error::HelpFile() const {
  return InfoText(m_perrinfo, &IErrorInfo::GetHelpFile);
}

DWORD _com_error::HelpContext() const {
  DWORD context = 0;
  // Stays 0 when there is no error information.
  if (m_perrinfo) m_perrinfo->GetHelpContext(&context);
  return context;
}

::GUID _com_error::GUID() const {
  ::GUID guid = m_iid;
  // An identity given at construction wins; only GUID_NULL falls back to the error information's
  // GUID.
  if (guid == GUID_NULL && m_perrinfo) m_perrinfo->GetGUID(&guid);
  return guid;
}

const TCHAR* _com_error::ErrorMessage() const {
  // Built on the first call and cached; the pointer stays valid until this object is assigned or
  // destroyed.
  if (m_message.empty()) m_message = MessageFor(m_hresult, WCode());
  return m_message.c_str();
}

void __stdcall _com_issue_error(HRESULT hr) {
  throw _com_error(hr);
}

void __stdcall _com_issue_errorex(HRESULT hr, IUnknown*, REFIID riid) {
  IErrorInfo* info = nullptr;
  // Takes over and clears the thread's error information, which may be null. That reference passes
  // to the exception without another AddRef.
  GetErrorInfo(0, &info);
  throw _com_error(hr, info, false, riid);
}
