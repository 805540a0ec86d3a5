// Text in the machine's ANSI code page to and from UTF-16, for _bstr_t's 8-bit side, through
// the kernel's conversions (bytes it cannot decode and characters the code page cannot hold
// become its default character).
#include <comutil.h>
#include <winnls.h>

#include <climits>
#include <cstring>
#include <string>

namespace _com_util {

BSTR __stdcall ConvertStringToBSTR(const char* pSrc) {
  if (!pSrc) return nullptr;
  const std::size_t bytes = std::strlen(pSrc);
  if (bytes > INT_MAX) _com_issue_error(E_INVALIDARG);
  const int length = MultiByteToWideChar(CP_ACP, 0, pSrc, static_cast<int>(bytes), nullptr, 0);
  BSTR s = SysAllocStringLen(nullptr, static_cast<UINT>(length));
  if (!s) _com_issue_error(E_OUTOFMEMORY);
  MultiByteToWideChar(CP_ACP, 0, pSrc, static_cast<int>(bytes), s, length);
  return s;
}

char* __stdcall ConvertBSTRToString(BSTR pSrc) {
  if (!pSrc) return nullptr;
  const int length = static_cast<int>(SysStringLen(pSrc));
  const int bytes = WideCharToMultiByte(CP_ACP, 0, pSrc, length, nullptr, 0, nullptr, nullptr);
  char* out = new char[static_cast<std::size_t>(bytes) + 1];
  WideCharToMultiByte(CP_ACP, 0, pSrc, length, out, bytes, nullptr, nullptr);
  out[bytes] = '\0';
  return out;
}

}  // namespace _com_util
