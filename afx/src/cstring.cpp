/*
 * CString keeps its text in a std::u16string. Null pointers read as empty text, and indexes and
 * counts are clamped into the string instead of failing. Lookups return -1 when nothing is found,
 * and GetAt returns 0 outside the text. Case changes use a small table of ranges where the two
 * cases sit a fixed offset apart, so letters outside those ranges keep their case.
 */
#include "afx/cstring.h"

#include <algorithm>

namespace {

// Letters of the ranges where upper and lower case differ by a fixed offset.
struct CaseRange {
  char16_t upperFirst;
  char16_t upperLast;
  int offset;     // lower = upper + offset
  char16_t skip;  // a code point inside the range that has no case partner
};
// A row maps capitals upperFirst..upperLast to capital plus offset. The Cyrillic row
// 0x0400..0x040F with offset 80 gives the lowercase letters 0x0450..0x045F.
constexpr CaseRange kCaseRanges[] = {
    {u'A', u'Z', 32, 0},
    {0x00C0, 0x00DE, 32, 0x00D7},  // Latin-1, except the multiplication sign
    {0x0391, 0x03A9, 32, 0x03A2},  // Greek
    {0x0410, 0x042F, 32, 0},       // Cyrillic
    {0x0400, 0x040F, 80, 0},       // Cyrillic with marks
    {0xFF21, 0xFF3A, 32, 0},       // full-width Latin
};

char16_t ToUpper(char16_t ch) {
  for (const CaseRange& r : kCaseRanges) {
    // The lowercase range is the capital range shifted by offset, so 'a' (0x61) becomes 'A'. In
    // the Latin-1 row, 0x00F7 equals skip plus offset and stays unchanged.
    if (ch != r.skip + r.offset && ch >= r.upperFirst + r.offset && ch <= r.upperLast + r.offset) {
      return static_cast<char16_t>(ch - r.offset);
    }
  }
  return ch;
}

char16_t ToLower(char16_t ch) {
  for (const CaseRange& r : kCaseRanges) {
    if (ch != r.skip && ch >= r.upperFirst && ch <= r.upperLast)
      return static_cast<char16_t>(ch + r.offset);
  }
  return ch;
}

// Space, tab through carriage return (0x09..0x0D), and the ideographic space 0x3000 count as
// blank.
bool IsBlank(char16_t ch) {
  return ch == u' ' || (ch >= 0x09 && ch <= 0x0D) || ch == 0x3000;
}

// A null pointer reads as empty text.
std::u16string_view View(const WCHAR* text) {
  return text ? std::u16string_view(text) : std::u16string_view();
}

bool InSet(char16_t ch, std::u16string_view set) {
  return set.find(ch) != std::u16string_view::npos;
}

}  // namespace

// A pointer that passes IS_INTRESOURCE is a string resource id and the string is loaded; null
// gives an empty string.
CString::CString(const WCHAR* text) {
  if (text != nullptr && IS_INTRESOURCE(text)) {
    LoadString(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(text)));
  } else {
    text_ = View(text);
  }
}

// A null text or a length of zero or less gives an empty string.
CString::CString(const WCHAR* text, int length) {
  if (text != nullptr && length > 0) text_.assign(text, static_cast<size_t>(length));
}

// A negative repeat count is treated as zero.
CString::CString(WCHAR ch, int repeat) : text_(static_cast<size_t>(std::max(repeat, 0)), ch) {}

CString& CString::operator=(const WCHAR* text) {
  text_ = View(text);
  return *this;
}

CString& CString::operator=(const char* ansi) {
  return *this = CString(ansi);
}

CString& CString::operator=(WCHAR ch) {
  text_.assign(1, ch);
  return *this;
}

// Clamps into 0..length: for length 5, -3 becomes 0 and 9 becomes 5.
int CString::Clamp(int index) const {
  return std::clamp(index, 0, GetLength());
}

WCHAR CString::GetAt(int index) const {
  return index >= 0 && index < GetLength() ? text_[index] : 0;
}

void CString::SetAt(int index, WCHAR ch) {
  if (index >= 0 && index < GetLength()) text_[index] = ch;
}

// Grows with nulls but never shrinks. Call ReleaseBuffer after writing to set the real length.
WCHAR* CString::GetBuffer(int minLength) {
  if (minLength > GetLength()) text_.resize(static_cast<size_t>(minLength), u'\0');
  return text_.data();
}

WCHAR* CString::GetBufferSetLength(int length) {
  text_.resize(static_cast<size_t>(std::max(length, 0)), u'\0');
  return text_.data();
}

// A negative length cuts at the first null; otherwise the length is capped at the current size, so
// it can shrink the text but never grow it.
void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    const size_t end = text_.find(u'\0');
    if (end != std::u16string::npos) text_.resize(end);
  } else {
    text_.resize(std::min(static_cast<size_t>(newLength), text_.size()));
  }
}

CString& CString::operator+=(const CString& text) {
  text_ += text.text_;
  return *this;
}

CString& CString::operator+=(const WCHAR* text) {
  text_ += View(text);
  return *this;
}

CString& CString::operator+=(WCHAR ch) {
  text_.push_back(ch);
  return *this;
}

CString& CString::operator+=(const char* ansi) {
  return *this += CString(ansi);
}

void CString::Append(const WCHAR* text) {
  text_ += View(text);
}

void CString::Append(const WCHAR* text, int length) {
  if (text != nullptr && length > 0) text_.append(text, static_cast<size_t>(length));
}

// Orders by UTF-16 code unit and returns only -1, 0 or 1.
int CString::Compare(const WCHAR* text) const {
  const int c = std::u16string_view(text_).compare(View(text));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Compares after the table-based lowering, and a matching shorter string sorts first: "abc"
// against "ABCD" gives -1.
int CString::CompareNoCase(const WCHAR* text) const {
  const std::u16string_view other = View(text);
  const size_t n = std::min(text_.size(), other.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t a = ToLower(text_[i]);
    const char16_t b = ToLower(other[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  if (text_.size() == other.size()) return 0;
  return text_.size() < other.size() ? -1 : 1;
}

int CString::Find(WCHAR ch, int start) const {
  // A start at or past the end finds nothing.
  if (start < 0 || start >= GetLength()) return -1;
  const size_t at = text_.find(ch, static_cast<size_t>(start));
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const WCHAR* sub, int start) const {
  // Unlike the character search, start may equal the length, so an empty sub is found there.
  if (start < 0 || start > GetLength()) return -1;
  const size_t at = text_.find(View(sub), static_cast<size_t>(start));
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(WCHAR ch) const {
  const size_t at = text_.rfind(ch);
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const WCHAR* charSet) const {
  const size_t at = text_.find_first_of(View(charSet));
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int count) const {
  return CString(std::u16string_view(text_).substr(0, Clamp(count)));
}

// The count is clamped: "hello".Right(3) is "llo" and Right(9) is "hello".
CString CString::Right(int count) const {
  const int n = Clamp(count);
  return CString(std::u16string_view(text_).substr(text_.size() - n));
}

CString CString::Mid(int first) const {
  return Mid(first, GetLength());
}

// Both ends are clamped: "hello".Mid(1, 10) is "ello", and Mid(7, 2) is empty.
CString CString::Mid(int first, int count) const {
  const int from = Clamp(first);
  const int n = std::clamp(count, 0, GetLength() - from);
  return CString(std::u16string_view(text_).substr(from, n));
}

// An empty set matches nothing, so the result is empty; SpanExcluding with an empty set returns
// the whole string.
CString CString::SpanIncluding(const WCHAR* charSet) const {
  const size_t end = text_.find_first_not_of(View(charSet));
  return Left(end == std::u16string::npos ? GetLength() : static_cast<int>(end));
}

CString CString::SpanExcluding(const WCHAR* charSet) const {
  const size_t end = text_.find_first_of(View(charSet));
  return Left(end == std::u16string::npos ? GetLength() : static_cast<int>(end));
}

// For "a,,b" with ",", start 0 gives "a" and start 2; start 2 skips the second comma and gives "b"
// and start 5; start 5 is past the end, so the result is empty and start is -1. A tail made only
// of delimiters also ends with start -1.
CString CString::Tokenize(const WCHAR* delimiters, int& start) const {
  const std::u16string_view set = View(delimiters);
  if (start >= 0 && start < GetLength()) {
    // Without delimiters, the rest of the string is one token and start moves to the end, so the
    // next call ends with -1.
    if (set.empty()) {
      CString rest = Mid(start);
      start = GetLength();
      return rest;
    }
    const size_t from = text_.find_first_not_of(set, static_cast<size_t>(start));
    if (from != std::u16string::npos) {
      size_t end = text_.find_first_of(set, from);
      if (end == std::u16string::npos) end = text_.size();
      // start moves one past the delimiter, or to length + 1 when the token ended the string.
      start = static_cast<int>(end) + 1;
      return CString(std::u16string_view(text_).substr(from, end - from));
    }
  }
  start = -1;
  return CString();
}

CString& CString::MakeUpper() {
  std::transform(text_.begin(), text_.end(), text_.begin(), ToUpper);
  return *this;
}

CString& CString::MakeLower() {
  std::transform(text_.begin(), text_.end(), text_.begin(), ToLower);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(text_.begin(), text_.end());
  return *this;
}

CString& CString::Trim() {
  return TrimRight().TrimLeft();
}
CString& CString::Trim(WCHAR target) {
  return TrimRight(target).TrimLeft(target);
}
CString& CString::Trim(const WCHAR* targets) {
  return TrimRight(targets).TrimLeft(targets);
}

CString& CString::TrimLeft() {
  const auto it = std::find_if_not(text_.begin(), text_.end(), IsBlank);
  text_.erase(text_.begin(), it);
  return *this;
}

// A target of 0 makes the set empty, since View stops at the first null, and nothing is trimmed.
CString& CString::TrimLeft(WCHAR target) {
  const WCHAR set[] = {target, 0};
  return TrimLeft(set);
}

CString& CString::TrimLeft(const WCHAR* targets) {
  const std::u16string_view set = View(targets);
  const auto it =
      std::find_if_not(text_.begin(), text_.end(), [&](char16_t c) { return InSet(c, set); });
  text_.erase(text_.begin(), it);
  return *this;
}

CString& CString::TrimRight() {
  const auto it = std::find_if_not(text_.rbegin(), text_.rend(), IsBlank);
  // base() of the reverse iterator is the position just after the last character that is kept.
  text_.erase(it.base(), text_.end());
  return *this;
}

CString& CString::TrimRight(WCHAR target) {
  const WCHAR set[] = {target, 0};
  return TrimRight(set);
}

CString& CString::TrimRight(const WCHAR* targets) {
  const std::u16string_view set = View(targets);
  const auto it =
      std::find_if_not(text_.rbegin(), text_.rend(), [&](char16_t c) { return InSet(c, set); });
  text_.erase(it.base(), text_.end());
  return *this;
}

int CString::Replace(WCHAR oldCh, WCHAR newCh) {
  int count = 0;
  for (char16_t& c : text_) {
    if (c == oldCh) {
      c = newCh;
      ++count;
    }
  }
  return count;
}

// Matches are replaced left to right without overlap, so "aaa" with "aa" changed to "b" becomes
// "ba" with count 1. An empty old text changes nothing, and a null new text deletes the matches.
int CString::Replace(const WCHAR* oldText, const WCHAR* newText) {
  const std::u16string_view from = View(oldText);
  const std::u16string_view to = View(newText);
  if (from.empty()) return 0;
  std::u16string out;
  int count = 0;
  size_t pos = 0;
  for (size_t hit; (hit = text_.find(from, pos)) != std::u16string::npos; pos = hit + from.size()) {
    out.append(text_, pos, hit - pos).append(to);
    ++count;
  }
  // The text is rebuilt only when something matched.
  if (count > 0) text_ = out.append(text_, pos);
  return count;
}

int CString::Remove(WCHAR ch) {
  const size_t before = text_.size();
  std::erase(text_, ch);
  return static_cast<int>(before - text_.size());
}

// The index is clamped, so "abc".Insert(9, 'x') appends and returns 4.
int CString::Insert(int index, WCHAR ch) {
  text_.insert(text_.begin() + Clamp(index), ch);
  return GetLength();
}

int CString::Insert(int index, const WCHAR* text) {
  text_.insert(static_cast<size_t>(Clamp(index)), View(text));
  return GetLength();
}

// "hello".Delete(3, 10) removes the tail and returns 3.
int CString::Delete(int index, int count) {
  const int from = Clamp(index);
  const int n = std::clamp(count, 0, GetLength() - from);
  text_.erase(static_cast<size_t>(from), static_cast<size_t>(n));
  return GetLength();
}

CString operator+(const CString& a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}

CString operator+(const CString& a, const WCHAR* b) {
  CString r(a);
  r += b;
  return r;
}

CString operator+(const WCHAR* a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}

CString operator+(const CString& a, WCHAR b) {
  CString r(a);
  r += b;
  return r;
}

CString operator+(WCHAR a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}

bool operator==(const CString& a, const CString& b) {
  return a.Str() == b.Str();
}
// Goes through Compare, so a null pointer equals an empty CString.
bool operator==(const CString& a, const WCHAR* b) {
  return a.Compare(b) == 0;
}
bool operator<(const CString& a, const CString& b) {
  return a.Str() < b.Str();
}
bool operator<(const CString& a, const WCHAR* b) {
  return a.Compare(b) < 0;
}
bool operator>(const CString& a, const CString& b) {
  return b < a;
}
bool operator<=(const CString& a, const CString& b) {
  return !(b < a);
}
bool operator>=(const CString& a, const CString& b) {
  return !(a < b);
}
