// Wrappers of object_data.h.
#pragma once

#include <host/call.h>

inline HostDataItemPtr HostObjectData::GetItem(const _bstr_t& name) {
  return host_call::Get(this, &HostObjectData::raw_GetItem, name);
}

inline _variant_t HostDataItem::GetValue() {
  return host_call::Get(this, &HostDataItem::raw_GetValue);
}
inline HRESULT HostDataItem::SetValue(const _variant_t& value) {
  return host_call::Call(this, &HostDataItem::raw_SetValue, value);
}
