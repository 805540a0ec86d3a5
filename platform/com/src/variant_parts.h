// What VARIANT copying and conversion share: which types a VARIANT may hold and how a
// by-reference VARIANT is read.
#pragma once

#include <oleauto.h>

namespace com_detail {

// Size of the value of base type vt (no VT_BYREF), or 0 when the type is not one we hold.
std::size_t ValueSize(VARTYPE vt);

// Whether a VARIANT may carry vt: a base type, or VT_BYREF with a base type or VT_VARIANT.
bool IsHeldType(VARTYPE vt);

// The value that a VT_BYREF VARIANT refers to, as a VARIANT that shares it (nothing is
// copied or referenced). S_OK, or E_INVALIDARG / DISP_E_BADVARTYPE for a null reference, a
// reference to a VARIANT that itself refers, or a type we do not hold.
HRESULT Dereference(const VARIANT& byref, VARIANT& shared);

}  // namespace com_detail
