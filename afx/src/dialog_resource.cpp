/*
 * Loads a dialog template resource into a zero-padded DWORD copy the caller may change, and finds
 * its style fields in either template layout.
 */
#include "dialog_resource.h"

#include <cstring>

#include "afx/module_state.h"

namespace afx {
namespace {

// An extended template starts with version 1 and signature 0xFFFF and keeps its extended style and
// style at DWORDs 2 and 3. A plain template keeps them at 1 and 0.
bool IsExtended(const std::vector<DWORD>& t) {
  return !t.empty() && LOWORD(t[0]) == 1 && HIWORD(t[0]) == 0xFFFF;
}

}  // namespace

std::vector<DWORD> LoadDialogTemplate(LPCWSTR name) {
  HINSTANCE module = AfxGetResourceHandle();
  HRSRC info = FindResourceW(module, name, RT_DIALOG);
  if (info == nullptr) return {};
  const DWORD size = SizeofResource(module, info);
  HGLOBAL loaded = LoadResource(module, info);
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr || size < 16) return {};
  // Size is rounded up to whole DWORDs, so 18 bytes gives 5 DWORDs, the last two bytes zero.
  std::vector<DWORD> copy((size + sizeof(DWORD) - 1) / sizeof(DWORD), 0);
  std::memcpy(copy.data(), bytes, size);
  return copy;
}

DWORD& TemplateStyle(std::vector<DWORD>& t) {
  return IsExtended(t) ? t[3] : t[0];
}

DWORD& TemplateExStyle(std::vector<DWORD>& t) {
  return IsExtended(t) ? t[2] : t[1];
}

}  // namespace afx
