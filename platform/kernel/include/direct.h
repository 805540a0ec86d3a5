// The C run-time's folder calls on Windows paths. Narrow names are in the ANSI code page.
#pragma once

#include "windef.h"

#ifdef __cplusplus
extern "C" {
#endif

// Creates one folder level: 0, or -1 with errno EEXIST or ENOENT.
int _mkdir(const char* dirname);
int _wmkdir(const WCHAR* dirname);
int _rmdir(const char* dirname);

#ifdef __cplusplus
}
#endif
