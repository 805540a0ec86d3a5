// _bstr_t: a BSTR shared by reference count, with its ANSI form made on demand.
#include <comdef.h>

#include <algorithm>
#include <atomic>
#include <cstring>

// The shared text. Owns the BSTR and the cached ANSI copy.
class _bstr_t::Data_t {
 public:
  // Takes ownership of owned (null allowed). The single initial reference belongs to the _bstr_t
  // that creates it.
  explicit Data_t(BSTR owned) noexcept : wstr_(owned) {}
  ~Data_t() {
    SysFreeString(wstr_);
    delete[] str_;
  }
  Data_t(const Data_t&) = delete;
  Data_t& operator=(const Data_t&) = delete;

  void AddRef() noexcept { ++refs_; }
  // Returns true when this was the last reference (the caller deletes).
  bool Release() noexcept { return --refs_ == 0; }
  bool Shared() const noexcept { return refs_ > 1; }

  // Gives writable access, so the ANSI copy is dropped first; a caller may change the text through
  // the returned reference.
  BSTR& Wide() noexcept {
    Forget();
    return wstr_;
  }
  BSTR Wide() const noexcept { return wstr_; }
  // Converts once and keeps the result until Forget; the returned pointer stays owned by this
  // object.
  char* Ansi() const {
    if (!str_) str_ = _com_util::ConvertBSTRToString(wstr_);
    return str_;
  }
  // Drops the cached ANSI copy before the text changes.
  void Forget() noexcept {
    delete[] str_;
    str_ = nullptr;
  }

 private:
  std::atomic<long> refs_{1};
  BSTR wstr_;
  mutable char* str_ = nullptr;
};

namespace {

// Null stays null, and a failed allocation throws _com_error instead of returning null.
BSTR CopyOf(BSTR s) {
  if (!s) return nullptr;
  BSTR copy = SysAllocStringLen(s, SysStringLen(s));
  if (!copy) _com_issue_error(E_OUTOFMEMORY);
  return copy;
}

BSTR FromWide(const WCHAR* s) {
  if (!s) return nullptr;
  BSTR copy = SysAllocString(s);
  if (!copy) _com_issue_error(E_OUTOFMEMORY);
  return copy;
}

// Either side may be null and counts as empty. For "ab" + "cde", la = 2 and lb = 3, so a
// 5-character block is filled by length and any embedded zeros survive.
BSTR Concatenated(BSTR a, BSTR b) {
  const UINT la = SysStringLen(a), lb = SysStringLen(b);
  BSTR s = SysAllocStringLen(nullptr, la + lb);
  if (!s) _com_issue_error(E_OUTOFMEMORY);
  if (la) std::memcpy(s, a, la * sizeof(OLECHAR));
  if (lb) std::memcpy(s + la, b, lb * sizeof(OLECHAR));
  return s;
}

}  // namespace

_bstr_t::_bstr_t() noexcept : m_Data(nullptr) {}

_bstr_t::_bstr_t(const _bstr_t& s) noexcept : m_Data(s.m_Data) {
  if (m_Data) m_Data->AddRef();
}

_bstr_t::_bstr_t(_bstr_t&& s) noexcept : m_Data(s.m_Data) {
  s.m_Data = nullptr;
}

_bstr_t::_bstr_t(const char* s)
    : m_Data(s ? new Data_t(_com_util::ConvertStringToBSTR(s)) : nullptr) {}

_bstr_t::_bstr_t(const WCHAR* s) : m_Data(s ? new Data_t(FromWide(s)) : nullptr) {}

// A VT_BSTR variant is copied directly. Anything else is converted by ChangeType into a temporary,
// whose BSTR is then adopted without a second copy.
_bstr_t::_bstr_t(const _variant_t& var) : m_Data(nullptr) {
  if (var.vt == VT_BSTR) {
    *this = _bstr_t(var.bstrVal, true);
    return;
  }
  _variant_t text;
  text.ChangeType(VT_BSTR, &var);
  Attach(text.Detach().bstrVal);
}

// With fCopy false, this object adopts bstr and will free it; with fCopy true, the caller keeps
// its own.
_bstr_t::_bstr_t(BSTR bstr, bool fCopy) : m_Data(new Data_t(fCopy ? CopyOf(bstr) : bstr)) {}

_bstr_t::~_bstr_t() {
  Release();
}

void _bstr_t::Release() noexcept {
  if (m_Data && m_Data->Release()) delete m_Data;
  m_Data = nullptr;
}

// The source is retained before ours is released, and identical data is left alone, so its count
// never passes through zero.
_bstr_t& _bstr_t::operator=(const _bstr_t& s) noexcept {
  if (m_Data != s.m_Data) {
    if (s.m_Data) s.m_Data->AddRef();
    Release();
    m_Data = s.m_Data;
  }
  return *this;
}

_bstr_t& _bstr_t::operator=(_bstr_t&& s) noexcept {
  if (this != &s) {
    Release();
    m_Data = s.m_Data;
    s.m_Data = nullptr;
  }
  return *this;
}

_bstr_t& _bstr_t::operator=(const char* s) {
  return *this = _bstr_t(s);
}

_bstr_t& _bstr_t::operator=(const WCHAR* s) {
  return *this = _bstr_t(s);
}

_bstr_t& _bstr_t::operator=(const _variant_t& var) {
  return *this = _bstr_t(var);
}

// Builds a new, unshared text and attaches it, so other _bstr_t objects sharing the old text keep
// it unchanged.
_bstr_t& _bstr_t::operator+=(const _bstr_t& s) {
  Attach(Concatenated(*this, s));
  return *this;
}

_bstr_t _bstr_t::operator+(const _bstr_t& s) const {
  _bstr_t sum(*this);
  sum += s;
  return sum;
}

_bstr_t operator+(const char* s1, const _bstr_t& s2) {
  return _bstr_t(s1) + s2;
}

_bstr_t operator+(const WCHAR* s1, const _bstr_t& s2) {
  return _bstr_t(s1) + s2;
}

_bstr_t::operator const WCHAR*() const noexcept {
  return m_Data ? m_Data->Wide() : nullptr;
}

_bstr_t::operator WCHAR*() const noexcept {
  return m_Data ? m_Data->Wide() : nullptr;
}

_bstr_t::operator const char*() const {
  return m_Data ? m_Data->Ansi() : nullptr;
}

_bstr_t::operator char*() const {
  return m_Data ? m_Data->Ansi() : nullptr;
}

bool _bstr_t::operator!() const noexcept {
  return !m_Data || !m_Data->Wide();
}

// Compares UTF-16 units up to the shorter length, and then the shorter text is smaller. For
// example, "ab" against "abc" differs nowhere in 2 units and returns -1; null and empty compare
// equal.
int _bstr_t::Compare(const _bstr_t& s) const noexcept {
  BSTR a = *this, b = s;
  const UINT la = SysStringLen(a), lb = SysStringLen(b);
  const UINT n = std::min(la, lb);
  for (UINT i = 0; i < n; ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return la == lb ? 0 : (la < lb ? -1 : 1);
}

bool _bstr_t::operator==(const _bstr_t& s) const noexcept {
  return Compare(s) == 0;
}
bool _bstr_t::operator!=(const _bstr_t& s) const noexcept {
  return Compare(s) != 0;
}
bool _bstr_t::operator<(const _bstr_t& s) const noexcept {
  return Compare(s) < 0;
}
bool _bstr_t::operator>(const _bstr_t& s) const noexcept {
  return Compare(s) > 0;
}
bool _bstr_t::operator<=(const _bstr_t& s) const noexcept {
  return Compare(s) <= 0;
}
bool _bstr_t::operator>=(const _bstr_t& s) const noexcept {
  return Compare(s) >= 0;
}

// copy(false) hands out the shared BSTR itself, still owned here; copy(true) returns a copy the
// caller must free.
BSTR _bstr_t::copy(bool fCopy) const {
  BSTR s = *this;
  return fCopy ? CopyOf(s) : s;
}

unsigned int _bstr_t::length() const noexcept {
  return SysStringLen(*this);
}

void _bstr_t::Assign(BSTR s) {
  Attach(CopyOf(s));
}

// Copy on write: a shared text is copied into fresh data owned by this object alone before it can
// be changed, and with no data an empty one is made.
_bstr_t::Data_t* _bstr_t::Unshared() {
  if (!m_Data) {
    m_Data = new Data_t(nullptr);
  } else if (m_Data->Shared()) {
    Data_t* own = new Data_t(CopyOf(m_Data->Wide()));
    Release();
    m_Data = own;
  }
  return m_Data;
}

BSTR& _bstr_t::GetBSTR() {
  return Unshared()->Wide();
}

// Discards the current text and returns the slot of fresh empty data, for use as an out-parameter
// whose new BSTR this object then owns.
BSTR* _bstr_t::GetAddress() {
  Attach(nullptr);
  return &m_Data->Wide();
}

void _bstr_t::Attach(BSTR s) {
  Release();
  m_Data = new Data_t(s);
}

// When others share the text, a copy is returned (null if allocation fails). Otherwise the BSTR is
// swapped out, so the data's destructor frees nothing.
BSTR _bstr_t::Detach() noexcept {
  if (!m_Data) return nullptr;
  BSTR s = nullptr;
  if (m_Data->Shared()) {
    s = SysAllocStringLen(m_Data->Wide(), SysStringLen(m_Data->Wide()));
  } else {
    std::swap(s, m_Data->Wide());
  }
  Release();
  return s;
}
