// VARIANT life cycle: VariantInit, VariantClear, VariantCopy, VariantCopyInd.
#include <oleauto.h>

#include <cstring>

#include "variant_parts.h"

namespace com_detail {

// Byte width of the value in the VARIANT union. 0 stands for every type not handled here, and also
// for VT_EMPTY and VT_NULL, which carry no value.
std::size_t ValueSize(VARTYPE vt) {
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
      return 0;
    case VT_I1:
    case VT_UI1:
      return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
      return 2;
    case VT_I4:
    case VT_UI4:
    case VT_R4:
    case VT_ERROR:
    case VT_INT:
    case VT_UINT:
      return 4;
    case VT_R8:
    case VT_I8:
    case VT_UI8:
      return 8;
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return sizeof(void*);
    default:
      return 0;
  }
}

bool IsHeldType(VARTYPE vt) {
  const VARTYPE base = vt & VT_TYPEMASK;
  // Any flag outside VT_BYREF and the type mask, such as VT_ARRAY, is rejected.
  if (vt & ~(VT_BYREF | VT_TYPEMASK)) return false;
  // A reference must point at a sized type or a VARIANT, so VT_BYREF|VT_EMPTY fails.
  if (vt & VT_BYREF) return base == VT_VARIANT || ValueSize(base) != 0;
  return base == VT_EMPTY || base == VT_NULL || ValueSize(base) != 0;
}

// A referenced VARIANT is copied bitwise, so it keeps ownership. Other types have their bytes
// copied into a fresh union: VT_BYREF|VT_I2 copies 2 bytes, and a BSTR reference copies just the
// pointer. Only one level of reference is followed.
HRESULT Dereference(const VARIANT& byref, VARIANT& shared) {
  if (!IsHeldType(byref.vt)) return DISP_E_BADVARTYPE;
  if (!byref.byref) return E_INVALIDARG;
  const VARTYPE base = byref.vt & VT_TYPEMASK;
  if (base == VT_VARIANT) {
    if (byref.pvarVal->vt & VT_BYREF) return E_INVALIDARG;
    shared = *byref.pvarVal;
    return S_OK;
  }
  VariantInit(&shared);
  shared.vt = base;
  std::memcpy(&shared.llVal, byref.byref, ValueSize(base));
  return S_OK;
}

}  // namespace com_detail

using com_detail::IsHeldType;

extern "C" void VariantInit(VARIANTARG* pvarg) {
  if (!pvarg) return;
  std::memset(pvarg, 0, sizeof(*pvarg));
  pvarg->vt = VT_EMPTY;
}

extern "C" HRESULT VariantClear(VARIANTARG* pvarg) {
  if (!pvarg) return E_INVALIDARG;
  if (!IsHeldType(pvarg->vt)) return DISP_E_BADVARTYPE;
  // Switches on the full vt, so VT_BYREF types free nothing they point at. A bad type returns
  // early and leaves the VARIANT untouched.
  switch (pvarg->vt) {
    case VT_BSTR:
      SysFreeString(pvarg->bstrVal);
      break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      if (pvarg->punkVal) pvarg->punkVal->Release();
      break;
    default:
      break;  // values and references own nothing
  }
  VariantInit(pvarg);
  return S_OK;
}

extern "C" HRESULT VariantCopy(VARIANTARG* pvargDest, const VARIANTARG* pvargSrc) {
  if (!pvargDest || !pvargSrc) return E_INVALIDARG;
  if (pvargDest == pvargSrc) return S_OK;
  if (!IsHeldType(pvargSrc->vt)) return DISP_E_BADVARTYPE;
  // The duplicate is built before the destination is cleared, so a failed allocation leaves the
  // destination as it was.
  VARIANT copy = *pvargSrc;
  if (copy.vt == VT_BSTR && copy.bstrVal) {
    copy.bstrVal = SysAllocStringLen(pvargSrc->bstrVal, SysStringLen(pvargSrc->bstrVal));
    if (!copy.bstrVal) return E_OUTOFMEMORY;
  } else if ((copy.vt == VT_DISPATCH || copy.vt == VT_UNKNOWN) && copy.punkVal) {
    copy.punkVal->AddRef();
  }
  HRESULT hr = VariantClear(pvargDest);
  if (FAILED(hr)) {
    VariantClear(&copy);
    return hr;
  }
  *pvargDest = copy;
  return S_OK;
}

// The reference is resolved first, and VariantCopy then duplicates the value, so the result owns
// its own string or interface reference.
extern "C" HRESULT VariantCopyInd(VARIANT* pvarDest, const VARIANTARG* pvargSrc) {
  if (!pvarDest || !pvargSrc) return E_INVALIDARG;
  if (!(pvargSrc->vt & VT_BYREF)) return VariantCopy(pvarDest, pvargSrc);
  VARIANT shared;
  HRESULT hr = com_detail::Dereference(*pvargSrc, shared);
  if (FAILED(hr)) return hr;
  return VariantCopy(pvarDest, &shared);
}
