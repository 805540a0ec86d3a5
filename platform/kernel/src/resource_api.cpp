// FindResourceW and the calls on found resources, and LoadStringW over string tables.
#include <cstring>

#include <machine/copy_text.h>

#include "code_page.h"
#include "errors.h"
#include "resource_tables.h"

using namespace kernel;

namespace {

const machine::Resource* ResourceOf(HRSRC handle) {
  return reinterpret_cast<const machine::Resource*>(handle);
}

// The string `id` of a module's string tables: a block of 16 counted UTF-16 strings holds
// ids (block - 1) * 16 to block * 16 - 1. Nothing when it is absent or empty.
std::optional<std::u16string_view> FindString(HINSTANCE module, UINT id) {
  const machine::Resource* block =
      FindModuleResource(module, RT_STRING, MAKEINTRESOURCEW((id >> 4) + 1), 0xFFFF);
  if (block == nullptr) return std::nullopt;
  std::size_t offset = 0;
  for (UINT index = 0;; ++index) {
    if (offset + 2 > block->size) return Fail(ERROR_RESOURCE_NAME_NOT_FOUND, std::nullopt);
    WORD length = 0;
    std::memcpy(&length, block->data + offset, 2);
    offset += 2;
    if (offset + length * 2u > block->size)
      return Fail(ERROR_RESOURCE_NAME_NOT_FOUND, std::nullopt);
    if (index == (id & 15)) {
      if (length == 0) return Fail(ERROR_RESOURCE_NAME_NOT_FOUND, std::nullopt);
      return std::u16string_view(reinterpret_cast<const char16_t*>(block->data + offset), length);
    }
    offset += length * 2u;
  }
}

}  // namespace

extern "C" {

HRSRC WINAPI FindResourceW(HMODULE hModule, LPCWSTR lpName, LPCWSTR lpType) {
  return reinterpret_cast<HRSRC>(
      const_cast<machine::Resource*>(FindModuleResource(hModule, lpType, lpName, 0xFFFF)));
}

HRSRC WINAPI FindResourceExW(HMODULE hModule, LPCWSTR lpType, LPCWSTR lpName, WORD wLanguage) {
  return reinterpret_cast<HRSRC>(
      const_cast<machine::Resource*>(FindModuleResource(hModule, lpType, lpName, wLanguage)));
}

HGLOBAL WINAPI LoadResource(HMODULE, HRSRC hResInfo) {
  if (hResInfo == nullptr) return Fail(ERROR_INVALID_HANDLE, HGLOBAL{});
  return const_cast<BYTE*>(ResourceOf(hResInfo)->data);
}

LPVOID WINAPI LockResource(HGLOBAL hResData) {
  return hResData;
}

DWORD WINAPI SizeofResource(HMODULE, HRSRC hResInfo) {
  if (hResInfo == nullptr) return Fail(ERROR_INVALID_HANDLE, DWORD{0});
  return ResourceOf(hResInfo)->size;
}

BOOL WINAPI FreeResource(HGLOBAL) {
  return FALSE;
}  // resources live as long as their module

int WINAPI LoadStringW(HINSTANCE hInstance, UINT uID, LPWSTR lpBuffer, int cchBufferMax) {
  if (lpBuffer == nullptr || cchBufferMax < 0) return Fail(ERROR_INVALID_PARAMETER, 0);
  const auto text = FindString(hInstance, uID);
  if (cchBufferMax == 0) {
    // The caller asks for a pointer to the string inside the resource (not terminated).
    *reinterpret_cast<const char16_t**>(lpBuffer) = text ? text->data() : nullptr;
    return text ? static_cast<int>(text->size()) : 0;
  }
  return machine::CopyText(text ? *text : std::u16string_view(), lpBuffer, cchBufferMax);
}

int WINAPI LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax) {
  if (lpBuffer == nullptr || cchBufferMax <= 0) return Fail(ERROR_INVALID_PARAMETER, 0);
  const auto text = FindString(hInstance, uID);
  const std::string ansi = text ? AnsiFromWide(*text) : std::string();
  return machine::CopyText<char>(ansi, lpBuffer, cchBufferMax);
}

}  // extern "C"
