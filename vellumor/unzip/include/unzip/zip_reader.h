// Reads a zip archive held in memory: finds entries by name and unpacks them to files below
// a base folder or into a caller's buffer. The zip format itself is the unzip library's.
//
// Every operation except Open checks its handle first: null gives kZipBadArgument, a handle
// that is not a reader gives kZipNotReader. One entry at most is open for reading at a time;
// GetEntry and FindEntry close it. A handle is used by one thread at a time.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "unzip/zip_entry.h"
#include "unzip/zip_result.h"

class ZipReader;
class MemoryInput;

inline constexpr std::int32_t kZipReaderKind = 1;

struct ZipHandle {
  std::int32_t kind;  // kZipReaderKind: only readers exist
  ZipReader* reader;
};

class ZipReader {
 public:
  // Opens the archive in the block, which must outlive the handle and is never copied. The
  // base folder starts as the current directory. Null when the block is not a zip archive.
  static ZipHandle* Open(const void* blockStart, DWORD length);

  // Relative target names are joined to `folder`, which gets a trailing backslash unless it
  // ends in "\" or "/". A folder of 259 characters or more is refused (kZipBadArgument).
  static ZipResult SetBaseFolder(ZipHandle* handle, const WCHAR* folder);

  // The entry at `index` (0 to count-1), or with -1 the archive as a whole: index = count,
  // everything else zero. The record of the last index asked for is cached.
  static ZipResult GetEntry(ZipHandle* handle, std::int32_t index, ZipEntry* entry);

  // Looks a name up without regard to ASCII case. Both outputs may be null. Not found gives
  // kZipNotFound, index -1 and a zero record with index -1.
  static ZipResult FindEntry(ZipHandle* handle, const WCHAR* name, std::int32_t* index,
                             ZipEntry* entry);

  // Writes the entry to `targetName`: below the base folder unless the name is absolute,
  // creating the folders on the way, with the entry's attributes and times. A folder entry
  // only creates its folder. The data are written beside the target (its name + ".part") and
  // take its place only when whole, so a failure leaves an existing target as it was.
  static ZipResult ExtractToFile(ZipHandle* handle, std::int32_t index, const WCHAR* targetName);

  // Copies the entry's data into `buffer` in parts: kZipMoreData while more follows (call again
  // with the same index), kZipDone with the last part, which is the entry's uncompressed size
  // less what earlier parts delivered. `size` is the buffer's size in bytes.
  static ZipResult ExtractToMemory(ZipHandle* handle, std::int32_t index, void* buffer, DWORD size);

  // Closes the archive and frees the reader and the handle.
  static ZipResult Close(ZipHandle* handle);

  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

 private:
  ZipReader() = default;

  ZipResult GetEntryAt(std::int32_t index, ZipEntry* entry);
  ZipResult ReadEntryRecord(std::int32_t index, ZipEntry* entry);
  ZipResult FindEntryNamed(const WCHAR* name, std::int32_t* index, ZipEntry* entry);
  ZipResult ExtractEntryToFile(std::int32_t index, const WCHAR* targetName);
  ZipResult WriteOpenEntry(HANDLE file, const ZipEntry& entry);
  ZipResult ExtractEntryToMemory(std::int32_t index, void* buffer, DWORD size);

  bool IsValidIndex(std::int32_t index) const { return index >= 0 && index < entryCount_; }
  bool MoveTo(std::int32_t index);
  ZipResult OpenEntry(std::int32_t index);
  ZipResult ReadOpenEntry(void* buffer, DWORD size, DWORD* bytesRead, bool* reachedEnd);
  void CloseOpenEntry();

  void* archive_ = nullptr;                   // the unzip library's archive, null when closed
  std::int32_t openEntry_ = -1;               // entry open for reading, -1 when none
  ZipEntry cachedEntry_{};                    // the last record GetEntry produced
  std::int32_t cachedIndex_ = -1;             // its index, -1 when none
  std::unique_ptr<BYTE[]> extractionBuffer_;  // 16 KB, made on the first ExtractToFile
  std::u16string baseFolder_;                 // ends with a separator, shorter than MAX_PATH
  std::unique_ptr<MemoryInput> input_;

  std::int32_t entryCount_ = 0;
  std::int32_t libraryPosition_ = 0;  // the unzip library's current entry
  std::uint32_t openCrc_ = 0;         // CRC-32 of what was read of the open entry so far
  std::uint32_t openExpectedCrc_ = 0;
};
