// Texts of text shapes.
//
// Raw operations return HRESULT and give their result through the last parameter; the
// wrapper of the same name without "raw_" raises the host error instead (see call.h).
#pragma once

#include <host/interfaces.h>

// The text of a text shape.
struct HostText : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_ConvertToArtistic() = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetContents(LONG mode, BSTR* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetTextRange(HostTextRange** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetTextType(LONG* result) = 0;

  HRESULT ConvertToArtistic();
  _bstr_t GetContents(LONG mode);
  HostTextRangePtr GetTextRange();
  LONG GetTextType();  // 0 artistic, 1 paragraph.
};

// A run of characters of a text.
struct HostTextRange : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE raw_GetCharacters(LONG start, LONG count,
                                                      HostTextRange** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetFontName(BSTR* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE raw_GetFontSize(float* result) = 0;

  HostTextRangePtr GetCharacters(LONG start, LONG count);  // start is 1-based.
  _bstr_t GetFontName();
  float GetFontSize();  // In points.
};
