// MultiByteToWideChar, WideCharToMultiByte and the code-page queries.
#include <cstring>

#include "code_page.h"
#include "errors.h"
#include "text.h"
#include "winnls.h"

using namespace kernel;

namespace {

// Copies a converted text out as Windows does: the text when it fits, else nothing and
// ERROR_INSUFFICIENT_BUFFER.
template <class Char>
int CopyOut(const std::basic_string<Char>& text, Char* out, int room) {
  // A size past what an int holds cannot be returned as a count, so it fails as a bad parameter.
  if (text.size() > 0x7FFFFFFF) return Fail(ERROR_INVALID_PARAMETER, 0);
  const int needed = static_cast<int>(text.size());
  // Nothing is written when the text does not fit.
  if (needed > room) return Fail(ERROR_INSUFFICIENT_BUFFER, 0);
  std::memcpy(out, text.data(), text.size() * sizeof(Char));
  return needed;
}

// A converted length as the calls return it; one past what an int holds is refused.
int Counted(std::size_t length) {
  if (length > 0x7FFFFFFF) return Fail(ERROR_INVALID_PARAMETER, 0);
  return static_cast<int>(length);
}

}  // namespace

extern "C" {

UINT WINAPI GetACP(void) {
  return ResolveCodePage(CP_ACP);
}
UINT WINAPI GetOEMCP(void) {
  return ResolveCodePage(CP_OEMCP);
}
BOOL WINAPI IsValidCodePage(UINT CodePage) {
  // A code page is valid when a conversion name is known for it.
  return IconvName(CodePage) != nullptr;
}

int WINAPI MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                               LPWSTR lpWideCharStr, int cchWideChar) {
  // The call rejects a zero length, any length below -1, and a nonzero output size with a null
  // buffer; an output size of 0 asks only for the length.
  if (lpMultiByteStr == nullptr || cbMultiByte == 0 || cbMultiByte < -1 || cchWideChar < 0 ||
      (cchWideChar > 0 && lpWideCharStr == nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER, 0);
  }
  const std::size_t length =
      cbMultiByte == -1 ? std::strlen(lpMultiByteStr) + 1 : static_cast<std::size_t>(cbMultiByte);
  const UINT codePage = ResolveCodePage(CodePage);
  const std::string_view bytes(lpMultiByteStr, length);
  // Measured without keeping the text, or converted straight into the caller's buffer; one
  // too small is judged below as a whole text is.
  const auto placed = cchWideChar == 0 ? DecodedLength(codePage, bytes)
                                       : DecodeInto(codePage, bytes, lpWideCharStr,
                                                    static_cast<std::size_t>(cchWideChar));
  if (!placed) return Fail(ERROR_INVALID_PARAMETER, 0);
  if (placed->fit) {
    // When the text fit, the count is the whole converted length. With MB_ERR_INVALID_CHARS any
    // replacement fails the call, though the buffer may already hold the text.
    if (placed->replaced && (dwFlags & MB_ERR_INVALID_CHARS))
      return Fail(ERROR_NO_UNICODE_TRANSLATION, 0);
    return Counted(placed->length);
  }
  // When it did not fit, the whole text is decoded again, so invalid input is reported ahead of
  // the small buffer.
  const auto decoded = Decode(codePage, bytes);
  if (!decoded) return Fail(ERROR_INVALID_PARAMETER, 0);
  if (decoded->hadInvalid && (dwFlags & MB_ERR_INVALID_CHARS))
    return Fail(ERROR_NO_UNICODE_TRANSLATION, 0);
  return CopyOut(decoded->text, lpWideCharStr, cchWideChar);
}

int WINAPI WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                               LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                               LPBOOL lpUsedDefaultChar) {
  if (lpWideCharStr == nullptr || cchWideChar == 0 || cchWideChar < -1 || cbMultiByte < 0 ||
      (cbMultiByte > 0 && lpMultiByteStr == nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER, 0);
  }
  const UINT codePage = ResolveCodePage(CodePage);
  // For UTF-8 a default character or a flag to report its use is refused outright.
  if (codePage == CP_UTF8 && (lpDefaultChar != nullptr || lpUsedDefaultChar != nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER, 0);
  }
  const std::size_t length =
      cchWideChar == -1 ? WideLength(lpWideCharStr) + 1 : static_cast<std::size_t>(cchWideChar);
  // Only the first byte of lpDefaultChar is used; without one, '?' stands in.
  const std::string_view defaultChar =
      lpDefaultChar ? std::string_view(lpDefaultChar, 1) : std::string_view("?");
  const std::u16string_view text(lpWideCharStr, length);
  const auto placed = cbMultiByte == 0 ? EncodedLength(codePage, text, defaultChar)
                                       : EncodeInto(codePage, text, defaultChar, lpMultiByteStr,
                                                    static_cast<std::size_t>(cbMultiByte));
  if (!placed) return Fail(ERROR_INVALID_PARAMETER, 0);
  if (placed->fit) {
    // WC_ERR_INVALID_CHARS is only checked for UTF-8, where any replacement fails the call.
    if (codePage == CP_UTF8 && placed->replaced && (dwFlags & WC_ERR_INVALID_CHARS))
      return Fail(ERROR_NO_UNICODE_TRANSLATION, 0);
    if (lpUsedDefaultChar) *lpUsedDefaultChar = placed->replaced ? TRUE : FALSE;
    return Counted(placed->length);
  }
  const auto encoded = Encode(codePage, text, defaultChar);
  if (!encoded) return Fail(ERROR_INVALID_PARAMETER, 0);
  if (codePage == CP_UTF8 && encoded->usedDefault && (dwFlags & WC_ERR_INVALID_CHARS)) {
    return Fail(ERROR_NO_UNICODE_TRANSLATION, 0);
  }
  if (lpUsedDefaultChar) *lpUsedDefaultChar = encoded->usedDefault ? TRUE : FALSE;
  return CopyOut(encoded->bytes, lpMultiByteStr, cbMultiByte);
}

}  // extern "C"
