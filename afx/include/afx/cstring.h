// CString: the framework's text type, UTF-16 like every text of the platform.
//
// A value type over std::u16string. The operations keep the framework's conventions:
// positions and lengths are `int`, a position past the end is clamped, a search that finds
// nothing gives -1, and a null text pointer counts as an empty text.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <string_view>

#include "afx/format_arg.h"

class CString {
 public:
  CString() = default;
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  // A null pointer gives an empty text; an integer resource (MAKEINTRESOURCE) loads that string.
  CString(const WCHAR* text);
  CString(const WCHAR* text, int length);
  CString(WCHAR ch, int repeat = 1);
  // 8-bit text in the ANSI code page.
  CString(const char* ansi);
  CString(std::u16string_view text) : text_(text) {}
  ~CString() = default;

  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(const WCHAR* text);
  CString& operator=(const char* ansi);
  CString& operator=(WCHAR ch);

  // Size and access.
  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }
  // Out-of-range positions give 0 and change nothing.
  WCHAR GetAt(int index) const;
  void SetAt(int index, WCHAR ch);
  WCHAR operator[](int index) const { return GetAt(index); }
  const WCHAR* GetString() const { return text_.c_str(); }
  operator const WCHAR*() const { return text_.c_str(); }
  const std::u16string& Str() const { return text_; }

  // Raw buffer: room for at least `minLength` characters plus the terminator. After writing,
  // ReleaseBuffer(-1) ends the text at the first null, ReleaseBuffer(n) at n characters.
  WCHAR* GetBuffer(int minLength = 0);
  WCHAR* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);
  void FreeExtra() { text_.shrink_to_fit(); }

  // Joining.
  CString& operator+=(const CString& text);
  CString& operator+=(const WCHAR* text);
  CString& operator+=(WCHAR ch);
  CString& operator+=(const char* ansi);
  void Append(const WCHAR* text);
  void Append(const WCHAR* text, int length);

  // Comparing: ordinal by code unit; the no-case forms fold ASCII and Latin letters.
  int Compare(const WCHAR* text) const;
  int CompareNoCase(const WCHAR* text) const;

  // Searching: each returns a position or -1.
  int Find(WCHAR ch, int start = 0) const;
  int Find(const WCHAR* sub, int start = 0) const;
  int ReverseFind(WCHAR ch) const;
  int FindOneOf(const WCHAR* charSet) const;

  // Pieces; counts beyond the text are clamped.
  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString SpanIncluding(const WCHAR* charSet) const;
  CString SpanExcluding(const WCHAR* charSet) const;
  // The next token after `start` (which moves past it); an empty result and start -1 at the end.
  CString Tokenize(const WCHAR* delimiters, int& start) const;

  // Changing in place; each returns *this except where the framework returns a count.
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  CString& Trim();
  CString& Trim(WCHAR target);
  CString& Trim(const WCHAR* targets);
  CString& TrimLeft();
  CString& TrimLeft(WCHAR target);
  CString& TrimLeft(const WCHAR* targets);
  CString& TrimRight();
  CString& TrimRight(WCHAR target);
  CString& TrimRight(const WCHAR* targets);
  int Replace(WCHAR oldCh, WCHAR newCh);
  int Replace(const WCHAR* oldText, const WCHAR* newText);
  int Remove(WCHAR ch);
  int Insert(int index, WCHAR ch);
  int Insert(int index, const WCHAR* text);
  int Delete(int index, int count = 1);

  // printf-style formatting on UTF-16 (see FormatList for the accepted conversions).
  template <typename... Args>
  void Format(const WCHAR* format, const Args&... args) {
    const afx::FormatArg list[] = {afx::FormatArg(args)..., afx::FormatArg()};
    FormatList(format, std::span<const afx::FormatArg>(list, sizeof...(Args)));
  }
  template <typename... Args>
  void Format(UINT formatId, const Args&... args) {
    CString format;
    format.LoadString(formatId);
    Format(format.GetString(), args...);
  }
  template <typename... Args>
  void AppendFormat(const WCHAR* format, const Args&... args) {
    CString tail;
    tail.Format(format, args...);
    *this += tail;
  }
  void FormatList(const WCHAR* format, std::span<const afx::FormatArg> args);

  // Loads string `id` from the framework's resource module; false (and an empty text) when
  // there is none.
  BOOL LoadString(UINT id);
  BOOL LoadString(HINSTANCE instance, UINT id);

 private:
  int Clamp(int index) const;
  std::u16string text_;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const WCHAR* b);
CString operator+(const WCHAR* a, const CString& b);
CString operator+(const CString& a, WCHAR b);
CString operator+(WCHAR a, const CString& b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const WCHAR* b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, const WCHAR* b);
bool operator>(const CString& a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator>=(const CString& a, const CString& b);

typedef CString CStringW;

namespace afx {

// Replaces %1 ... %9 in `format` with the given texts, as the framework's prompts do.
CString FormatPlaceholders(const WCHAR* format, std::span<const CString> texts);

}  // namespace afx

void AfxFormatString1(CString& result, UINT formatId, const WCHAR* text1);
void AfxFormatString2(CString& result, UINT formatId, const WCHAR* text1, const WCHAR* text2);
