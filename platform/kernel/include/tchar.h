// The generic-text names of programs built with UNICODE: TCHAR is WCHAR on this platform, so
// every _tcs*, _t* and _ist* name stands for its wide form.
#pragma once

#include <wctype.h>

#include "crt_wide.h"
#include "direct.h"
#include "io.h"
#include "winbase.h"
#include "windef.h"

#ifndef _TEXT
// _TEXT pastes u onto a literal, so _TEXT("a") becomes u"a", a char16_t string matching WCHAR; an
// earlier definition is kept.
#define _TEXT(s) u##s
#endif

// The signed, unsigned and plain names are all the one WCHAR type, so they cannot be told apart in
// overloads.
typedef WCHAR _TCHAR;
typedef WCHAR _TSCHAR;
typedef WCHAR _TUCHAR;
typedef WCHAR _TXCHAR;
typedef unsigned int _TINT;  // wint_t

// A _tmain program therefore defines wmain itself and must take the wide argument form.
#define _tmain wmain
#define _tWinMain wWinMain

// ---- strings ----
#define _tcslen wcslen
#define _tcsnlen wcsnlen
#define _tcscpy wcscpy
#define _tcscpy_s wcscpy_s
#define _tcsncpy wcsncpy
#define _tcsncpy_s wcsncpy_s
#define _tcscat wcscat
#define _tcscat_s wcscat_s
#define _tcsncat wcsncat
#define _tcsncat_s wcsncat_s
#define _tcsdup _wcsdup
#define _tcscmp wcscmp
#define _tcsncmp wcsncmp
// The case-blind compares map to the underscore-prefixed wide names rather than to a standard C
// function.
#define _tcsicmp _wcsicmp
#define _tcsnicmp _wcsnicmp
#define _tcschr wcschr
#define _tcsrchr wcsrchr
#define _tcsstr wcsstr
#define _tcspbrk wcspbrk
#define _tcsspn wcsspn
#define _tcscspn wcscspn
#define _tcstok_s wcstok_s
#define _tcslwr _wcslwr
#define _tcsupr _wcsupr
#define _tcslwr_s _wcslwr_s
#define _tcsupr_s _wcsupr_s

// ---- numbers ----
#define _tcstol wcstol
#define _tcstoul wcstoul
#define _tcstod wcstod
// _ttoi and _tstoi are two spellings of _wtoi, as the _tol and _tof pairs below are of their wide
// forms.
#define _ttoi _wtoi
#define _tstoi _wtoi
#define _ttol _wtol
#define _tstol _wtol
#define _tstof _wtof
#define _ttof _wtof

// ---- characters ----
#define _totlower towlower
#define _totupper towupper
#define _istalpha iswalpha
#define _istalnum iswalnum
#define _istdigit iswdigit
#define _istxdigit iswxdigit
#define _istspace iswspace
#define _istupper iswupper
#define _istlower iswlower
#define _istpunct iswpunct
#define _istprint iswprint
#define _istcntrl iswcntrl

// ---- files ----
#define _tfopen _wfopen
// This one names the find-data struct type, not a function; _tfindfirst and _tfindnext fill it.
#define _tfinddata_t _wfinddata_t
#define _tfindfirst _wfindfirst
#define _tfindnext _wfindnext
#define _taccess _waccess
#define _tmkdir _wmkdir
