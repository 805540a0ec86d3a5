// The C run-time's file searches on Windows paths. Names are in the ANSI code page.
#pragma once

#include <cstdint>
#include <ctime>

#include "windef.h"

#define _A_NORMAL 0x00u
#define _A_RDONLY 0x01u
#define _A_HIDDEN 0x02u
#define _A_SYSTEM 0x04u
#define _A_SUBDIR 0x10u
#define _A_ARCH 0x20u

typedef uint32_t _fsize_t;

struct _finddata_t {
  unsigned attrib;
  time_t time_create;
  time_t time_access;
  time_t time_write;
  _fsize_t size;
  char name[260];
};

struct _wfinddata_t {
  unsigned attrib;
  time_t time_create;
  time_t time_access;
  time_t time_write;
  _fsize_t size;
  WCHAR name[260];
};

#ifdef __cplusplus
extern "C" {
#endif

// Returns a search handle, or -1 with errno ENOENT when nothing matches.
intptr_t _findfirst(const char* filespec, struct _finddata_t* fileinfo);
// Returns 0, or -1 with errno ENOENT when the search has no more entries.
int _findnext(intptr_t handle, struct _finddata_t* fileinfo);
intptr_t _wfindfirst(const WCHAR* filespec, struct _wfinddata_t* fileinfo);
int _wfindnext(intptr_t handle, struct _wfinddata_t* fileinfo);
int _findclose(intptr_t handle);

// 0 when the file or folder exists and allows `mode` (0 existence, 2 writing, 4 reading,
// 6 both), else -1 with errno ENOENT or EACCES.
int _access(const char* path, int mode);
int _waccess(const WCHAR* path, int mode);

#ifdef __cplusplus
}
#endif
