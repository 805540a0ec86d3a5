// Wrappers of text.h.
#pragma once

#include <host/call.h>

inline HRESULT HostText::ConvertToArtistic() {
  return host_call::Call(this, &HostText::raw_ConvertToArtistic);
}
inline _bstr_t HostText::GetContents(LONG mode) {
  return host_call::Get(this, &HostText::raw_GetContents, mode);
}
inline HostTextRangePtr HostText::GetTextRange() {
  return host_call::Get(this, &HostText::raw_GetTextRange);
}
inline LONG HostText::GetTextType() {
  return host_call::Get(this, &HostText::raw_GetTextType);
}

inline HostTextRangePtr HostTextRange::GetCharacters(LONG start, LONG count) {
  return host_call::Get(this, &HostTextRange::raw_GetCharacters, start, count);
}
inline _bstr_t HostTextRange::GetFontName() {
  return host_call::Get(this, &HostTextRange::raw_GetFontName);
}
inline float HostTextRange::GetFontSize() {
  return host_call::Get(this, &HostTextRange::raw_GetFontSize);
}
