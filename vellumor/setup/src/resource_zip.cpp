#include "resource_zip.h"

#include <afxwin.h>

#include "unzip/zip_reader.h"

void ExtractResourceZipEntry(LPCWSTR folder, UINT resourceId, LPCWSTR entryName) {
  const HINSTANCE module = AfxGetResourceHandle();
  const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(resourceId), u"MYZIP");
  if (found == nullptr) return;
  const HGLOBAL loaded = LoadResource(module, found);
  if (loaded == nullptr) return;
  ZipHandle* archive = ZipReader::Open(LockResource(loaded), SizeofResource(module, found));
  if (archive == nullptr) return;
  ZipReader::SetBaseFolder(archive, folder);
  std::int32_t index = -1;
  ZipEntry entry{};
  if (ZipReader::FindEntry(archive, entryName, &index, &entry) == kZipDone)
    ZipReader::ExtractToFile(archive, index, entry.name);
  ZipReader::Close(archive);
}
