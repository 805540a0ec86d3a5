// CString's 8-bit constructor: the text is in the ANSI code page, as the platform's own
// conversion understands it.
#include <windows.h>

#include <cstring>

#include "afx/cstring.h"

CString::CString(const char* ansi) {
  if (ansi == nullptr || *ansi == '\0') return;
  const int bytes = static_cast<int>(std::strlen(ansi));
  const int length = MultiByteToWideChar(CP_ACP, 0, ansi, bytes, nullptr, 0);
  if (length <= 0) return;
  text_.resize(static_cast<size_t>(length));
  MultiByteToWideChar(CP_ACP, 0, ansi, bytes, text_.data(), length);
}
