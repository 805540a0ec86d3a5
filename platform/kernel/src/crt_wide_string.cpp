// The C run-time's wide string functions on UTF-16 text.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "crt_wide.h"

namespace {

// Only A to Z and a to z change case; every other unit, accented letters included, passes through,
// so the case-free functions here fold ASCII only.
char16_t LowerAscii(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}
char16_t UpperAscii(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}

// The set's own terminator is never compared, so a search for 0 finds nothing.
bool Contains(const char16_t* set, char16_t c) {
  for (; *set != 0; ++set) {
    if (*set == c) return true;
  }
  return false;
}

// Reports an error of a checked function the way the run-time does when its handler returns.
errno_t Failed(errno_t code) {
  errno = code;
  return code;
}

// Copies `count` units of `src` to `dest` and ends the text there.
void CopyTerminated(char16_t* dest, const char16_t* src, size_t count) {
  // memmove lets source and destination overlap; dest must hold count + 1 units.
  std::memmove(dest, src, count * sizeof(char16_t));
  dest[count] = 0;
}

// Appends up to `count` units of `src` (_TRUNCATE: what fits) to the text in `dest`, which
// holds `size` units. A null `src` is only allowed with a count of 0.
errno_t Append(char16_t* dest, rsize_t size, const char16_t* src, rsize_t count) {
  if (dest == nullptr || size == 0) return Failed(EINVAL);
  const size_t used = wcsnlen(dest, size);
  // A destination with no terminator within `size` units, or a null source with a nonzero count,
  // is cleared and rejected.
  if (used == size || (src == nullptr && count != 0)) {
    dest[0] = 0;
    return Failed(EINVAL);
  }
  if (src == nullptr) return 0;
  // One unit stays for the terminator. Example: size 10 holding "abc" leaves room 6.
  const size_t room = size - used - 1;
  if (count == _TRUNCATE) {
    // Reading at most room + 1 units tells whether the source is longer than the room without
    // scanning beyond it; with room 6 an 8-unit source copies 6 units and returns STRUNCATE.
    const size_t length = wcsnlen(src, room + 1);
    CopyTerminated(dest + used, src, std::min(length, room));
    return length > room ? STRUNCATE : 0;
  }
  const size_t length = wcsnlen(src, count);
  // Without _TRUNCATE, a source that does not fit clears the whole destination and fails with
  // ERANGE instead of copying part of it.
  if (length > room) {
    dest[0] = 0;
    return Failed(ERANGE);
  }
  CopyTerminated(dest + used, src, length);
  return 0;
}

template <char16_t (*Convert)(char16_t)>
errno_t ConvertChecked(char16_t* text, size_t size) {
  if (text == nullptr) return Failed(EINVAL);
  // Text with no terminator within `size` is rejected; a size of 0 gets no write at all.
  if (wcsnlen(text, size) == size) {
    if (size > 0) text[0] = 0;
    return Failed(EINVAL);
  }
  for (; *text != 0; ++text) *text = Convert(*text);
  return 0;
}

}  // namespace

size_t wcslen(const char16_t* text) {
  const char16_t* end = text;
  while (*end != 0) ++end;
  return static_cast<size_t>(end - text);
}

size_t wcsnlen(const char16_t* text, size_t maxCount) {
  size_t n = 0;
  while (n < maxCount && text[n] != 0) ++n;
  return n;
}

char16_t* wcscpy(char16_t* dest, const char16_t* src) {
  CopyTerminated(dest, src, wcslen(src));
  return dest;
}

char16_t* wcsncpy(char16_t* dest, const char16_t* src, size_t count) {
  const size_t length = wcsnlen(src, count);
  std::memmove(dest, src, length * sizeof(char16_t));
  for (size_t i = length; i < count; ++i) dest[i] = 0;  // pads, and leaves a long text unterminated
  return dest;
}

char16_t* wcscat(char16_t* dest, const char16_t* src) {
  wcscpy(dest + wcslen(dest), src);
  return dest;
}

char16_t* wcsncat(char16_t* dest, const char16_t* src, size_t count) {
  // Unlike wcsncpy, the result is always terminated: at most `count` units are appended, then a 0.
  CopyTerminated(dest + wcslen(dest), src, wcsnlen(src, count));
  return dest;
}

char16_t* wcsdup(const char16_t* text) {
  if (text == nullptr) return nullptr;
  // The byte count includes the terminator; the copy is the caller's to free, and a failed malloc
  // returns null.
  const size_t bytes = (wcslen(text) + 1) * sizeof(char16_t);
  auto* copy = static_cast<char16_t*>(std::malloc(bytes));
  if (copy != nullptr) std::memcpy(copy, text, bytes);
  return copy;
}

char16_t* _wcsdup(const char16_t* text) {
  return wcsdup(text);
}

errno_t wcscpy_s(char16_t* dest, rsize_t size, const char16_t* src) {
  if (dest == nullptr || size == 0) return Failed(EINVAL);
  // Clearing dest first makes Append copy from the start; a count of `size` means all of src must
  // fit in size - 1 units, or dest ends up empty with ERANGE.
  dest[0] = 0;
  return Append(dest, size, src, size);
}

errno_t wcsncpy_s(char16_t* dest, rsize_t size, const char16_t* src, rsize_t count) {
  if (dest == nullptr || size == 0) return Failed(EINVAL);
  dest[0] = 0;
  return Append(dest, size, src, count);
}

errno_t wcscat_s(char16_t* dest, rsize_t size, const char16_t* src) {
  return Append(dest, size, src, size);
}

errno_t wcsncat_s(char16_t* dest, rsize_t size, const char16_t* src, rsize_t count) {
  return Append(dest, size, src, count);
}

int wcscmp(const char16_t* a, const char16_t* b) {
  // _TRUNCATE serves as an unlimited count, so only a difference or the terminator ends the loop.
  return wcsncmp(a, b, _TRUNCATE);
}

int wcsncmp(const char16_t* a, const char16_t* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    // Units compare as unsigned 16-bit values, so text with surrogates is ordered by code unit,
    // not by code point.
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    if (a[i] == 0) return 0;
  }
  return 0;
}

int _wcsicmp(const char16_t* a, const char16_t* b) {
  return _wcsnicmp(a, b, _TRUNCATE);
}

int _wcsnicmp(const char16_t* a, const char16_t* b, size_t count) {
  if (a == nullptr || b == nullptr) {
    errno = EINVAL;
    return 0x7FFFFFFF;  // the run-time's comparison error
  }
  for (size_t i = 0; i < count; ++i) {
    // Both sides are lowered before comparing, so _wcsicmp(u"A", u"_") returns 1: 'a' sorts after
    // '_', though 'A' sorts before it.
    const char16_t x = LowerAscii(a[i]), y = LowerAscii(b[i]);
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
  return 0;
}

const char16_t* wcschr(const char16_t* text, char16_t c) {
  for (;; ++text) {
    // The match is tested before the end, so searching for 0 returns the terminator's address.
    if (*text == c) return text;
    if (*text == 0) return nullptr;
  }
}
char16_t* wcschr(char16_t* text, char16_t c) {
  return const_cast<char16_t*>(wcschr(static_cast<const char16_t*>(text), c));
}

const char16_t* wcsrchr(const char16_t* text, char16_t c) {
  const char16_t* found = nullptr;
  for (;; ++text) {
    if (*text == c) found = text;
    if (*text == 0) return found;
  }
}
char16_t* wcsrchr(char16_t* text, char16_t c) {
  return const_cast<char16_t*>(wcsrchr(static_cast<const char16_t*>(text), c));
}

const char16_t* wcsstr(const char16_t* text, const char16_t* part) {
  const size_t length = wcslen(part);
  // An empty part passes the loop test even on empty text and matches at once, returning `text`.
  for (; *text != 0 || length == 0; ++text) {
    if (wcsncmp(text, part, length) == 0) return text;
  }
  return nullptr;
}
char16_t* wcsstr(char16_t* text, const char16_t* part) {
  return const_cast<char16_t*>(wcsstr(static_cast<const char16_t*>(text), part));
}

const char16_t* wcspbrk(const char16_t* text, const char16_t* set) {
  for (; *text != 0; ++text) {
    if (Contains(set, *text)) return text;
  }
  return nullptr;
}
char16_t* wcspbrk(char16_t* text, const char16_t* set) {
  return const_cast<char16_t*>(wcspbrk(static_cast<const char16_t*>(text), set));
}

size_t wcsspn(const char16_t* text, const char16_t* set) {
  size_t n = 0;
  while (text[n] != 0 && Contains(set, text[n])) ++n;
  return n;
}

size_t wcscspn(const char16_t* text, const char16_t* set) {
  size_t n = 0;
  while (text[n] != 0 && !Contains(set, text[n])) ++n;
  return n;
}

char16_t* wcstok_s(char16_t* text, const char16_t* delimiters, char16_t** context) {
  if (context == nullptr || delimiters == nullptr || (text == nullptr && *context == nullptr)) {
    errno = EINVAL;
    return nullptr;
  }
  char16_t* at = text != nullptr ? text : *context;
  // Leading delimiters are skipped; with none left, context rests on the terminator so later calls
  // keep returning null.
  at += wcsspn(at, delimiters);
  if (*at == 0) {
    *context = at;
    return nullptr;
  }
  char16_t* end = at + wcscspn(at, delimiters);
  // The first delimiter after the token is overwritten with 0 and context moves past it: "a,,b"
  // with "," yields "a", then "b".
  if (*end != 0) *end++ = 0;
  *context = end;
  return at;
}

char16_t* _wcslwr(char16_t* text) {
  for (char16_t* c = text; *c != 0; ++c) *c = LowerAscii(*c);
  return text;
}

char16_t* _wcsupr(char16_t* text) {
  for (char16_t* c = text; *c != 0; ++c) *c = UpperAscii(*c);
  return text;
}

errno_t _wcslwr_s(char16_t* text, size_t size) {
  return ConvertChecked<LowerAscii>(text, size);
}
errno_t _wcsupr_s(char16_t* text, size_t size) {
  return ConvertChecked<UpperAscii>(text, size);
}
