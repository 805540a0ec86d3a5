/*
 * Converts between UTF-16 CString text and 8-bit text in the ANSI code page. Each direction first
 * asks the Windows conversion call for the size it needs, then converts into a buffer of exactly
 * that size. Empty input, or a size query that fails, gives an empty result.
 */
#include "cartulane/ansi_text.h"

#include <climits>

namespace cartulane {

std::string ToAnsi(const CString& text) {
  if (text.IsEmpty()) return {};
  const int bytes = WideCharToMultiByte(CP_ACP, 0, text.GetString(), text.GetLength(), nullptr, 0,
                                        nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string out(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.GetString(), text.GetLength(), out.data(), bytes, nullptr,
                      nullptr);
  return out;
}

CString FromAnsi(std::string_view ansi) {
  // A length above INT_MAX cannot be passed as the int count, so such text also comes back empty.
  if (ansi.empty() || ansi.size() > static_cast<size_t>(INT_MAX)) return {};
  const int bytes = static_cast<int>(ansi.size());
  const int length = MultiByteToWideChar(CP_ACP, 0, ansi.data(), bytes, nullptr, 0);
  if (length <= 0) return {};
  CString out;
  WCHAR* buffer = out.GetBufferSetLength(length);
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), bytes, buffer, length);
  out.ReleaseBuffer(length);
  return out;
}

}  // namespace cartulane
