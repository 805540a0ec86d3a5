// _variant_t: a VARIANT that owns its value.
#include <comdef.h>

#include <cstring>
#include <limits>

namespace {

// Turns a failed HRESULT into the error that _com_issue_error raises.
void Check(HRESULT hr) {
  if (FAILED(hr)) _com_issue_error(hr);
}

}  // namespace

_variant_t::_variant_t() noexcept {
  VariantInit(this);
}

_variant_t::_variant_t(const VARIANT& varSrc) {
  // Starts empty so that VariantCopy, which clears its destination, has a valid VARIANT to clear.
  VariantInit(this);
  Check(VariantCopy(this, &varSrc));
}

_variant_t::_variant_t(const VARIANT* pSrc) {
  if (!pSrc) _com_issue_error(E_POINTER);
  VariantInit(this);
  Check(VariantCopy(this, pSrc));
}

_variant_t::_variant_t(const _variant_t& varSrc)
    : _variant_t(static_cast<const VARIANT&>(varSrc)) {}

// Takes the source's bits and empties the source, so only one owner frees the value.
_variant_t::_variant_t(_variant_t&& varSrc) noexcept : tagVARIANT(varSrc) {
  VariantInit(&varSrc);
}

// With fCopy false the value is taken over and varSrc is left empty.
_variant_t::_variant_t(VARIANT& varSrc, bool fCopy) {
  VariantInit(this);
  if (fCopy) {
    Check(VariantCopy(this, &varSrc));
  } else {
    Attach(varSrc);
  }
}

// Only VT_BOOL and VT_I2 are accepted; any other type raises E_INVALIDARG.
_variant_t::_variant_t(short sSrc, VARTYPE vtSrc) {
  VariantInit(this);
  if (vtSrc == VT_BOOL) {
    vt = VT_BOOL;
    boolVal = sSrc ? VARIANT_TRUE : VARIANT_FALSE;
  } else if (vtSrc == VT_I2) {
    vt = VT_I2;
    iVal = sSrc;
  } else {
    _com_issue_error(E_INVALIDARG);
  }
}

_variant_t::_variant_t(LONG lSrc, VARTYPE vtSrc) {
  VariantInit(this);
  switch (vtSrc) {
    case VT_I4:
      vt = VT_I4;
      lVal = lSrc;
      break;
    case VT_ERROR:
      vt = VT_ERROR;
      scode = lSrc;
      break;
    case VT_BOOL:
      vt = VT_BOOL;
      boolVal = lSrc ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    default:
      _com_issue_error(E_INVALIDARG);
  }
}

_variant_t::_variant_t(float fltSrc) noexcept {
  VariantInit(this);
  vt = VT_R4;
  fltVal = fltSrc;
}

_variant_t::_variant_t(double dblSrc, VARTYPE vtSrc) {
  VariantInit(this);
  // Only VT_R8 is accepted.
  if (vtSrc != VT_R8) _com_issue_error(E_INVALIDARG);
  vt = VT_R8;
  dblVal = dblSrc;
}

_variant_t::_variant_t(const _bstr_t& bstrSrc) {
  VariantInit(this);
  // copy() gives a separate BSTR that this VARIANT owns.
  bstrVal = bstrSrc.copy();
  vt = VT_BSTR;
}

_variant_t::_variant_t(const WCHAR* pSrc) : _variant_t(_bstr_t(pSrc)) {}

_variant_t::_variant_t(const char* pSrc) : _variant_t(_bstr_t(pSrc)) {}

// With fAddRef false, the variant takes over a reference the caller already holds.
_variant_t::_variant_t(IDispatch* pSrc, bool fAddRef) noexcept {
  VariantInit(this);
  vt = VT_DISPATCH;
  pdispVal = pSrc;
  if (pSrc && fAddRef) pSrc->AddRef();
}

_variant_t::_variant_t(bool boolSrc) noexcept {
  VariantInit(this);
  vt = VT_BOOL;
  boolVal = boolSrc ? VARIANT_TRUE : VARIANT_FALSE;
}

_variant_t::_variant_t(IUnknown* pSrc, bool fAddRef) noexcept {
  VariantInit(this);
  vt = VT_UNKNOWN;
  punkVal = pSrc;
  if (pSrc && fAddRef) pSrc->AddRef();
}

_variant_t::_variant_t(BYTE bSrc) noexcept {
  VariantInit(this);
  vt = VT_UI1;
  bVal = bSrc;
}

_variant_t::_variant_t(LONGLONG llSrc) noexcept {
  VariantInit(this);
  // Example: 5 is stored as VT_I4, and 1LL << 40 as VT_I8.
  if (llSrc >= std::numeric_limits<LONG>::min() && llSrc <= std::numeric_limits<LONG>::max()) {
    vt = VT_I4;
    lVal = static_cast<LONG>(llSrc);
  } else {
    vt = VT_I8;
    llVal = llSrc;
  }
}

_variant_t::~_variant_t() {
  VariantClear(this);
}

// Returns a converted copy and leaves this value unchanged; the same type gives a plain copy.
// Failures are raised through Check.
_variant_t _variant_t::Converted(VARTYPE type) const {
  if (vt == type) return *this;
  _variant_t out;
  Check(VariantChangeType(&out, this, 0, type));
  return out;
}

_variant_t::operator short() const {
  // The value is read from the temporary before it is destroyed.
  return Converted(VT_I2).iVal;
}
_variant_t::operator LONG() const {
  return Converted(VT_I4).lVal;
}
_variant_t::operator float() const {
  return Converted(VT_R4).fltVal;
}
_variant_t::operator double() const {
  return Converted(VT_R8).dblVal;
}
_variant_t::operator bool() const {
  return Converted(VT_BOOL).boolVal != VARIANT_FALSE;
}
_variant_t::operator BYTE() const {
  return Converted(VT_UI1).bVal;
}
_variant_t::operator LONGLONG() const {
  return Converted(VT_I8).llVal;
}

_variant_t::operator _bstr_t() const {
  _variant_t text = Converted(VT_BSTR);
  // Detach hands the BSTR over, so _bstr_t takes it without copying and the temporary frees
  // nothing.
  return _bstr_t(text.Detach().bstrVal, false);
}

_variant_t::operator IDispatch*() const {
  _variant_t object = Converted(VT_DISPATCH);
  // The caller receives the reference the conversion or copy obtained, and it is not released
  // here.
  return object.Detach().pdispVal;
}

_variant_t::operator IUnknown*() const {
  _variant_t object = Converted(VT_UNKNOWN);
  return object.Detach().punkVal;
}

_variant_t& _variant_t::operator=(const VARIANT& varSrc) {
  // VariantCopy duplicates the new value before clearing the old one.
  Check(VariantCopy(this, &varSrc));
  return *this;
}

_variant_t& _variant_t::operator=(const _variant_t& varSrc) {
  return *this = static_cast<const VARIANT&>(varSrc);
}

_variant_t& _variant_t::operator=(_variant_t&& varSrc) noexcept {
  if (this != &varSrc) {
    VariantClear(this);
    // Bits are moved and the source emptied, so nothing is freed twice.
    static_cast<VARIANT&>(*this) = varSrc;
    VariantInit(&varSrc);
  }
  return *this;
}

_variant_t& _variant_t::operator=(short sSrc) {
  // Builds the value with the matching constructor and move-assigns the temporary; the other
  // scalar assignments below work the same way.
  return *this = _variant_t(sSrc);
}
_variant_t& _variant_t::operator=(LONG lSrc) {
  return *this = _variant_t(lSrc);
}
_variant_t& _variant_t::operator=(float fltSrc) {
  return *this = _variant_t(fltSrc);
}
_variant_t& _variant_t::operator=(double dblSrc) {
  return *this = _variant_t(dblSrc);
}
_variant_t& _variant_t::operator=(const _bstr_t& bstrSrc) {
  return *this = _variant_t(bstrSrc);
}
_variant_t& _variant_t::operator=(const WCHAR* pSrc) {
  return *this = _variant_t(pSrc);
}
_variant_t& _variant_t::operator=(const char* pSrc) {
  return *this = _variant_t(pSrc);
}
_variant_t& _variant_t::operator=(IDispatch* pSrc) {
  return *this = _variant_t(pSrc);
}
_variant_t& _variant_t::operator=(bool boolSrc) {
  return *this = _variant_t(boolSrc);
}
_variant_t& _variant_t::operator=(IUnknown* pSrc) {
  return *this = _variant_t(pSrc);
}

// Compares the union for the shared type. VT_I2, VT_UI2 and VT_BOOL all compare 2 bytes, and
// interfaces compare by pointer. Strings compare by length and then contents, so a null and an
// empty BSTR are equal.
bool _variant_t::operator==(const VARIANT& v) const noexcept {
  if (vt != v.vt) return false;
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    case VT_BSTR: {
      const UINT n = SysStringLen(bstrVal);
      return n == SysStringLen(v.bstrVal) &&
             (n == 0 || std::memcmp(bstrVal, v.bstrVal, n * sizeof(OLECHAR)) == 0);
    }
    case VT_R4:
      return fltVal == v.fltVal;
    case VT_R8:
      return dblVal == v.dblVal;
    case VT_I1:
    case VT_UI1:
      return bVal == v.bVal;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
      return iVal == v.iVal;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
      return lVal == v.lVal;
    default:
      return llVal == v.llVal;  // 64-bit values, interfaces and references
  }
}

bool _variant_t::operator!=(const VARIANT& v) const noexcept {
  return !(*this == v);
}

void _variant_t::Clear() {
  Check(VariantClear(this));
}

// Frees the current value, then takes varSrc's bits and empties varSrc.
void _variant_t::Attach(VARIANT& varSrc) {
  Clear();
  static_cast<VARIANT&>(*this) = varSrc;
  VariantInit(&varSrc);
}

// The caller owns the returned value, and this variant is left empty.
VARIANT _variant_t::Detach() noexcept {
  VARIANT out = *this;
  VariantInit(this);
  return out;
}

VARIANT& _variant_t::GetVARIANT() noexcept {
  return *this;
}

// Clears first, so a callee writing through the pointer does not leak the old value.
VARIANT* _variant_t::GetAddress() {
  Clear();
  return this;
}

void _variant_t::ChangeType(VARTYPE vartype, const _variant_t* pSrc) {
  // Converts in place when pSrc is null; VariantChangeType builds the result before clearing this.
  Check(VariantChangeType(this, pSrc ? pSrc : this, 0, vartype));
}

void _variant_t::SetString(const char* pSrc) {
  *this = _variant_t(pSrc);
}
