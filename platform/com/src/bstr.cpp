// BSTR allocation. Layout: a 32-bit byte length stored just before the text, the text, then a
// 16-bit zero. The block starts 8 bytes before the text so the text stays 8-byte aligned.
#include <oleauto.h>

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr std::size_t kHeader = 8;

DWORD* LengthSlot(BSTR s) {
  return reinterpret_cast<DWORD*>(reinterpret_cast<BYTE*>(s) - sizeof(DWORD));
}
void* Block(BSTR s) {
  return reinterpret_cast<BYTE*>(s) - kHeader;
}

// A new BSTR of `bytes` bytes copied from `data` (zeros when data is null); null when the
// length cannot be represented or memory runs out.
BSTR AllocateBytes(const void* data, std::size_t bytes) {
  if (bytes > std::numeric_limits<DWORD>::max() - kHeader - sizeof(OLECHAR) * 2) return nullptr;
  auto* block = static_cast<BYTE*>(std::malloc(kHeader + bytes + sizeof(OLECHAR) + 1));
  if (!block) return nullptr;
  BSTR s = reinterpret_cast<BSTR>(block + kHeader);
  *LengthSlot(s) = static_cast<DWORD>(bytes);
  if (data) {
    std::memcpy(s, data, bytes);
  } else {
    std::memset(s, 0, bytes);
  }
  // Two zero bytes after the text even for an odd byte length, then the terminating zero.
  std::memset(block + kHeader + bytes, 0, sizeof(OLECHAR) + 1);
  return s;
}

std::size_t TextLength(const OLECHAR* psz) {
  std::size_t n = 0;
  while (psz[n]) ++n;
  return n;
}

}  // namespace

extern "C" BSTR SysAllocString(const OLECHAR* psz) {
  if (!psz) return nullptr;
  return AllocateBytes(psz, TextLength(psz) * sizeof(OLECHAR));
}

extern "C" BSTR SysAllocStringLen(const OLECHAR* strIn, UINT ui) {
  return AllocateBytes(strIn, static_cast<std::size_t>(ui) * sizeof(OLECHAR));
}

extern "C" BSTR SysAllocStringByteLen(LPCSTR psz, UINT len) {
  return AllocateBytes(psz, len);
}

extern "C" INT SysReAllocStringLen(BSTR* pbstr, const OLECHAR* psz, UINT len) {
  if (!pbstr) return FALSE;
  BSTR fresh = SysAllocStringLen(psz, len);  // psz may lie inside *pbstr: copy before freeing
  if (!fresh) return FALSE;
  SysFreeString(*pbstr);
  *pbstr = fresh;
  return TRUE;
}

extern "C" INT SysReAllocString(BSTR* pbstr, const OLECHAR* psz) {
  if (!psz) return SysReAllocStringLen(pbstr, nullptr, 0);
  return SysReAllocStringLen(pbstr, psz, static_cast<UINT>(TextLength(psz)));
}

extern "C" void SysFreeString(BSTR bstrString) {
  if (bstrString) std::free(Block(bstrString));
}

extern "C" UINT SysStringByteLen(BSTR bstr) {
  return bstr ? *LengthSlot(bstr) : 0;
}

extern "C" UINT SysStringLen(BSTR pbstr) {
  return SysStringByteLen(pbstr) / sizeof(OLECHAR);
}
