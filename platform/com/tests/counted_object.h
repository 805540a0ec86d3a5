// A COM object for tests: answers IUnknown and IDispatch only and shows its reference count.
#pragma once

#include <com_testing/dispatch_object.h>

class CountedObject final : public com_testing::DispatchObject<IDispatch> {};
