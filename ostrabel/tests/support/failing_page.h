// A host in trouble: an application that forwards every call to the simulated host's, except
// that one page of the active document fails to give its shapes.
#pragma once

#include <host/host.h>

// `failingPage` is 1-based; its HostPage::GetShapes fails with E_FAIL.
HostApplicationPtr WithFailingPage(HostApplication* inner, LONG failingPage);
