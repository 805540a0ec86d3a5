// Text in the system ANSI code page (936, GBK) to and from UTF-16, for _bstr_t's 8-bit side.
#include <comutil.h>

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr const char* kAnsiCodePage = "CP936";

// Converts `in` with iconv from `from` to `to`; a sequence that cannot be converted becomes
// `replacement` (in the target encoding) and is skipped by `skip` bytes.
std::string Convert(const char* to, const char* from, const char* in, std::size_t inLength,
                    std::string_view replacement, std::size_t skip) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) _com_issue_error(E_FAIL);
  std::string out;
  char buf[256];
  char* src = const_cast<char*>(in);
  std::size_t left = inLength;
  while (left > 0) {
    char* dst = buf;
    std::size_t room = sizeof buf;
    std::size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf, dst);
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // EILSEQ: a bad sequence; EINVAL: a sequence cut off at the end.
      out.append(replacement);
      std::size_t n = errno == EINVAL ? left : std::min(skip, left);
      src += n;
      left -= n;
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

namespace _com_util {

BSTR __stdcall ConvertStringToBSTR(const char* pSrc) {
  if (!pSrc) return nullptr;
  std::string utf16 = Convert("UTF-16LE", kAnsiCodePage, pSrc, std::strlen(pSrc),
                              std::string_view("\xFD\xFF", 2), 1);
  BSTR s = SysAllocStringByteLen(utf16.data(), static_cast<UINT>(utf16.size()));
  if (!s) _com_issue_error(E_OUTOFMEMORY);
  return s;
}

char* __stdcall ConvertBSTRToString(BSTR pSrc) {
  if (!pSrc) return nullptr;
  std::string ansi = Convert(kAnsiCodePage, "UTF-16LE", reinterpret_cast<const char*>(pSrc),
                             SysStringByteLen(pSrc), "?", sizeof(OLECHAR));
  char* out = new char[ansi.size() + 1];
  std::memcpy(out, ansi.data(), ansi.size());
  out[ansi.size()] = '\0';
  return out;
}

}  // namespace _com_util
