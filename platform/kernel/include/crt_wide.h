// The C run-time's wide-character string functions for UTF-16 text (WCHAR, char16_t), as
// Windows programs call them: `wcs*` overloads beside the C library's 32-bit `wchar_t`
// ones, and the Windows run-time's own (`_wcsdup`, `_wcsicmp`, `wcscpy_s`, ...).
//
// The checked (`_s`) functions return their error code (EINVAL, ERANGE) and empty the
// destination where they can, instead of ending the program as the Windows run-time's
// default invalid-parameter handler does. Case-blind comparisons fold A-Z only, as the
// "C" locale does. Texts must not be null except where a function says what null gives.
#pragma once

#include <cstddef>

#include "windef.h"

#ifndef _ERRNO_T_DEFINED
#define _ERRNO_T_DEFINED
typedef int errno_t;
#endif
typedef size_t rsize_t;

// As a count for wcsncpy_s / wcsncat_s: copy what fits and report STRUNCATE.
#define _TRUNCATE (static_cast<size_t>(-1))
#define STRUNCATE 80

// ---- length, copy, join ----
size_t wcslen(const char16_t* text);
size_t wcsnlen(const char16_t* text, size_t maxCount);
char16_t* wcscpy(char16_t* dest, const char16_t* src);
char16_t* wcsncpy(char16_t* dest, const char16_t* src, size_t count);
char16_t* wcscat(char16_t* dest, const char16_t* src);
char16_t* wcsncat(char16_t* dest, const char16_t* src, size_t count);

// A copy in memory from malloc, which the caller frees with free; nullptr for a null text
// or when memory runs out.
char16_t* wcsdup(const char16_t* text);
char16_t* _wcsdup(const char16_t* text);

// ---- checked copy and join: 0, EINVAL (null or unterminated arguments) or ERANGE (too
// small; `dest` is emptied). With _TRUNCATE as the count, what fits and STRUNCATE. ----
errno_t wcscpy_s(char16_t* dest, rsize_t size, const char16_t* src);
errno_t wcsncpy_s(char16_t* dest, rsize_t size, const char16_t* src, rsize_t count);
errno_t wcscat_s(char16_t* dest, rsize_t size, const char16_t* src);
errno_t wcsncat_s(char16_t* dest, rsize_t size, const char16_t* src, rsize_t count);
template <size_t N>
errno_t wcscpy_s(char16_t (&dest)[N], const char16_t* src) {
  return wcscpy_s(dest, N, src);
}
template <size_t N>
errno_t wcsncpy_s(char16_t (&dest)[N], const char16_t* src, rsize_t count) {
  return wcsncpy_s(dest, N, src, count);
}
template <size_t N>
errno_t wcscat_s(char16_t (&dest)[N], const char16_t* src) {
  return wcscat_s(dest, N, src);
}
template <size_t N>
errno_t wcsncat_s(char16_t (&dest)[N], const char16_t* src, rsize_t count) {
  return wcsncat_s(dest, N, src, count);
}

// ---- comparison: <0, 0 or >0 by code unit ----
int wcscmp(const char16_t* a, const char16_t* b);
int wcsncmp(const char16_t* a, const char16_t* b, size_t count);
int _wcsicmp(const char16_t* a, const char16_t* b);
int _wcsnicmp(const char16_t* a, const char16_t* b, size_t count);

// ---- search ----
const char16_t* wcschr(const char16_t* text, char16_t c);
char16_t* wcschr(char16_t* text, char16_t c);
const char16_t* wcsrchr(const char16_t* text, char16_t c);
char16_t* wcsrchr(char16_t* text, char16_t c);
const char16_t* wcsstr(const char16_t* text, const char16_t* part);
char16_t* wcsstr(char16_t* text, const char16_t* part);
const char16_t* wcspbrk(const char16_t* text, const char16_t* set);
char16_t* wcspbrk(char16_t* text, const char16_t* set);
size_t wcsspn(const char16_t* text, const char16_t* set);
size_t wcscspn(const char16_t* text, const char16_t* set);
// Splits `text` (then nullptr to go on) at characters of `delimiters`, keeping its place
// in `context`; nullptr when no token is left.
char16_t* wcstok_s(char16_t* text, const char16_t* delimiters, char16_t** context);

// ---- case, in place (A-Z and a-z only) ----
char16_t* _wcslwr(char16_t* text);
char16_t* _wcsupr(char16_t* text);
errno_t _wcslwr_s(char16_t* text, size_t size);
errno_t _wcsupr_s(char16_t* text, size_t size);

// ---- numbers: as strtol/strtoul/strtod on the text's leading ASCII characters. `long`
// keeps Windows' 32-bit range: beyond it, the nearest limit and errno ERANGE. ----
long wcstol(const char16_t* text, char16_t** end, int base);
unsigned long wcstoul(const char16_t* text, char16_t** end, int base);
double wcstod(const char16_t* text, char16_t** end);
// 0 for a null text or text that is no number; the nearest 32-bit limit when out of range.
int _wtoi(const char16_t* text);
long _wtol(const char16_t* text);
double _wtof(const char16_t* text);
