#include "resource_zip.h"

#include <afxwin.h>

#include "unzip/zip_reader.h"

namespace {

ExtractOutcome ExtractEntry(ZipHandle* archive, LPCWSTR folder, LPCWSTR entryName) {
  // Without its base folder the reader would write into the current directory.
  if (ZipReader::SetBaseFolder(archive, folder) != kZipDone) return ExtractOutcome::kFailed;
  std::int32_t index = -1;
  ZipEntry entry{};
  const ZipResult found = ZipReader::FindEntry(archive, entryName, &index, &entry);
  if (found == kZipNotFound) return ExtractOutcome::kNotInArchive;
  if (found != kZipDone) return ExtractOutcome::kFailed;
  return ZipReader::ExtractToFile(archive, index, entry.name) == kZipDone ? ExtractOutcome::kWritten
                                                                          : ExtractOutcome::kFailed;
}

}  // namespace

ExtractOutcome ExtractResourceZipEntry(LPCWSTR folder, UINT resourceId, LPCWSTR entryName) {
  const HINSTANCE module = AfxGetResourceHandle();
  const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(resourceId), u"MYZIP");
  if (found == nullptr) return ExtractOutcome::kFailed;
  const HGLOBAL loaded = LoadResource(module, found);
  if (loaded == nullptr) return ExtractOutcome::kFailed;
  ZipHandle* archive = ZipReader::Open(LockResource(loaded), SizeofResource(module, found));
  if (archive == nullptr) return ExtractOutcome::kFailed;
  const ExtractOutcome outcome = ExtractEntry(archive, folder, entryName);
  ZipReader::Close(archive);
  return outcome;
}
