// Code pages: conversions between the ANSI code page (936, GBK, unless the machine is set
// otherwise), other code pages and UTF-16.
#pragma once

#include "windef.h"

#define CP_ACP 0u
#define CP_OEMCP 1u
#define CP_THREAD_ACP 3u
#define CP_UTF7 65000u
#define CP_UTF8 65001u

#define MB_PRECOMPOSED 0x00000001u
#define MB_ERR_INVALID_CHARS 0x00000008u
#define WC_NO_BEST_FIT_CHARS 0x00000400u
#define WC_ERR_INVALID_CHARS 0x00000080u

#ifdef __cplusplus
extern "C" {
#endif

UINT WINAPI GetACP(void);
UINT WINAPI GetOEMCP(void);
BOOL WINAPI IsValidCodePage(UINT CodePage);

// cbMultiByte / cchWideChar of -1 means the text ends with its terminating zero, which is
// converted too. An output size of 0 asks for the size needed. Undecodable bytes become
// the code page's default character (U+FFFD for UTF-8), unless MB_ERR_INVALID_CHARS.
int WINAPI MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                               LPWSTR lpWideCharStr, int cchWideChar);
// Characters the code page cannot hold become lpDefaultChar (or "?"), and
// *lpUsedDefaultChar says so; both must be null for UTF-8.
int WINAPI WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                               LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                               LPBOOL lpUsedDefaultChar);

#ifdef __cplusplus
}
#endif
