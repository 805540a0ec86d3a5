/*
 * Wraps the unzip library behind a handle API over an archive held in memory. Open builds a
 * MemoryInput cursor that the library reads through, and each public static checks the handle,
 * then forwards to a private member. The reader mirrors the library's current entry in
 * libraryPosition_ so MoveTo can step to any index. It keeps at most one entry open for data, in
 * openEntry_, with a running CRC, and caches the last directory record. File extraction joins the
 * target to baseFolder_, writes to a ".part" file and renames it over the target only after the
 * data and CRC check out.
 */
#include "unzip/zip_reader.h"

#include <minizip/unzip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "ensure_folder.h"
#include "entry_attributes.h"
#include "entry_name.h"
#include "entry_times.h"
#include "unzip/memory_input.h"

namespace {

// Size of each read from the open entry, and of each WriteFile, during file extraction.
constexpr DWORD kExtractionBufferSize = 16384;
// Stored names are read into a buffer of this many bytes plus a terminator; longer names are cut
// by the library.
constexpr int kStoredNameBytes = MAX_PATH;
// The library's mode for case-insensitive name comparison in unzLocateFile.
constexpr int kCaseInsensitive = 2;
// Bit 0 of the entry's general purpose flag marks it as encrypted.
constexpr unsigned long kEncryptedFlag = 1;
// Appended to a target's name for the file its data are written to first.
constexpr const char16_t* kPartSuffix = u".part";

unzFile Archive(void* archive) {
  return static_cast<unzFile>(archive);
}

// Checks the handle every operation but Open takes; kZipDone when it names a reader.
ZipResult CheckHandle(const ZipHandle* handle) {
  if (handle == nullptr) return kZipBadArgument;
  // A handle whose kind is not a reader, or whose reader is null, is refused before any member is
  // touched.
  if (handle->kind != kZipReaderKind || handle->reader == nullptr) return kZipNotReader;
  return kZipDone;
}

bool IsSeparator(char16_t c) {
  return c == u'\\' || c == u'/';
}

// A folder as a base: with a backslash added unless it already ends in a separator.
std::u16string WithTrailingSeparator(std::u16string folder) {
  if (folder.empty() || !IsSeparator(folder.back())) folder += u'\\';
  return folder;
}

// Absolute: it starts with a separator, or its second character is ":".
bool IsAbsolute(std::u16string_view path) {
  // Example: "\\x", "/x" and "d:x" all count as absolute; "x\\y" does not.
  return (!path.empty() && IsSeparator(path[0])) || (path.size() >= 2 && path[1] == u':');
}

std::u16string CurrentDirectory() {
  WCHAR buffer[MAX_PATH] = {};
  DWORD length = GetCurrentDirectoryW(MAX_PATH, buffer);
  // A zero length means failure, and a length of MAX_PATH or more means the buffer was too small;
  // both fall back to a relative ".\\".
  if (length == 0 || length >= MAX_PATH) return u".\\";
  return WithTrailingSeparator(std::u16string(buffer, length));
}

// A stored name (UTF-8, whatever the entry's flags say) in UTF-16, cut to fit a ZipEntry name.
std::u16string StoredNameToWide(const char* utf8) {
  WCHAR wide[kStoredNameBytes + 1] = {};
  // With -1 the count includes the terminator, hence units - 1; a failed conversion gives 0 and an
  // empty name.
  int units = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide, kStoredNameBytes + 1);
  std::u16string name(wide, std::max(units - 1, 0));
  if (name.size() >= MAX_PATH) name.resize(MAX_PATH - 1);
  return name;
}

void CopyName(const std::u16string& name, ZipEntry* entry) {
  std::size_t length = std::min<std::size_t>(name.size(), MAX_PATH - 1);
  std::copy_n(name.data(), length, entry->name);
  entry->name[length] = u'\0';
}

// A zero time stands for a DOS date that is no calendar date: the file keeps the time it has.
const FILETIME* TimeOrNull(const FILETIME& time) {
  return time.dwLowDateTime == 0 && time.dwHighDateTime == 0 ? nullptr : &time;
}

ZipEntry NotFoundEntry() {
  ZipEntry entry{};
  entry.index = -1;
  return entry;
}

// Fills the record from the directory record and the local extra field.
ZipEntry MakeEntry(std::int32_t index, const unz_file_info64& info, const char* storedName,
                   const std::vector<std::uint8_t>& localExtra) {
  ZipEntry entry{};
  entry.index = index;
  // The name is converted first, then made safe, then cut to fit, so the cut works on the safe
  // form.
  CopyName(MakeSafeEntryName(StoredNameToWide(storedName)), &entry);
  entry.attributes =
      EntryAttributes(static_cast<DWORD>(info.version), static_cast<DWORD>(info.external_fa));
  entry.compressedSize = static_cast<DWORD>(info.compressed_size);
  entry.uncompressedSize = static_cast<DWORD>(info.uncompressed_size);

  // The library packs the DOS date in the high 16 bits and the time in the low 16 bits.
  FILETIME dosTime = DosDateTimeToUtc(static_cast<WORD>(info.dosDate >> 16),
                                      static_cast<WORD>(info.dosDate & 0xFFFF));
  ExtendedTimestamp extended = ReadExtendedTimestamp(localExtra.data(), localExtra.size());
  // Each extended time present overrides the DOS time independently; absent ones fall back to it.
  entry.modificationTime = extended.modification.value_or(dosTime);
  entry.accessTime = extended.access.value_or(dosTime);
  entry.creationTime = extended.creation.value_or(dosTime);
  return entry;
}

}  // namespace

// Any open entry is closed before the archive, since the library's entry state lives inside the
// archive.
ZipReader::~ZipReader() {
  if (archive_ != nullptr) {
    CloseOpenEntry();
    unzClose(Archive(archive_));
  }
}

ZipHandle* ZipReader::Open(const void* blockStart, DWORD length) {
  if (blockStart == nullptr) return nullptr;
  // The unique_ptr frees the reader on each early return. Once archive_ is set, the destructor
  // also closes the archive.
  std::unique_ptr<ZipReader> reader(new ZipReader());
  reader->baseFolder_ = CurrentDirectory();
  reader->input_ = std::make_unique<MemoryInput>(blockStart, length);
  zlib_filefunc64_def functions = reader->input_->InputFunctions();
  unzFile archive = unzOpen2_64(nullptr, &functions);
  if (archive == nullptr) return nullptr;
  reader->archive_ = archive;

  unz_global_info64 global{};
  if (unzGetGlobalInfo64(archive, &global) != UNZ_OK) return nullptr;
  reader->entryCount_ =
      static_cast<std::int32_t>(std::min<ZPOS64_T>(global.number_entry, INT32_MAX));
  return new ZipHandle{kZipReaderKind, reader.release()};
}

ZipResult ZipReader::SetBaseFolder(ZipHandle* handle, const WCHAR* folder) {
  if (ZipResult check = CheckHandle(handle); check != kZipDone) return check;
  if (folder == nullptr) return kZipBadArgument;
  std::u16string value(folder);
  // Limits the folder to 258 characters, so the folder with its added backslash stays under
  // MAX_PATH.
  if (value.size() >= MAX_PATH - 1) return kZipBadArgument;
  handle->reader->baseFolder_ = WithTrailingSeparator(std::move(value));
  return kZipDone;
}

ZipResult ZipReader::GetEntry(ZipHandle* handle, std::int32_t index, ZipEntry* entry) {
  if (ZipResult check = CheckHandle(handle); check != kZipDone) return check;
  return handle->reader->GetEntryAt(index, entry);
}

ZipResult ZipReader::FindEntry(ZipHandle* handle, const WCHAR* name, std::int32_t* index,
                               ZipEntry* entry) {
  if (ZipResult check = CheckHandle(handle); check != kZipDone) return check;
  if (name == nullptr) return kZipBadArgument;
  return handle->reader->FindEntryNamed(name, index, entry);
}

ZipResult ZipReader::ExtractToFile(ZipHandle* handle, std::int32_t index, const WCHAR* targetName) {
  if (ZipResult check = CheckHandle(handle); check != kZipDone) return check;
  if (targetName == nullptr) return kZipBadArgument;
  return handle->reader->ExtractEntryToFile(index, targetName);
}

ZipResult ZipReader::ExtractToMemory(ZipHandle* handle, std::int32_t index, void* buffer,
                                     DWORD size) {
  if (ZipResult check = CheckHandle(handle); check != kZipDone) return check;
  if (buffer == nullptr && size != 0) return kZipBadArgument;
  return handle->reader->ExtractEntryToMemory(index, buffer, size);
}

ZipResult ZipReader::Close(ZipHandle* handle) {
  if (ZipResult check = CheckHandle(handle); check != kZipDone) return check;
  delete handle->reader;
  delete handle;
  return kZipDone;
}

ZipResult ZipReader::GetEntryAt(std::int32_t index, ZipEntry* entry) {
  // Valid indexes run from -1 to count-1. An empty archive accepts only -1.
  if (index < -1 || index >= entryCount_) return kZipBadArgument;
  // Runs before the cache lookup, so even a cached read closes the open entry, as the header
  // promises.
  CloseOpenEntry();
  ZipEntry record{};
  if (index == -1) {
    record.index = entryCount_;
  } else if (index == cachedIndex_) {
    record = cachedEntry_;
  } else {
    if (ZipResult result = ReadEntryRecord(index, &record); result != kZipDone) return result;
    cachedEntry_ = record;
    cachedIndex_ = index;
  }
  if (entry != nullptr) *entry = record;
  return kZipDone;
}

ZipResult ZipReader::ReadEntryRecord(std::int32_t index, ZipEntry* entry) {
  // The record has to be read at the library's current entry, so the library is moved there first.
  if (!MoveTo(index)) return kZipHeaderMismatch;
  unzFile archive = Archive(archive_);
  unz_file_info64 info{};
  char storedName[kStoredNameBytes + 1] = {};
  // The buffer is zeroed and one byte longer than the size passed, so the name is always
  // terminated.
  if (unzGetCurrentFileInfo64(archive, &info, storedName, kStoredNameBytes, nullptr, 0, nullptr,
                              0) != UNZ_OK) {
    return kZipHeaderMismatch;
  }
  // Opening the entry raw checks its local header against the directory record and finds its
  // local extra field, without touching the data.
  int method = 0;
  // Raw mode (last argument 1) opens without inflating, which is enough to validate the local
  // header and reach its extra field.
  if (unzOpenCurrentFile2(archive, &method, nullptr, 1) != UNZ_OK) return kZipHeaderMismatch;
  // Called with no buffer, this returns the field's length, or a negative error.
  int extraLength = unzGetLocalExtrafield(archive, nullptr, 0);
  std::vector<std::uint8_t> localExtra(std::max(extraLength, 0));
  int extraRead = localExtra.empty()
                      ? 0
                      : unzGetLocalExtrafield(archive, localExtra.data(),
                                              static_cast<unsigned>(localExtra.size()));
  unzCloseCurrentFile(archive);
  // The entry is closed before this check, so an unreadable extra field leaves no entry open.
  if (extraLength < 0 || extraRead < extraLength) return kZipExtraFieldUnreadable;

  *entry = MakeEntry(index, info, storedName, localExtra);
  return kZipDone;
}

ZipResult ZipReader::FindEntryNamed(const WCHAR* name, std::int32_t* index, ZipEntry* entry) {
  char utf8[kStoredNameBytes + 1] = {};
  // A name that cannot be converted within the buffer gives 0 bytes and counts as not found.
  int bytes = WideCharToMultiByte(CP_UTF8, 0, name, -1, utf8, kStoredNameBytes, nullptr, nullptr);
  unz64_file_pos position{};
  bool found = bytes > 0 && unzLocateFile(Archive(archive_), utf8, kCaseInsensitive) == UNZ_OK &&
               unzGetFilePos64(Archive(archive_), &position) == UNZ_OK;
  if (!found) {
    if (index != nullptr) *index = -1;
    if (entry != nullptr) *entry = NotFoundEntry();
    return kZipNotFound;
  }
  CloseOpenEntry();
  // unzLocateFile moved the library's current entry, so its position is taken over here to keep
  // MoveTo in step.
  libraryPosition_ = static_cast<std::int32_t>(position.num_of_file);
  if (index != nullptr) *index = libraryPosition_;
  // The record is fetched through GetEntryAt only when asked for, which also refreshes the cache.
  return entry != nullptr ? GetEntryAt(libraryPosition_, entry) : kZipDone;
}

ZipResult ZipReader::ExtractEntryToFile(std::int32_t index, const WCHAR* targetName) {
  CloseOpenEntry();
  if (!IsValidIndex(index)) return kZipBadArgument;
  ZipEntry entry{};
  if (ZipResult result = GetEntryAt(index, &entry); result != kZipDone) return result;

  std::u16string_view target(targetName);
  if (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) {
    // An absolute target ignores the base folder; either way only folders are made and nothing is
    // written.
    EnsureFolder(IsAbsolute(target) ? u"" : baseFolder_, target);
    return kZipDone;
  }

  // Example: "a\\b\\c.txt" splits into folderPart "a\\b\\" and filePart "c.txt". The base is
  // dropped only when folderPart itself is absolute.
  std::size_t split = target.find_last_of(u"\\/");
  std::u16string_view folderPart =
      split == std::u16string_view::npos ? u"" : target.substr(0, split + 1);
  std::u16string_view filePart = target.substr(folderPart.size());
  std::u16string_view base = IsAbsolute(folderPart) ? u"" : std::u16string_view(baseFolder_);
  std::u16string path =
      std::u16string(base) + std::u16string(folderPart) + std::u16string(filePart);
  // The data go to a file beside the target, which takes the target's place only once it is
  // whole: a failure or a kill on the way leaves the old file as it was.
  const std::u16string part = path + kPartSuffix;
  // The ".part" name is the longest path used here, so the check covers the final path too.
  if (part.size() >= MAX_PATH) return kZipCannotOpen;
  EnsureFolder(base, folderPart);

  // CREATE_ALWAYS truncates any ".part" file left from an earlier attempt. The file starts with
  // normal attributes, so writing is never blocked by the entry's own attributes.
  HANDLE file = CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return kZipCannotOpen;
  ZipResult result = OpenEntry(index);
  if (result == kZipDone) result = WriteOpenEntry(file, entry);
  // The handle must be closed before MoveFileExW can rename the file.
  CloseHandle(file);
  CloseOpenEntry();
  if (result == kZipDone) {
    if (!MoveFileExW(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
      result = kZipCannotOpen;
    } else {
      // Attributes, which may include read-only, are applied only once the file holds its data and
      // times and sits under its final name.
      SetFileAttributesW(path.c_str(), entry.attributes);
    }
  }
  // Every failure after creation removes the ".part" file, including a failed rename.
  if (result != kZipDone) DeleteFileW(part.c_str());
  return result;
}

ZipResult ZipReader::WriteOpenEntry(HANDLE file, const ZipEntry& entry) {
  // The buffer is made on first use and kept for later extractions on this reader.
  if (!extractionBuffer_) extractionBuffer_ = std::make_unique<BYTE[]>(kExtractionBufferSize);
  for (;;) {
    DWORD bytes = 0;
    bool reachedEnd = false;
    ZipResult result =
        ReadOpenEntry(extractionBuffer_.get(), kExtractionBufferSize, &bytes, &reachedEnd);
    if (result != kZipDone) return result;
    DWORD written = 0;
    if (bytes > 0 &&
        (!WriteFile(file, extractionBuffer_.get(), bytes, &written, nullptr) || written != bytes)) {
      return kZipWriteFailed;
    }
    if (reachedEnd) {
      // Times are set while the write handle is still open. A zero time becomes null and leaves
      // that time unchanged.
      SetFileTime(file, TimeOrNull(entry.creationTime), TimeOrNull(entry.accessTime),
                  TimeOrNull(entry.modificationTime));
      return kZipDone;
    }
    // Zero bytes without reaching the end would otherwise loop forever.
    if (bytes == 0) return kZipDataFailed;
  }
}

ZipResult ZipReader::ExtractEntryToMemory(std::int32_t index, void* buffer, DWORD size) {
  if (!IsValidIndex(index)) return kZipBadArgument;
  // Repeated calls with the same index continue the entry already open; any other index restarts
  // from its beginning.
  if (index != openEntry_) {
    CloseOpenEntry();
    if (ZipResult result = OpenEntry(index); result != kZipDone) return result;
  }
  DWORD bytes = 0;
  bool reachedEnd = false;
  ZipResult result = ReadOpenEntry(buffer, size, &bytes, &reachedEnd);
  // An error, or a call that delivers nothing, closes the entry. The next call with this index
  // then starts the entry over.
  if (result != kZipDone || bytes == 0) CloseOpenEntry();
  if (result != kZipDone) return result;
  if (reachedEnd) return kZipDone;
  // No data and no end means the library stalled, which counts as a data failure.
  return bytes > 0 ? kZipMoreData : kZipDataFailed;
}

bool ZipReader::MoveTo(std::int32_t index) {
  unzFile archive = Archive(archive_);
  // The library steps only forward. Example: at entry 5, asking for 3 rewinds to 0 and then makes
  // three next calls.
  if (index < libraryPosition_) {
    if (unzGoToFirstFile(archive) != UNZ_OK) return false;
    libraryPosition_ = 0;
  }
  while (libraryPosition_ < index) {
    if (unzGoToNextFile(archive) != UNZ_OK) {
      // The library's place is lost: start again from the first entry next time.
      libraryPosition_ = INT32_MAX;
      return false;
    }
    ++libraryPosition_;
  }
  return true;
}

ZipResult ZipReader::OpenEntry(std::int32_t index) {
  if (!MoveTo(index)) return kZipHeaderMismatch;
  unzFile archive = Archive(archive_);
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
    return kZipHeaderMismatch;
  }
  // No password can be given, so an encrypted entry can never pass its check.
  if (info.flag & kEncryptedFlag) return kZipPasswordFailed;
  int opened = unzOpenCurrentFile(archive);
  // The library reports UNZ_BADZIPFILE when the local header disagrees with the directory; every
  // other failure is counted against the data.
  if (opened == UNZ_BADZIPFILE) return kZipHeaderMismatch;
  if (opened != UNZ_OK) return kZipDataFailed;
  openEntry_ = index;
  // Starts the running CRC that ReadOpenEntry compares with the directory's CRC at the end of the
  // entry.
  openCrc_ = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
  openExpectedCrc_ = static_cast<std::uint32_t>(info.crc);
  return kZipDone;
}

ZipResult ZipReader::ReadOpenEntry(void* buffer, DWORD size, DWORD* bytesRead, bool* reachedEnd) {
  unzFile archive = Archive(archive_);
  // The library takes an unsigned count and returns an int, so each request is capped at
  // INT32_MAX.
  unsigned asked = static_cast<unsigned>(std::min<DWORD>(size, INT32_MAX));
  int bytes = asked == 0 ? 0 : unzReadCurrentFile(archive, buffer, asked);
  if (bytes < 0) return kZipDataFailed;
  *bytesRead = static_cast<DWORD>(bytes);
  if (bytes > 0) {
    openCrc_ = static_cast<std::uint32_t>(
        crc32(openCrc_, static_cast<const Bytef*>(buffer), static_cast<uInt>(bytes)));
  }
  *reachedEnd = unzeof(archive) == 1;
  // The library checks the CRC only on closing; checking here keeps the entry open after
  // its last part, so a further call reads nothing and reports the end again.
  if (*reachedEnd && openCrc_ != openExpectedCrc_) return kZipDataFailed;
  return kZipDone;
}

void ZipReader::CloseOpenEntry() {
  // Safe to call at any time; it does nothing when no entry is open.
  if (openEntry_ == -1) return;
  unzCloseCurrentFile(Archive(archive_));
  openEntry_ = -1;
}
