// What every operation of the zip reader returns.
#pragma once

#include <windows.h>

using ZipResult = DWORD;

inline constexpr ZipResult kZipDone = 0;
// The block is not a zip archive, or the target file cannot be created.
inline constexpr ZipResult kZipCannotOpen = 0x200;
inline constexpr ZipResult kZipWriteFailed = 0x400;
inline constexpr ZipResult kZipNotFound = 0x500;
// ExtractToMemory filled the buffer and the entry has more data: call again for the next part.
inline constexpr ZipResult kZipMoreData = 0x600;
// The entry's local header does not match its directory record, or the directory is damaged.
inline constexpr ZipResult kZipHeaderMismatch = 0x700;
inline constexpr ZipResult kZipExtraFieldUnreadable = 0x800;
// The entry is encrypted; no password can be given.
inline constexpr ZipResult kZipPasswordFailed = 0x1000;
// Null handle or argument, or an index out of range.
inline constexpr ZipResult kZipBadArgument = 0x10000;
inline constexpr ZipResult kZipNotReader = 0x80000;
// Reading, inflating or checking the entry's data failed.
inline constexpr ZipResult kZipDataFailed = 0x5000000;
