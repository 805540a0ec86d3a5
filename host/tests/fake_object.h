// The IUnknown and IDispatch part of a host object for tests (com_testing::DispatchObject): a
// test object derives from it and implements the raw operations it needs.
#pragma once

#include <com_testing/dispatch_object.h>
#include <host/host.h>

template <class Interface>
using FakeObject = com_testing::DispatchObject<Interface>;

// Leaves error information for the calling thread, as a failing host object does.
inline void RaiseErrorInfo(const char16_t* description, const char16_t* source) {
  ICreateErrorInfo* create = nullptr;
  CreateErrorInfo(&create);
  create->SetDescription(const_cast<LPOLESTR>(description));
  create->SetSource(const_cast<LPOLESTR>(source));
  IErrorInfoPtr info(create);
  create->Release();
  SetErrorInfo(0, info);
}
