// The umbrella header of the platform, as programs written for Windows include it.
// Each part comes from the stand-in library that provides it.
#pragma once

#include "windef.h"
#include "winerror.h"

#if __has_include(<winbase.h>)
#include <winbase.h>
#endif
#if __has_include(<winnls.h>)
#include <winnls.h>
#endif
#if __has_include(<winreg.h>)
#include <winreg.h>
#endif
#if __has_include(<wingdi.h>)
#include <wingdi.h>
#endif
#if __has_include(<winuser.h>)
#include <winuser.h>
#endif
#if __has_include(<ole2.h>)
#include <ole2.h>
#endif
