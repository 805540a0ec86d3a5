// COM task memory and identity text.
#include <objbase.h>

#include <cstdio>
#include <cstdlib>

// A zero-byte request takes one byte, so a successful call never returns null for size 0.
extern "C" LPVOID CoTaskMemAlloc(SIZE_T cb) {
  return std::malloc(cb ? cb : 1);
}

extern "C" LPVOID CoTaskMemRealloc(LPVOID pv, SIZE_T cb) {
  // A size of 0 keeps a one-byte block instead of freeing pv.
  return std::realloc(pv, cb ? cb : 1);
}

extern "C" void CoTaskMemFree(LPVOID pv) {
  std::free(pv);
}

extern "C" int StringFromGUID2(REFGUID rguid, LPOLESTR lpsz, int cchMax) {
  constexpr int kLength = 39;  // braces, 32 digits, 4 hyphens and the zero
  if (!lpsz || cchMax < kLength) return 0;
  char text[kLength + 1];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                rguid.Data1, rguid.Data2, rguid.Data3, rguid.Data4[0], rguid.Data4[1],
                rguid.Data4[2], rguid.Data4[3], rguid.Data4[4], rguid.Data4[5], rguid.Data4[6],
                rguid.Data4[7]);
  // Copies 38 characters plus the terminating zero, widened to OLECHAR. The returned count
  // includes the zero.
  for (int i = 0; i < kLength; ++i) lpsz[i] = static_cast<OLECHAR>(text[i]);
  return kLength;
}
