/*
 * Extracts one named entry from a zip archive stored as a MYZIP resource of whichever module
 * AfxGetResourceHandle returns, so swapping that handle changes which archives are read. The
 * resource memory is opened as an archive in place, the entry is looked up and written under the
 * base folder, and the archive is closed on every path once it is opened. A missing entry alone
 * gives NotInArchive; every other problem gives Failed.
 */
#include "resource_zip.h"

#include <afxwin.h>

#include "unzip/zip_reader.h"

namespace {

ExtractOutcome ExtractEntry(ZipHandle* archive, LPCWSTR folder, LPCWSTR entryName) {
  // Without its base folder the reader would write into the current directory.
  if (ZipReader::SetBaseFolder(archive, folder) != kZipDone) return ExtractOutcome::Failed;
  std::int32_t index = -1;
  ZipEntry entry{};
  const ZipResult found = ZipReader::FindEntry(archive, entryName, &index, &entry);
  if (found == kZipNotFound) return ExtractOutcome::NotInArchive;
  if (found != kZipDone) return ExtractOutcome::Failed;
  // Writes under entry.name, the name stored in the archive, not the name that was asked for.
  return ZipReader::ExtractToFile(archive, index, entry.name) == kZipDone ? ExtractOutcome::Written
                                                                          : ExtractOutcome::Failed;
}

}  // namespace

ExtractOutcome ExtractResourceZipEntry(LPCWSTR folder, UINT resourceId, LPCWSTR entryName) {
  const HINSTANCE module = AfxGetResourceHandle();
  const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(resourceId), u"MYZIP");
  if (found == nullptr) return ExtractOutcome::Failed;
  const HGLOBAL loaded = LoadResource(module, found);
  if (loaded == nullptr) return ExtractOutcome::Failed;
  ZipHandle* archive = ZipReader::Open(LockResource(loaded), SizeofResource(module, found));
  if (archive == nullptr) return ExtractOutcome::Failed;
  const ExtractOutcome outcome = ExtractEntry(archive, folder, entryName);
  ZipReader::Close(archive);
  return outcome;
}
