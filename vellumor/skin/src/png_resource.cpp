#include "skin/png_resource.h"

#include <afxwin.h>

#include <cstring>

bool LoadPngResource(UINT id, Gdiplus::Image*& picture) {
  const HINSTANCE module = AfxGetResourceHandle();
  const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), u"PNG");
  if (found == nullptr) return false;
  const DWORD size = SizeofResource(module, found);
  const HGLOBAL loaded = LoadResource(module, found);
  if (loaded == nullptr) return false;

  // GDI+ may read the stream for as long as the picture lives; the stream frees the copy
  // when its last reference, GDI+'s or ours, goes.
  const HGLOBAL copy = GlobalAlloc(GMEM_FIXED, size);
  if (copy == nullptr) return false;
  std::memcpy(copy, LockResource(loaded), size);
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(copy, TRUE, &stream))) {
    GlobalFree(copy);
    return false;
  }
  picture = Gdiplus::Image::FromStream(stream);
  stream->Release();
  return true;
}
