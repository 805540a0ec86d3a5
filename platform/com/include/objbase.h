// COM base services: task memory (what STATSTG names and other out-texts are allocated with),
// identity text and streams over global memory.
#pragma once

#include <objidl.h>
#include <unknwn.h>

#define WINOLEAPI extern "C" HRESULT
#define WINOLEAPI_(type) extern "C" type

WINOLEAPI_(LPVOID) CoTaskMemAlloc(SIZE_T cb);
WINOLEAPI_(LPVOID) CoTaskMemRealloc(LPVOID pv, SIZE_T cb);
WINOLEAPI_(void) CoTaskMemFree(LPVOID pv);

// Writes "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (39 characters with the zero); returns the
// characters written including the zero, or 0 when the buffer is too small.
WINOLEAPI_(int) StringFromGUID2(REFGUID rguid, LPOLESTR lpsz, int cchMax);

// A stream over the block (a new, growing block when hGlobal is null); the stream frees
// the block on its last release when fDeleteOnRelease is TRUE.
WINOLEAPI CreateStreamOnHGlobal(HGLOBAL hGlobal, BOOL fDeleteOnRelease, LPSTREAM* ppstm);
WINOLEAPI GetHGlobalFromStream(LPSTREAM pstm, HGLOBAL* phglobal);
