// Object data of shapes.
//
// Raw operations return HRESULT and give their result through the last parameter; the
// wrapper of the same name without "raw_" raises the host error instead (see call.h).
#pragma once

#include <host/interfaces.h>

// A shape's object data, by field name.
struct HostObjectData : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_GetItem(BSTR name, HostDataItem** result) = 0;

  HostDataItemPtr GetItem(const _bstr_t& name);
};

// One object-data value of a shape.
struct HostDataItem : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_GetValue(VARIANT* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_SetValue(VARIANT value) = 0;

  _variant_t GetValue();
  HRESULT SetValue(const _variant_t& value);
};
